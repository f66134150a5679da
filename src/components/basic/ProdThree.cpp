/*
 * Multiplies three inputs from left to right through the shared compound helpers.
 */
#include "components/basic/ProdThree.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

ProdThreeComp::ProdThreeComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "ProdThree";
    ModelName = "A*B*C";
    LibraryName = "Math";
    Description = std::string("This component computes the product of the inputs."
                              " The output is: In[0] * In[1] * In[2]."
                              " All inputs must be the multiplication rules of linear Algebra.");
}

// The count 3 must match the number of input pins laid out in the constructor. The order of the
// inputs matters: A * B is formed first and C is applied on its right.
template <typename M> M ProdThreeComp::Compute(int, const InWires& in) {
    using namespace compound;
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return ChainOf<M>(in, 3, Product<M>); });
}

template class TypedKind<ProdThreeComp>;

} // namespace tnw
