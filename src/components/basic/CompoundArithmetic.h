#pragma once
// What the eight compound arithmetic kinds share, as function templates over the four matrix
// types: the order in which they read their inputs, the shape of their result and the real
// quotients' one divisor. Each kind's unit holds its formula.

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKind.h"
#include "core/Report.h"
#include "model/Wire.h"

#include <utility>
#include <vector>

namespace tnw::compound {

template <typename M> M Sum(M& a, const M& b) {
    return a + b;
}
template <typename M> M Product(M& a, const M& b) {
    return a * b;
}
template <typename M> M Quotient(M& a, const M& b) {
    return a / b;
}

// A new rows x cols matrix assigned what value() gives; made before value() reads an input.
template <typename M, typename Value> M Shaped(int rows, int cols, Value value) {
    M result(rows, cols);
    AssignElements(result, value());
    return result;
}

// Inputs first and first + 1 combined, read last pin first.
template <typename M, typename Op> M PairOf(const InWires& in, int first, Op op) {
    M b = in[first + 1]->Get<M>();
    M a = in[first]->Get<M>();
    return op(a, b);
}

// (A inner B) outer (C inner D), the pair C, D first.
template <typename M, typename Inner, typename Outer>
M PairsOf(const InWires& in, Inner inner, Outer outer) {
    M right = PairOf<M>(in, 2, inner);
    M left = PairOf<M>(in, 0, inner);
    return outer(left, right);
}

// The first count inputs read from the last pin to the first, then combined from the left.
template <typename M, typename Op> M ChainOf(const InWires& in, int count, Op op) {
    std::vector<M> operands;
    operands.reserve(count);
    for (int i = count - 1; i >= 0; --i)
        operands.push_back(in[i]->Get<M>());
    M chain = std::move(operands.back());
    for (int i = count - 2; i >= 0; --i) {
        M next = op(chain, operands[i]);
        chain.Swap(next);
    }
    return chain;
}

// An element divided by the scalar divisor, as the division operator divides by a 1 x 1 zero.
template <typename T> T DivideBy(T value, T divisor) {
    if (elem::IsZeroDivisor(divisor)) {
        ReportError("Attempt to divide by zero. Value set to max integer");
        return elem::MaxIntValue<T>();
    }
    return elem::Div(value, divisor);
}

// Each element of m's first rows x cols divided by the divisor.
template <typename M> void DivideElements(M& m, int rows, int cols, ElementType<M> divisor) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            SetAt(m, i, j, {DivideBy(GetAt(m, i, j).Re, divisor), ElementType<M>{}});
}

// The real quotients: A op B divided element by element by one number, the first elements of
// c and d combined by elementOp. With vectorInnerProduct the product of a row or column vector
// A is taken as the 1 x 1 inner product.
template <typename M, typename Op, typename ElementOp>
M ScalarQuotient(const InWires& in, Op op, ElementOp elementOp, bool vectorInnerProduct = false) {
    M result(in[0]->Rows, in[0]->Cols);
    const auto c = GetAt(in[2]->Get<M>(), 0, 0).Re;
    const auto d = GetAt(in[3]->Get<M>(), 0, 0).Re;
    const auto divisor = elementOp(c, d);
    M dividend = PairOf<M>(in, 0, op);
    if (vectorInnerProduct && (in[0]->Rows == 1 || in[0]->Cols == 1)) {
        M scalar(1, 1);
        AssignElements(scalar, std::move(dividend));
        DivideElements(scalar, 1, 1, divisor);
        return scalar;
    }
    AssignElements(result, std::move(dividend));
    DivideElements(result, in[0]->Rows, in[0]->Cols, divisor);
    return result;
}

// (A op B) / (c op d): by the division operator in the complex types; by one number, the
// first elements of c and d combined by elementOp, in the real types.
template <typename M, typename Op, typename ElementOp>
M QuotientOf(const InWires& in, Op op, ElementOp elementOp, bool vectorInnerProduct = false) {
    if constexpr (IsComplexMatrix<M>)
        return Shaped<M>(in[0]->Rows, in[0]->Cols, [&] { return PairsOf<M>(in, op, Quotient<M>); });
    else
        return ScalarQuotient<M>(in, op, elementOp, vectorInnerProduct);
}

} // namespace tnw::compound
