#pragma once

#include "model/Component.h"
#include "model/MatrixKinds.h"
#include "model/MatrixParameter.h"

#include <cstdint>
#include <iosfwd>

namespace tnw {

class MatrixTextFile;

// Type "Constant": a value source holding its value in each of the four matrix types; the one
// of its own element type is what it outputs and saves.
class ConstantComp : public Component, public IntegerWidthKind {
public:
    // Named like a wire's values, so that MatrixTraits reaches them.
    struct HeldValues {
        ComplexMatrix<std::int32_t> ComplexLongValue{1, 1};
        ComplexMatrix<double> ComplexDoubleValue{1, 1};
        RealMatrix<std::int32_t> RealLongValue{1, 1};
        RealMatrix<double> RealDoubleValue{1, 1};
    };

    // Largest value a setup file may ask for, in elements.
    static constexpr std::int64_t kMaxSetupElements = 16777216;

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
    bool SetBits(int bits) override {
        Bits = bits;
        return true;
    }
    bool SetSigned(bool flag) override {
        Signed = flag;
        return true;
    }
    int GetBits() const { return Bits; }
    bool GetSigned() const { return Signed; }
    int GetValueRows() const { return ValueRows; }
    int GetValueCols() const { return ValueCols; }
    template <typename M> const M& Held() const;

    HeldValues Value;
    int ValueRows = 2;
    int ValueCols = 2;
    int Bits = 32;
    bool Signed = false;

private:
    template <typename M> bool Take(M& held, M&& value, int rows, int cols, int pin);
    // The held M := a new ValueRows x ValueCols matrix assigned the matrix read from in.
    template <typename M> void ReadInto(MatrixTextFile& file, std::istream& in);
};

template <typename M> const M& ConstantComp::Held() const {
    return MatrixTraits<M>::Value(Value);
}

} // namespace tnw
