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
        return Take(Value.RealDouble, std::move(value), rows, cols, pin);
    }
    bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) override {
        return Take(Value.RealLong, std::move(value), rows, cols, pin);
    }
    bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) override {
        return Take(Value.ComplexDouble, std::move(value), rows, cols, pin);
    }
    bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                             int pin) override {
        return Take(Value.ComplexLong, std::move(value), rows, cols, pin);
    }
    RealMatrix<double> GetValueRealDouble(int) const override { return Value.RealDouble; }
    RealMatrix<std::int32_t> GetValueRealLong(int) const override { return Value.RealLong; }
    ComplexMatrix<double> GetValueComplexDouble(int) const override { return Value.ComplexDouble; }
    ComplexMatrix<std::int32_t> GetValueComplexLong(int) const override {
        return Value.ComplexLong;
    }

    template <typename M> const M& Held() const { return Value.template Of<M>(); }

    HeldValues Value;
    int ValueRows = 2;
    int ValueCols = 2;

protected:
    // The output pin that a hand-over sizes: the one given, unless the kind says otherwise.
    virtual int HandOverPin(int pin) const { return pin; }

private:
    template <typename M> bool Take(M& held, M&& value, int rows, int cols, int pin) {
        return TakeHeld(*this, held, std::move(value), ValueRows, ValueCols, rows, cols,
                        HandOverPin(pin));
    }
};

// A source that outputs a copy of its held value of the slot's type, whatever the pin and the
// wires.
class HeldValueSource : public HeldValueKind<Component> {
public:
    ComplexMatrix<std::int32_t> EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                    int) override {
        return Value.ComplexLong;
    }
    ComplexMatrix<double> EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                int) override {
        return Value.ComplexDouble;
    }
    RealMatrix<std::int32_t> EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                              int) override {
        return Value.RealLong;
    }
    RealMatrix<double> EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) override {
        return Value.RealDouble;
    }
};

} // namespace tnw
