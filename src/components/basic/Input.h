#pragma once

#include "components/basic/Port.h"

namespace tnw {

// Type "Input": inside a sub-design it passes on the value of the outer wire it is handed.
class InputComp : public PortComp {
public:
    InputComp(const std::string& instanceName, int rows, int cols);

    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

private:
    template <typename M> M Evaluate(Wire* in1);
};

} // namespace tnw
