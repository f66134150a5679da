#include "components/basic/SumThree.h"

namespace tnw {

SumThreeComp::SumThreeComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::SumThree, instanceName, rows, cols) {
    ComponentName = "SumThree";
    ModelName = "A+B+C";
    LibraryName = "Math";
    Description = std::string("This component computes the sum of three inputs."
                              " The output is: In[0] + In[1]+ In[2]."
                              " All inputs must be the same size.");
}

} // namespace tnw
