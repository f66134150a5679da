#include "components/basic/ProdSum.h"

namespace tnw {

ProdSumComp::ProdSumComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::ProdSum, instanceName, rows, cols) {
    ComponentName = "ProdSum";
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component computes the product of sums of the inputs."
                              " The output is: (In[0]+In[1])*(In[2]+In[3])."
                              " All inputs must meet the rules of linear Algebra.");
}

} // namespace tnw
