/*
 * Adds three wired matrices for whichever matrix type TypedKind asks Compute for. The sum is
 * folded from the left over the input list.
 */
#include "components/basic/SumThree.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

SumThreeComp::SumThreeComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "SumThree";
    ModelName = "A+B+C";
    LibraryName = "Math";
    Description = std::string("This component computes the sum of three inputs."
                              " The output is: In[0] + In[1]+ In[2]."
                              " All inputs must be the same size.");
}

template <typename M> M SumThreeComp::Compute(int, const InWires& in) {
    using namespace compound;
    // Rows come from A and columns from B; with inputs of one size, as the description requires,
    // that is the common size.
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return ChainOf<M>(in, 3, Sum<M>); });
}

// Compute's template body exists only in this unit, so the base is instantiated here.
template class TypedKind<SumThreeComp>;

} // namespace tnw
