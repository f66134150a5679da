#pragma once
// What FIR and IIR share: coefficients held in each element type, which the matrix editor reads
// and replaces through the value slots, their size and element type in the setup file and the
// coefficients of the kind's element type in the data file. An evaluation uses the coefficients
// of its input's element type.

#include "components/kit/HeldValues.h"
#include "components/signal/DspKind.h"
#include "model/MatrixParameter.h"

#include <string>
#include <utility>

namespace tnw {

template <typename Kind>
class CoefficientFilter : public DspKind<Kind>, public MatrixParameterKind {
public:
    // The filter keeps the matrix it is given; rows x cols becomes the coefficient size and the
    // size of output pin `pin`.
    bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) override {
        return Take(Coefficients.RealDouble, std::move(value), rows, cols, pin);
    }
    bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) override {
        return Take(Coefficients.RealLong, std::move(value), rows, cols, pin);
    }
    bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) override {
        return Take(Coefficients.ComplexDouble, std::move(value), rows, cols, pin);
    }
    bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                             int pin) override {
        return Take(Coefficients.ComplexLong, std::move(value), rows, cols, pin);
    }
    RealMatrix<double> GetValueRealDouble(int) const override { return Coefficients.RealDouble; }
    RealMatrix<std::int32_t> GetValueRealLong(int) const override { return Coefficients.RealLong; }
    ComplexMatrix<double> GetValueComplexDouble(int) const override {
        return Coefficients.ComplexDouble;
    }
    ComplexMatrix<std::int32_t> GetValueComplexLong(int) const override {
        return Coefficients.ComplexLong;
    }

    int WriteSetup(const std::string& fileName) override {
        return WriteSizeAndType(fileName, ValueRows, ValueCols, *this);
    }
    // Takes the size and the element type only; the coefficients keep their size until the
    // data file is read.
    int ReadSetup(const std::string& fileName) override {
        return ReadSizeAndType(fileName, ValueRows, ValueCols, *this);
    }
    int WriteData(const std::string& fileName) override {
        return WriteHeldData(fileName, Coefficients, ValueRows, ValueCols, *this);
    }
    int ReadData(const std::string& fileName) override {
        return ReadHeldData(fileName, Coefficients, ValueRows, ValueCols, *this);
    }

    // Every coefficient matrix becomes ValueRows x ValueCols of ones (1 + 1i when complex).
    void ResetCoefficients() { GiveOnes(*this, ValueRows, ValueCols); }

    int GetValueRows() const override { return ValueRows; }
    int GetValueCols() const override { return ValueCols; }
    // Kept for the matrix editor; nothing in the filter reads them.
    bool SetBits(int bits) override {
        Bits = bits;
        return true;
    }
    bool SetSigned(bool flag) override {
        Signed = flag ? 1 : 0;
        return true;
    }

    template <typename M> const M& CoefficientsOf() const { return Coefficients.template Of<M>(); }

    // Row i holds the multipliers of delay i; the kinds read columns 0 (and 1) only.
    HeldValues Coefficients;
    int ValueRows = 2;
    int ValueCols = 2;
    int Bits = 32;
    int Signed = 0;

protected:
    // The DSP frame with rows x cols coefficients of ones.
    CoefficientFilter(const char* name, const std::string& instanceName, int rows, int cols,
                      std::string description)
        : DspKind<Kind>(name, instanceName, rows, cols, std::move(description)) {
        ValueRows = rows;
        ValueCols = cols;
        ResetCoefficients();
    }

private:
    template <typename M> bool Take(M& held, M&& value, int rows, int cols, int pin) {
        return TakeHeld(*this, held, std::move(value), ValueRows, ValueCols, rows, cols, pin);
    }
};

} // namespace tnw
