#pragma once
// The frame that the adder, subtractor, multiplier and divider share: two inputs "In1" and
// "In2", one output "Out", the size rule and the checks of one evaluation. Each kind's unit
// holds its formula, includes TwoInputArithmeticImpl.h and instantiates the frame for itself.

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Kind provides `template <typename M> static M Formula(M& left, const M& right)`, and
// `static constexpr bool kMatrixProduct = true` when it follows the rules of the matrix product
// rather than going element by element.
template <typename Kind> class TwoInputArithmetic : public TypedKind<Kind> {
protected:
    // kindName names the kind in its messages ("Only one output for Adder component").
    TwoInputArithmetic(const std::string& kindName, const std::string& instanceName, int rows,
                       int cols);

private:
    friend class TypedKind<Kind>;
    struct Size {
        int Rows;
        int Cols;
    };
    static constexpr bool MatrixProduct();
    static Size ResultSize(const Wire& in1, const Wire& in2);
    template <typename M> M Compute(int outPin, const InWires& in);
    // The formula over In1 and In2, In2 read first.
    template <typename M> M Combined(Wire& in1, Wire& in2);
    template <typename M> M Unwired() const;
    bool Propagate(int outPin, const InWires& in);

    std::string m_kindName;
};

} // namespace tnw
