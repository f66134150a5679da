#include "components/basic/ProdFour.h"

namespace tnw {

ProdFourComp::ProdFourComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::ProdFour, instanceName, rows, cols) {
    ComponentName = "ProdFour";
    ModelName = "A*B*C*D";
    LibraryName = "Default";
    Description = std::string("This component computes the product of the inputs."
                              " The output is: In[0] * In[1] * In[2] * In[3])."
                              " All inputs must meet the rules of linear Algebra.");
}

} // namespace tnw
