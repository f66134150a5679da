#pragma once

#include "components/kit/HeldValues.h"
#include "model/Component.h"

#include <cstdint>

namespace tnw {

// Type "Constant": a value source holding its value in each of the four matrix types; the one
// of its own element type is what it outputs and saves.
class ConstantComp : public Component {
public:
    ConstantComp(const std::string& instanceName, int rows, int cols);

    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;
    // The constant keeps the matrix it is given (whatever its size) and takes rows x cols as
    // its value size and as the size of output pin `pin`.
    bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) override;
    bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) override;
    bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) override;
    bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                             int pin) override;
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;
    int WriteData(const std::string& fileName) override;
    int ReadData(const std::string& fileName) override;

    // All four held values become ValueRows x ValueCols of ones (1 + 1i when complex).
    void FillOnes();
    bool SetBits(int bits) {
        Bits = bits;
        return true;
    }
    bool SetSigned(bool flag) {
        Signed = flag;
        return true;
    }
    int GetBits() const { return Bits; }
    bool GetSigned() const { return Signed; }
    int GetValueRows() const { return ValueRows; }
    int GetValueCols() const { return ValueCols; }
    template <typename M> const M& Held() const { return Value.Of<M>(); }

    HeldValues Value;
    int ValueRows = 2;
    int ValueCols = 2;
    int Bits = 32;
    bool Signed = false;
};

} // namespace tnw
