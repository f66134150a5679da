/*
 * Adds four inputs from left to right through the shared compound helpers.
 */
#include "components/basic/SumFour.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

SumFourComp::SumFourComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C", "D"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "SumFour";
    ModelName = "A+B+C+D";
    LibraryName = "Math";
    Description = std::string("This component computes the sum of four inputs."
                              " The output is: In[0] + In[1] + In[2] + In[3]."
                              " All inputs must be the same size.");
}

// The count 4 must match the pins laid out in the constructor. Rows come from A and columns from
// B, which is the size of every input when they all agree, as a term-by-term sum needs.
template <typename M> M SumFourComp::Compute(int, const InWires& in) {
    using namespace compound;
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return ChainOf<M>(in, 4, Sum<M>); });
}

template class TypedKind<SumFourComp>;

} // namespace tnw
