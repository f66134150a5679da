#pragma once
// What FIR and IIR share: coefficients held in each element type (row i the multipliers of a
// delay of i rows), which the matrix editor reads and replaces through the value slots, their size
// and the element type they were entered in in the setup file and the coefficients of that type in
// the data file. A run sets the kind's own type flags from its input; it filters with the entered
// coefficients, converted to the input's element type where that differs, and leaves the entered
// type as it was, so a run never changes what Save writes.

#include "components/kit/ElementAccess.h"
#include "components/kit/HeldValueKind.h"
#include "components/signal/DspKind.h"
#include "model/MatrixKinds.h"
#include "model/MatrixParameter.h"

#include <cstdint>
#include <optional>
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
        return WriteSizeAndType(fileName, Value, ValueRows, ValueCols, Entered);
    }
    // The size and the element type, which becomes the entered one; the coefficients become
    // ones of that size, which a data file that is not read (missing, refused, or never
    // reached) leaves, so that they agree with the setup file saved with them.
    int ReadSetup(const std::string& fileName) override {
        if (ReadSizeAndType(fileName, ValueRows, ValueCols, *this) == 0) return 0;
        Entered = TypeFlags::Of(*this);
        ResetCoefficients();
        return 1;
    }
    int WriteData(const std::string& fileName) override {
        return WriteHeldData(fileName, Value, ValueRows, ValueCols, Entered);
    }
    int ReadData(const std::string& fileName) override {
        return ReadHeldData(fileName, Value, ValueRows, ValueCols, *this, Entered,
                            this->HandOverPin(0));
    }

    // Every coefficient matrix becomes ValueRows x ValueCols of ones (1 + 1i when complex).
    void ResetCoefficients() { this->GiveOnes(ValueRows, ValueCols); }

    int GetValueRows() const override { return ValueRows; }
    int GetValueCols() const override { return ValueCols; }
    std::optional<TypeFlags> EnteredType() const override { return Entered; }
    void SetEnteredType(TypeFlags type) override { Entered = type; }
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

    // What an evaluation of type M filters with: the coefficients of M when they were entered in
    // M (or the flags name no type), else the entered ones converted to M. A conversion is kept
    // until the coefficients or the entered type change, so a run converts once.
    template <typename M> const M& CoefficientsFor() const {
        if (FlagsSelect<M>(Entered)) return CoefficientsOf<M>();
        Converted<M>& kept = m_converted.template Get<M>();
        if (kept.Made && kept.Changes == Value.Changes() && kept.From == Entered) return kept.Value;
        const bool converted = WithFlags(Entered, [&](auto tag) {
            M value = ConvertedMatrix<M>(CoefficientsOf<typename decltype(tag)::Type>());
            kept.Value.Swap(value);
        });
        if (!converted) return CoefficientsOf<M>();
        kept.Made = true;
        kept.Changes = Value.Changes();
        kept.From = Entered;
        return kept.Value;
    }

    int Bits = 32;
    int Signed = 0;

protected:
    // The DSP frame with rows x cols coefficients of ones, entered as real double.
    CoefficientFilter(const char* name, const std::string& instanceName, int rows, int cols,
                      std::string description)
        : HeldValueKind<DspKind<Kind>>(name, instanceName, rows, cols, std::move(description)) {
        ValueRows = rows;
        ValueCols = cols;
        ResetCoefficients();
    }

private:
    template <typename M> struct Converted {
        M Value{1, 1};
        bool Made = false;
        // Value.Changes() and the entered type it was made from.
        std::uint64_t Changes = 0;
        TypeFlags From;
    };

    // The element type the coefficients were entered in.
    TypeFlags Entered = TypeFlags::Of(*this);
    mutable PerTypeOf<Converted> m_converted;
};

} // namespace tnw
