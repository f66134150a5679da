#pragma once
// What FIR and IIR share: coefficients held in each element type (row i the multipliers of a
// delay of i rows), which the matrix editor reads and replaces through the value slots, their size
// and element type in the setup file and the coefficients of the kind's element type in the data
// file. An evaluation uses the coefficients of its input's element type.

#include "components/kit/HeldValueKind.h"
#include "components/signal/DspKind.h"
#include "model/MatrixParameter.h"

#include <string>
#include <utility>

namespace tnw {

template <typename Kind>
class CoefficientFilter : public HeldValueKind<DspKind<Kind>>, public MatrixParameterKind {
public:
    using HeldValueKind<DspKind<Kind>>::Value;
    using HeldValueKind<DspKind<Kind>>::ValueRows;
    using HeldValueKind<DspKind<Kind>>::ValueCols;

    int WriteSetup(const std::string& fileName) override {
        return WriteSizeAndType(fileName, Value, ValueRows, ValueCols, *this);
    }
    // Takes the size and the element type only; the coefficients keep their size until the
    // data file is read.
    int ReadSetup(const std::string& fileName) override {
        return ReadSizeAndType(fileName, ValueRows, ValueCols, *this);
    }
    int WriteData(const std::string& fileName) override {
        return WriteHeldData(fileName, Value, ValueRows, ValueCols, *this);
    }
    int ReadData(const std::string& fileName) override {
        return ReadHeldData(fileName, Value, ValueRows, ValueCols, *this, this->HandOverPin(0));
    }

    // Every coefficient matrix becomes ValueRows x ValueCols of ones (1 + 1i when complex).
    void ResetCoefficients() { this->GiveOnes(ValueRows, ValueCols); }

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

    // Row i holds the multipliers of delay i; the kinds read columns 0 (and 1) only.
    template <typename M> const M& CoefficientsOf() const { return Value.template Of<M>(); }

    int Bits = 32;
    int Signed = 0;

protected:
    // The DSP frame with rows x cols coefficients of ones.
    CoefficientFilter(const char* name, const std::string& instanceName, int rows, int cols,
                      std::string description)
        : HeldValueKind<DspKind<Kind>>(name, instanceName, rows, cols, std::move(description)) {
        ValueRows = rows;
        ValueCols = cols;
        ResetCoefficients();
    }
};

} // namespace tnw
