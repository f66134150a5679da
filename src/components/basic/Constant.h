#pragma once

#include "components/kit/HeldValueKind.h"
#include "model/MatrixParameter.h"

#include <string>

namespace tnw {

// Type "Constant": a value source holding its value in each of the four matrix types; the one
// of its own element type is what it outputs and saves.
class ConstantComp : public HeldValueSource, public IntegerWidthKind {
public:
    ConstantComp(const std::string& instanceName, int rows, int cols);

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

    int Bits = 32;
    bool Signed = false;
};

} // namespace tnw
