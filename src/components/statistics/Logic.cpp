/*
 * Computes the element-wise logical AND and OR of V and A, with the combination type supplying
 * both the rule and the choice of texts. The output takes its size from A, the second wire:
 * Propagate announces that size and Compute loops over the same wire, so the two have to change
 * together.
 */
#include "components/statistics/Logic.h"

#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"

#include <type_traits>

namespace tnw {

template <typename Combination>
LogicComp<Combination>::LogicComp(const std::string& instanceName, int rows, int cols) {
    constexpr bool isAnd = std::is_same_v<Combination, AndCombination>;
    this->LayOutStandardPins({"V", "A"}, 1, rows, cols);
    const std::string help =
        std::string(isAnd ? "This component will perform a logical AND of matrix A(left pin) with "
                            "matrx"
                          : "This component will perform a logical OR of matrix A(left pin) with "
                            "matrx") +
        " B(right pin). Any number not zero is a logical true. Zero is"
        " a logical false."
        " Types allowed:Real, Complex. For complex the real and imaginary"
        " parts are treated separately.";
    const char* name = isAnd ? "And" : "Or";
    this->SetNames(instanceName, name, name, "Math", help.c_str());
}

template <typename Combination>
bool LogicComp<Combination>::Propagate(int outPin, const InWires& in) {
    // Here outPin counts from 1 while the size setters take an index from 0, so output 1 is stored
    // at index 0.
    this->SetOutPinRows(outPin - 1, in[1]->Rows);
    this->SetOutPinCols(outPin - 1, in[1]->Cols);
    return true;
}

template <typename Combination>
template <typename M>
M LogicComp<Combination>::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    // The report does not leave the method: after a mismatch the loop below still runs and a
    // result is still returned.
    if (in[0]->Rows != in[1]->Rows || in[0]->Cols != in[1]->Cols)
        ReportError("Matrix sizes must be equal");
    // For V = 3+0i and A = 2+5i the parts are tested apart: And gives 1+0i, Or gives 1+1i.
    const auto truth = [](T v, T a) {
        return Combination::Holds(v != T{}, a != T{}) ? T{1} : T{0};
    };
    // The loop follows the first wire it is given, so A comes first; V is still read first.
    return ElementLoop<M>(
        {in[1], in[0]},
        [&](const Element<T>& v, const Element<T>& a) -> Element<T> {
            if constexpr (IsComplexMatrix<M>)
                return {truth(v.Re, a.Re), truth(v.Im, a.Im)};
            else
                return {truth(v.Re, a.Re)};
        },
        Operand{.Pin = 1}, Operand{.Pin = 0});
}

template class LogicComp<AndCombination>;
template class LogicComp<OrCombination>;
template class TypedKind<AndComp>;
template class TypedKind<OrComp>;

} // namespace tnw
