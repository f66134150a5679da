#include "components/basic/SumProd.h"

namespace tnw {

SumProdComp::SumProdComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::SumProd, instanceName, rows, cols) {
    ComponentName = "SumProd";
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component computes the sum of products of the inputs."
                              " The output is: (In[0]*In[1])+(In[2]*In[3])."
                              " All inputs must be the same size.");
}

} // namespace tnw
