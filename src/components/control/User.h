#pragma once

#include "components/control/SubDesign.h"
#include "model/MatrixKinds.h"

namespace tnw {

// Type "User": a design file used as a component. Its pins stand for the body's Input and
// Output components; each output reports the size and value of the body wire that feeds the
// Output mapped to it, read when it is asked for.
class UserComp : public SubDesignComp {
public:
    UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    int GetOutPinRows(int pin) const override;
    int GetOutPinCols(int pin) const override;
    ComplexLong EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                    Wire* in5, int flag) override;
    ComplexDouble EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                        Wire* in5, int flag) override;
    RealLong EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                              int flag) override;
    RealDouble EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                                  int flag) override;
    bool PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5) override;
    bool MapInputPin(Component* inner, int pin) override;
    bool MapOutputPin(Component* inner, int pin) override;

private:
    // The wire feeding the body Output mapped to output pin index i; null when there is none.
    Wire* BodyWire(int i) const;
    // Without such a wire an output is zeros of its pin's own size.
    template <typename M> M Read(int outPin) const;
};

} // namespace tnw
