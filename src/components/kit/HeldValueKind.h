#pragma once
// The frame of the kinds that hold a matrix in each element type: the value slots hand a matrix
// over and give a copy back. HeldValueSource adds the evaluation of a source that outputs them.

#include "components/kit/HeldValues.h"
#include "model/Component.h"

#include <cstdint>
#include <utility>

namespace tnw {

template <typename Base> class HeldValueKind : public Base {
public:
    using Base::Base;

    // The kind keeps the matrix it is given, whatever its size; rows x cols becomes its value
    // size and the size of output pin HandOverPin(pin).
    bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) override {
        return Take(std::move(value), rows, cols, pin);
    }
    bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) override {
        return Take(std::move(value), rows, cols, pin);
    }
    bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) override {
        return Take(std::move(value), rows, cols, pin);
    }
    bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                             int pin) override {
        return Take(std::move(value), rows, cols, pin);
    }
    RealMatrix<double> GetValueRealDouble(int) const override { return Held<RealDouble>(); }
    RealMatrix<std::int32_t> GetValueRealLong(int) const override { return Held<RealLong>(); }
    ComplexMatrix<double> GetValueComplexDouble(int) const override {
        return Held<ComplexDouble>();
    }
    ComplexMatrix<std::int32_t> GetValueComplexLong(int) const override {
        return Held<ComplexLong>();
    }

    template <typename M> const M& Held() const { return Value.template Of<M>(); }

    // As if each value setter were handed rows x cols of ones (1 + 1i when complex) for pin 0;
    // the ones of a type are made when that type is first read.
    void GiveOnes(int rows, int cols) {
        tnw::GiveOnes(*this, Value, ValueRows, ValueCols, rows, cols, HandOverPin(0));
    }

    HeldValues Value;
    int ValueRows = 2;
    int ValueCols = 2;

protected:
    // The output pin that a hand-over sizes: the one given, unless the kind says otherwise.
    virtual int HandOverPin(int pin) const { return pin; }

private:
    template <typename M> bool Take(M&& value, int rows, int cols, int pin) {
        return TakeHeld(*this, Value, std::move(value), ValueRows, ValueCols, rows, cols,
                        HandOverPin(pin));
    }
};

// A source that outputs its held value of the slot's type, whatever the pin and the wires. The
// value is shared with the wire until either side writes it, so a large constant is not held
// twice.
class HeldValueSource : public HeldValueKind<Component> {
public:
    ComplexMatrix<std::int32_t> EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                    int) override {
        return Value.Of<ComplexLong>().Share();
    }
    ComplexMatrix<double> EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                int) override {
        return Value.Of<ComplexDouble>().Share();
    }
    RealMatrix<std::int32_t> EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                              int) override {
        return Value.Of<RealLong>().Share();
    }
    RealMatrix<double> EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) override {
        return Value.Of<RealDouble>().Share();
    }
};

} // namespace tnw
