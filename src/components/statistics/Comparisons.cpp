/*
 * Compares two inputs element by element and outputs 1 or 0 in the element type being computed.
 * One class template covers the six kinds: the relation type selects the names and help through
 * TextOf when a component is constructed, and the test through Holds when it computes. The
 * instantiations at the end provide the compiled kinds for code that includes just the header.
 */
#include "components/statistics/Comparisons.h"

#include "components/kit/TypedKindImpl.h"

#include <type_traits>

namespace tnw {

namespace {

struct ComparisonText {
    const char* Name;
    std::string Help;
};

const char kIfTrue[] =
    " If the result is true 1 is output. If the comparison is false, the output is zero.";
const char kTypes[] =
    "Types allowed: Real, Complex. For complex both the real and imaginary part are compared";
const char kReturned[] =
    "The result(1 or 0) is then returned in the output real and imaginary part. ";
const char kReturnrd[] =
    "The result(1 or 0) is then returnrd in the output real and imaginary part. ";
const char kTermByTerm[] = "A matrix or vector is computed term-by-term";

// Joins the sentences with a blank between them. The specialisations that concatenate by hand put
// none there, so kIfTrue runs straight into kTypes; moving them onto this function would change
// the help text they produce.
std::string Spaced(const char* first) {
    return std::string(first) + kIfTrue + " " + kTypes + " " + kReturned + " " + kTermByTerm;
}

// Declared without a general body, so a relation that has no specialisation below fails at link
// time instead of getting a wrong name.
template <typename Relation> ComparisonText TextOf();
template <> ComparisonText TextOf<IsEqualRelation>() {
    return {"IsEqual", Spaced("This component determines if Y(left input pin) is equal to X(right "
                              "input pin).")};
}
template <> ComparisonText TextOf<NotEqualRelation>() {
    return {"NotEqual", std::string("This component determines if Y(left input pin) is not equal "
                                    "to X(right input pin).") +
                            kIfTrue + kTypes + kReturnrd + kTermByTerm};
}
template <> ComparisonText TextOf<LessThanRelation>() {
    return {"LessThan", std::string("This component determines if Y(left input pin) is less than "
                                    "X(right input pin).") +
                            kIfTrue + kTypes + kReturned + kTermByTerm};
}
template <> ComparisonText TextOf<LessThanEqualRelation>() {
    return {"LessThanEqual", std::string("This component determines if Y(left input pin) is less "
                                         "than or equal to X(right input pin).") +
                                 kIfTrue + kTypes + kReturnrd + kTermByTerm};
}
template <> ComparisonText TextOf<GreaterThanRelation>() {
    return {"GreaterThan", Spaced("This component determines if Y(left input pin) is greater than "
                                  "X(right input pin).")};
}
template <> ComparisonText TextOf<GreaterThanEqualRelation>() {
    return {"GreaterThanEqual", Spaced("This component determines if Y(left input pin) is greater "
                                       "than or equal to X(right input pin).")};
}

} // namespace

template <typename Relation>
ComparisonComp<Relation>::ComparisonComp(const std::string& instanceName, int rows, int cols) {
    // The pin order fixes the operand order: Y arrives as in[0] and X as in[1], and Compute relies
    // on that for the relations that are not symmetric.
    this->LayOutStandardPins({"Y", "X"}, 1, rows, cols);
    const ComparisonText text = TextOf<Relation>();
    this->SetNames(instanceName, text.Name, text.Name, "Math", text.Help.c_str());
}

template <typename Relation>
template <typename M>
M ComparisonComp<Relation>::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    const auto test = [](T y, T x) { return Relation::Holds(y, x) ? T{1} : T{0}; };
    // ">=" in the real types takes a 1 x 1 X as a threshold for every element of Y; any other X
    // is compared element by element, as in every other comparison.
    const bool threshold = std::is_same_v<Relation, GreaterThanEqualRelation> &&
                           !IsComplexMatrix<M> && in[1]->Rows == 1 && in[1]->Cols == 1;
    // With Y = [1 5 3] and a 1 x 1 X of 3, GreaterThanEqual gives [0 1 1] in a real type. A
    // complex pair yields two independent answers: for GreaterThan, y = 3+1i against x = 2+4i
    // gives 1+0i, because 3 > 2 holds and 1 > 4 does not.
    return ElementLoop<M>(
        in,
        [&](const Element<T>& y, const Element<T>& x) -> Element<T> {
            if constexpr (IsComplexMatrix<M>)
                return {test(y.Re, x.Re), test(y.Im, x.Im)};
            else
                return {test(y.Re, x.Re)};
        },
        Operand{}, Operand{.Pin = 1, .Scalar = threshold});
}

// The member definitions live in this source file, so a new relation needs a line in both lists,
// the class itself and its TypedKind base.
template class ComparisonComp<IsEqualRelation>;
template class ComparisonComp<NotEqualRelation>;
template class ComparisonComp<LessThanRelation>;
template class ComparisonComp<LessThanEqualRelation>;
template class ComparisonComp<GreaterThanRelation>;
template class ComparisonComp<GreaterThanEqualRelation>;
template class TypedKind<IsEqualComp>;
template class TypedKind<NotEqualComp>;
template class TypedKind<LessThanComp>;
template class TypedKind<LessThanEqualComp>;
template class TypedKind<GreaterThanComp>;
template class TypedKind<GreaterThanEqualComp>;

} // namespace tnw
