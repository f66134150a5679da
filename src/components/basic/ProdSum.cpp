/*
 * Adds the inputs in pairs and multiplies the two sums, using the shared compound helpers.
 */
#include "components/basic/ProdSum.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

ProdSumComp::ProdSumComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C", "D"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "ProdSum";
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component computes the product of sums of the inputs."
                              " The output is: (In[0]+In[1])*(In[2]+In[3])."
                              " All inputs must meet the rules of linear Algebra.");
}

// The first operation joins A with B and C with D, the second joins the two results. Swapping Sum
// and Product here would give A*B + C*D, the formula of SumProd.
template <typename M> M ProdSumComp::Compute(int, const InWires& in) {
    using namespace compound;
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return PairsOf<M>(in, Sum<M>, Product<M>); });
}

template class TypedKind<ProdSumComp>;

} // namespace tnw
