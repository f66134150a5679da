#pragma once

#include "components/control/SubDesign.h"
#include "model/MatrixKinds.h"

namespace tnw {

// Type "New": a placeholder for a component still to be designed, its body a blank sheet. It
// has pins but no body to run: every output is 1 x 1 and evaluates to a zero.
class NewComp : public SubDesignComp {
public:
    NewComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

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
};

} // namespace tnw
