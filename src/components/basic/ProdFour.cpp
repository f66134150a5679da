/*
 * Multiplies four inputs from left to right through the shared compound helpers.
 */
#include "components/basic/ProdFour.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

ProdFourComp::ProdFourComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C", "D"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "ProdFour";
    ModelName = "A*B*C*D";
    LibraryName = "Default";
    Description = std::string("This component computes the product of the inputs."
                              " The output is: In[0] * In[1] * In[2] * In[3])."
                              " All inputs must meet the rules of linear Algebra.");
}

// The count 4 must match the number of input pins laid out in the constructor. The grouping starts
// with A * B, so each input's row count has to equal the column count of the product so far.
template <typename M> M ProdFourComp::Compute(int, const InWires& in) {
    using namespace compound;
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return ChainOf<M>(in, 4, Product<M>); });
}

template class TypedKind<ProdFourComp>;

} // namespace tnw
