#pragma once
// What the adder, subtractor, multiplier and divider share: two inputs "In1" and "In2", one
// output "Out", and one computation written once over the four matrix types.

#include "model/Component.h"

#include <string>

namespace tnw {

class TwoInputArithmetic : public Component {
public:
    enum class Operation { Add, Subtract, Multiply, Divide };

    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;
    bool PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5) override;

    Operation GetOperation() const { return m_operation; }

protected:
    // kindName names the kind in its messages ("Only one output for Adder component").
    TwoInputArithmetic(Operation operation, const std::string& kindName,
                       const std::string& instanceName, int rows, int cols);

private:
    struct Size {
        int Rows;
        int Cols;
    };
    Size ResultSize(const Wire& in1, const Wire& in2) const;
    template <typename M> M Evaluate(int outPin, Wire* in1, Wire* in2);

    Operation m_operation;
    std::string m_kindName;
};

} // namespace tnw
