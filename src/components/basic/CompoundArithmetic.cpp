/*
 * Evaluates sums, products and quotients of three or four input matrices in one class, with
 * m_expression choosing the formula. The constructor lays out the pins to suit it, and Compute
 * then sends real quotients to ScalarDivisorForm and everything else to OperatorForm. Both forms
 * size their result from the wires before they read a matrix, and the order in which they read the
 * inputs is fixed.
 */
#include "components/basic/CompoundArithmetic.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

#include <vector>

namespace tnw {

namespace {

bool HasThreeOperands(CompoundArithmetic::Expression e) {
    return e == CompoundArithmetic::Expression::SumThree ||
           e == CompoundArithmetic::Expression::ProdThree;
}

template <typename M> M Add(M left, M right) {
    return left + std::move(right);
}
// Operand order matters here, since matrix products do not commute.
template <typename M> M Multiply(M left, M right) {
    return left * std::move(right);
}

// An element divided by the scalar divisor, as the division operator divides by a 1 x 1 zero.
template <typename T> T DivideBy(T value, T divisor) {
    // Tested before dividing, so a zero divisor gives a report and the max integer value instead
    // of an infinity or NaN.
    if (elem::IsZeroDivisor(divisor)) {
        ReportError("Attempt to divide by zero. Value set to max integer");
        return elem::MaxIntValue<T>();
    }
    return elem::Div(value, divisor);
}

} // namespace

CompoundArithmetic::CompoundArithmetic(Expression expression, const std::string& instanceName,
                                       int rows, int cols)
    : m_expression(expression) {
    // IsQuotient reads m_expression, which the initialiser list has already set by now.
    if (HasThreeOperands(expression))
        LayOutStandardPins({"A", "B", "C"}, 1, rows, cols);
    else if (IsQuotient())
        LayOutStandardPins({"A", "B", "c", "d"}, 1, rows, cols);
    else
        LayOutStandardPins({"A", "B", "C", "D"}, 1, rows, cols);
    InstanceName = instanceName;
}

bool CompoundArithmetic::IsQuotient() const {
    return m_expression == Expression::DivSums || m_expression == Expression::DivProds;
}

// The output pin number is not used. Because the test is if constexpr, the complex types never
// instantiate ScalarDivisorForm from here.
template <typename M> M CompoundArithmetic::Compute(int, const InWires& in) {
    // The real types divide by the first elements of c and d only.
    if constexpr (!IsComplexMatrix<M>)
        if (IsQuotient()) return ScalarDivisorForm<M>(in);
    return OperatorForm<M>(in);
}

template <typename M> M CompoundArithmetic::OperatorForm(const InWires& in) {
    // For (A*B)+(C*D) with A 2 x 3 and B 3 x 4 this makes a 2 x 4 result.
    M result(in[0]->Rows, IsQuotient() ? in[0]->Cols : in[1]->Cols);
    M value = [&]() -> M {
        switch (m_expression) {
        case Expression::SumProd:
        case Expression::ProdSum:
        case Expression::DivSums:
        case Expression::DivProds: {
            // Each pair is read last pin first: D, C, then B, A.
            const bool sumPairs =
                m_expression == Expression::ProdSum || m_expression == Expression::DivSums;
            M d = in[3]->Get<M>();
            M c = in[2]->Get<M>();
            M right =
                sumPairs ? Add(std::move(c), std::move(d)) : Multiply(std::move(c), std::move(d));
            M b = in[1]->Get<M>();
            M a = in[0]->Get<M>();
            M left =
                sumPairs ? Add(std::move(a), std::move(b)) : Multiply(std::move(a), std::move(b));
            if (m_expression == Expression::SumProd) return Add(std::move(left), std::move(right));
            if (m_expression == Expression::ProdSum)
                return Multiply(std::move(left), std::move(right));
            // Only the complex quotients get here, as Compute has already taken the real ones
            // away.
            return left / std::move(right);
        }
        case Expression::SumFour:
        case Expression::ProdFour:
        case Expression::SumThree:
        case Expression::ProdThree:
            break;
        }
        // Chains read from the last pin to the first, then combine from the left.
        const bool sums =
            m_expression == Expression::SumFour || m_expression == Expression::SumThree;
        const int count = HasThreeOperands(m_expression) ? 3 : 4;
        std::vector<M> operands;
        operands.reserve(count);
        for (int i = count - 1; i >= 0; --i)
            operands.push_back(in[i]->Get<M>());
        // Reading backwards left A at the back: with four inputs operands holds D, C, B, A. The
        // loop then goes down from index 2, giving ((A op B) op C) op D.
        M chain = std::move(operands.back());
        for (int i = count - 2; i >= 0; --i) {
            M next = sums ? Add(std::move(chain), std::move(operands[i]))
                          : Multiply(std::move(chain), std::move(operands[i]));
            // chain was moved from when next was made, so the swap gives it the new partial
            // result.
            chain.Swap(next);
        }
        return chain;
    }();
    AssignElements(result, std::move(value));
    return result;
}

template <typename M> M CompoundArithmetic::ScalarDivisorForm(const InWires& in) {
    using T = ElementType<M>;
    const bool sums = m_expression == Expression::DivSums;
    M result(in[0]->Rows, in[0]->Cols);
    // Here c is read before d, and both before B and A, unlike in OperatorForm.
    const T c = GetAt(in[2]->Get<M>(), 0, 0).Re;
    const T d = GetAt(in[3]->Get<M>(), 0, 0).Re;
    // With c = 2 and d = 3 the divisor is 5 for A+B/c+d and 6 for A*B/c*d, so a dividend element
    // of 30 becomes 6 or 5.
    const T divisor = sums ? elem::Add(c, d) : elem::Mul(c, d);
    M b = in[1]->Get<M>();
    M a = in[0]->Get<M>();
    M dividend = sums ? Add(std::move(a), std::move(b)) : Multiply(std::move(a), std::move(b));
    // The product of a row or column vector In1 is taken as the 1 x 1 inner product.
    if (!sums && (in[0]->Rows == 1 || in[0]->Cols == 1)) {
        M scalar(1, 1);
        AssignElements(scalar, std::move(dividend));
        SetAt(scalar, 0, 0, {DivideBy(GetAt(scalar, 0, 0).Re, divisor), T{}});
        return scalar;
    }
    AssignElements(result, std::move(dividend));
    // DivideBy runs for each element, so a zero divisor is reported once per element: four times
    // for a 2 x 2 result.
    for (int i = 0; i < in[0]->Rows; ++i)
        for (int j = 0; j < in[0]->Cols; ++j)
            SetAt(result, i, j, {DivideBy(GetAt(result, i, j).Re, divisor), T{}});
    return result;
}

// outPin counts from 1 and the size setters from 0. The 1 x 1 case for a row or column A matches
// the scalar that ScalarDivisorForm returns, so the two conditions must change together.
bool CompoundArithmetic::Propagate(int outPin, const InWires& in) {
    const bool vectorProduct =
        m_expression == Expression::DivProds && (in[0]->Rows == 1 || in[0]->Cols == 1);
    SetOutPinRows(outPin - 1, vectorProduct ? 1 : in[0]->Rows);
    SetOutPinCols(outPin - 1, vectorProduct ? 1 : in[0]->Cols);
    return true;
}

// Instantiated here because the bodies of Compute and its two forms are visible only in this unit.
template class TypedKind<CompoundArithmetic>;

} // namespace tnw
