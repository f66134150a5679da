#pragma once
// What the eight compound arithmetic kinds share: one fixed expression of three or four input
// matrices, written once over the four matrix types.

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

class CompoundArithmetic : public TypedKind<CompoundArithmetic> {
public:
    enum class Expression {
        SumProd,   // (A * B) + (C * D)
        ProdSum,   // (A + B) * (C + D)
        SumFour,   // ((A + B) + C) + D
        ProdFour,  // ((A * B) * C) * D
        SumThree,  // (A + B) + C
        ProdThree, // (A * B) * C
        DivSums,   // (A + B) / (c + d)
        DivProds,  // (A * B) / (c * d)
    };

    Expression GetExpression() const { return m_expression; }

protected:
    // Three input pins "A", "B", "C" for the three-operand expressions, else four, the last two
    // named "c" and "d" for the quotients.
    CompoundArithmetic(Expression expression, const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<CompoundArithmetic>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);

    bool IsQuotient() const;
    template <typename M> M OperatorForm(const InWires& in);
    template <typename M> M ScalarDivisorForm(const InWires& in);

    Expression m_expression;
};

} // namespace tnw
