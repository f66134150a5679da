/*
 * Multiplies the inputs in pairs and adds the two products, using the shared compound helpers.
 */
#include "components/basic/SumProd.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

SumProdComp::SumProdComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "C", "D"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "SumProd";
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component computes the sum of products of the inputs."
                              " The output is: (In[0]*In[1])+(In[2]*In[3])."
                              " All inputs must be the same size.");
}

// A * B has the rows of A and the columns of B, and C * D must match that size. A 2 x 3, B 3 x 4,
// C 2 x 5 and D 5 x 4 give a 2 x 4 result.
template <typename M> M SumProdComp::Compute(int, const InWires& in) {
    using namespace compound;
    return Shaped<M>(in[0]->Rows, in[1]->Cols, [&] { return PairsOf<M>(in, Product<M>, Sum<M>); });
}

template class TypedKind<SumProdComp>;

} // namespace tnw
