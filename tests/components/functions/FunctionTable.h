#pragma once
// Tables of element-wise cases: a kind, the slot it is evaluated in, its inputs and the result
// and messages expected, all written as matrix text ("[1 -2; 3 4]", "[3+4i 0-1i]").

#include "model/Factory.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tnw::test {

enum class Slot { RealDouble, RealLong, ComplexDouble, ComplexLong };

inline const char* SlotName(Slot s) {
    switch (s) {
    case Slot::RealDouble:
        return "real double";
    case Slot::RealLong:
        return "real long";
    case Slot::ComplexDouble:
        return "complex double";
    case Slot::ComplexLong:
        return "complex long";
    }
    return "?";
}

// Calls f.template operator()<M>() with the matrix type of the slot.
template <typename F> decltype(auto) WithSlot(Slot s, F&& f) {
    switch (s) {
    case Slot::RealDouble:
        return f.template operator()<RealDouble>();
    case Slot::RealLong:
        return f.template operator()<RealLong>();
    case Slot::ComplexDouble:
        return f.template operator()<ComplexDouble>();
    case Slot::ComplexLong:
        break;
    }
    return f.template operator()<ComplexLong>();
}

// A matrix of type M from its text: rows apart by ';', elements by blanks; a complex element
// is its real part directly followed by a signed imaginary part and 'i' ("3-4i").
template <typename M> M Parse(const std::string& text) {
    using T = ElementType<M>;
    std::vector<std::vector<std::pair<double, double>>> rows(1);
    const char* p = text.c_str();
    while (*p) {
        if (*p == '[' || *p == ']' || *p == ' ') {
            ++p;
        } else if (*p == ';') {
            rows.emplace_back();
            ++p;
        } else {
            char* end = nullptr;
            const double re = std::strtod(p, &end);
            double im = 0;
            p = end;
            if ((*p == '+' || *p == '-') && p[1] != ' ') {
                im = std::strtod(p, &end);
                p = end + 1; // the 'i'
            }
            rows.back().emplace_back(re, im);
        }
    }
    M m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            SetAt(m, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c),
                  Element<T>{elem::FromDouble<T>(rows[r][c].first),
                             elem::FromDouble<T>(rows[r][c].second)});
    return m;
}

// Equal sizes and parts: long parts exactly, double parts to 1e-9 relative (both NaN counts as
// equal), since the mathematical functions may differ in the last bit.
template <typename M> bool SameValues(const M& got, const M& want) {
    if (got.GetRows() != want.GetRows() || got.GetColumns() != want.GetColumns()) return false;
    const std::size_t n =
        std::size_t{got.GetRows()} * got.GetColumns() * (IsComplexMatrix<M> ? 2 : 1);
    for (std::size_t k = 0; k < n; ++k) {
        const double g = got.Data()[k];
        const double w = want.Data()[k];
        if (g == w || (std::isnan(g) && std::isnan(w))) continue;
        if (IsLongMatrix<M> ? g != w : !(std::fabs(g - w) <= 1e-9 * std::fmax(1.0, std::fabs(w))))
            return false;
    }
    return true;
}

struct FunctionCase {
    const char* kind;
    Slot slot;
    const char* in1;
    const char* in2; // "" for a kind with one input
    const char* expected;
    std::vector<std::string> messages = {};
    int outPin = 1;
    std::optional<Slot> in2Slot = std::nullopt; // when in2 holds another type than the slot
};

inline std::ostream& operator<<(std::ostream& os, const FunctionCase& c) {
    os << c.kind << ", " << SlotName(c.slot) << ", in1 " << c.in1;
    if (*c.in2) os << ", in2 " << c.in2;
    if (c.outPin != 1) os << ", output pin " << c.outPin;
    return os;
}

// Makes the kind, wires the inputs and does what the simulator does for the output pin: its
// size, then one evaluation in the slot. Returns an empty text when all is as expected,
// otherwise what was obtained. The output pin is to take in1's size, or outSize ("1x3") when
// one is given.
inline std::string RunCase(const FunctionCase& c, const std::string& outSize = "") {
    RecordingReporter rec;
    WireSet wires;
    std::unique_ptr<Component> kind = MakeComponent(c.kind, "X");
    if (!kind) return "no such kind";
    InWires in{};
    in[0] = WithSlot(c.slot, [&]<typename M>() { return wires.Add(Parse<M>(c.in1)); });
    if (*c.in2)
        in[1] = WithSlot(c.in2Slot.value_or(c.slot),
                         [&]<typename M>() { return wires.Add(Parse<M>(c.in2)); });
    rec.Clear();
    return WithSlot(c.slot, [&]<typename M>() -> std::string {
        kind->PropagateSize(c.outPin, in[0], in[1], in[2], in[3], in[4]);
        const M got = Evaluate<M>(*kind, c.outPin, in);
        const std::string size = std::to_string(kind->GetOutPinRows(c.outPin - 1)) + "x" +
                                 std::to_string(kind->GetOutPinCols(c.outPin - 1));
        const std::string wantSize =
            outSize.empty() ? std::to_string(in[0]->Rows) + "x" + std::to_string(in[0]->Cols)
                            : outSize;
        if (SameValues(got, Parse<M>(c.expected)) && rec.Errors() == c.messages && size == wantSize)
            return "";
        std::string text = Text(got) + ", output size " + size + ", messages:";
        for (const std::string& m : rec.Errors())
            text += " {" + m + "}";
        return text;
    });
}

} // namespace tnw::test

// One parameterised test over a family's table of cases.
#define TNW_FUNCTION_TABLE(Family, cases)                                                          \
    class Family : public ::testing::TestWithParam<::tnw::test::FunctionCase> {};                  \
    TEST_P(Family, ElementValuesAndMessages) {                                                     \
        EXPECT_EQ(::tnw::test::RunCase(GetParam()), "");                                           \
    }                                                                                              \
    INSTANTIATE_TEST_SUITE_P(Table, Family, ::testing::ValuesIn(cases))
