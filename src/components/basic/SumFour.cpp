#include "components/basic/SumFour.h"

namespace tnw {

SumFourComp::SumFourComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::SumFour, instanceName, rows, cols) {
    ComponentName = "SumFour";
    ModelName = "A+B+C+D";
    LibraryName = "Math";
    Description = std::string("This component computes the sum of four inputs."
                              " The output is: In[0] + In[1] + In[2] + In[3]."
                              " All inputs must be the same size.");
}

} // namespace tnw
