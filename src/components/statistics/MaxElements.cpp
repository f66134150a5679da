#include "components/statistics/MaxElements.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Extremes.h"

#include <functional>

namespace tnw {

MaxElementsComp::MaxElementsComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B"}, 1, rows, cols);
    ComponentName = "Compare";
    InstanceName = instanceName;
    ModelName = "Compare";
    LibraryName = "Math";
    Description = "This component performs a term by term comparison of the data "
                  " A(In1) to data B(In2). The comparioson options are"
                  " given in the property dialog. The result is output."
                  " An example is to output the minimum of A and B. ";
}

template <typename M> M MaxElementsComp::Compute(int, const InWires& in) {
    return PickedElements<M>(in, std::greater<>());
}

template class TypedKind<MaxElementsComp>;

} // namespace tnw
