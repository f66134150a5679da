/*
 * Declares a port that hands its input on in four element types. A virtual function cannot be a
 * template, so each type has its own override, and these share one private template.
 */
#pragma once

#include "components/basic/Port.h"

namespace tnw {

// Type "Output": where a data flow ends; inside a sub-design, one output of the enclosing
// instance.
class OutputComp : public PortComp {
public:
    OutputComp(const std::string& instanceName, int rows, int cols);

    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;

private:
    // Defined in Output.cpp, where the four overrides instantiate it. It takes only in1, as the
    // other wires and the flag are not used.
    template <typename M> M Evaluate(int outPin, Wire* in1);
};

} // namespace tnw
