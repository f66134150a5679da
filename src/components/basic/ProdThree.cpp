#include "components/basic/ProdThree.h"

namespace tnw {

ProdThreeComp::ProdThreeComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::ProdThree, instanceName, rows, cols) {
    ComponentName = "ProdThree";
    ModelName = "A*B*C";
    LibraryName = "Math";
    Description = std::string("This component computes the product of the inputs."
                              " The output is: In[0] * In[1] * In[2]."
                              " All inputs must be the multiplication rules of linear Algebra.");
}

} // namespace tnw
