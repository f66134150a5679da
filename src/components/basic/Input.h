#pragma once

#include "components/basic/Port.h"
#include "model/MatrixKinds.h"

#include <optional>
#include <variant>

namespace tnw {

// Type "Input": inside a sub-design it passes on the value of the outer wire it is handed.
class InputComp : public PortComp, public RunStepKind {
public:
    InputComp(const std::string& instanceName, int rows, int cols);

    // Pre-simulation of a body: it takes the outer wire handed to it (not the one an element
    // was handed in place of) and that wire's size.
    void PrepareRun(Simulator& sim) override;

    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;
    // A value handed to it (one element of a ForEach) is what it gives without a wire; its
    // output and the wires on it take the value's size.
    bool SetValueRealDouble(RealDouble value, int rows, int cols, int pin) override;
    bool SetValueRealLong(RealLong value, int rows, int cols, int pin) override;
    bool SetValueComplexDouble(ComplexDouble value, int rows, int cols, int pin) override;
    bool SetValueComplexLong(ComplexLong value, int rows, int cols, int pin) override;
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

private:
    template <typename M> M Evaluate(Wire* in1);
    template <typename M> bool Hold(M value, int rows, int cols);

    std::optional<std::variant<RealDouble, RealLong, ComplexDouble, ComplexLong>> m_held;
};

} // namespace tnw
