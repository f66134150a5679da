#pragma once
// Wires, values and evaluation for kind tests written once over the four matrix types.

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKind.h"
#include "core/NumberText.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tnw::test {

using AllMatrixTypes = ::testing::Types<RealDouble, RealLong, ComplexDouble, ComplexLong>;

template <typename M> constexpr bool IsLongMatrix = std::is_same_v<ElementType<M>, std::int32_t>;

template <typename M> std::string TypeLabel() {
    std::string label = MatrixTraits<M>::Name;
    for (char& c : label)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return label;
}

// A rows x cols matrix from row-major values; a complex element v is v + 10v i, so that tests
// see whether both parts travel together.
template <typename M> M Mat(int rows, int cols, std::initializer_list<double> values) {
    using T = typename M::value_type;
    M m(rows, cols);
    int k = 0;
    for (double v : values) {
        const auto r = static_cast<std::uint32_t>(k / cols);
        const auto c = static_cast<std::uint32_t>(k % cols);
        if constexpr (IsComplexMatrix<M>)
            m.SetElement(r, c, static_cast<T>(v), static_cast<T>(10 * v));
        else
            m.SetElement(r, c, static_cast<T>(v));
        ++k;
    }
    return m;
}

// A rows x cols matrix of real values in the type M (complex: v + 0i), row-major; without a
// size, a column.
template <typename M> M Reals(int rows, int cols, std::initializer_list<double> values) {
    M m(rows, cols);
    std::uint32_t k = 0;
    for (double v : values) {
        SetAt(m, k / cols, k % cols, {static_cast<ElementType<M>>(v), {}});
        ++k;
    }
    return m;
}
template <typename M> M Reals(std::initializer_list<double> values) {
    return Reals<M>(static_cast<int>(values.size()), 1, values);
}

// A complex matrix from (re, im) pairs, row-major.
template <typename M> M Cx(int rows, int cols, std::initializer_list<std::pair<double, double>> v) {
    using T = typename M::value_type;
    M m(rows, cols);
    int k = 0;
    for (auto [re, im] : v) {
        m.SetElement(k / cols, k % cols, static_cast<T>(re), static_cast<T>(im));
        ++k;
    }
    return m;
}

template <typename T> std::string NumberText(T v) {
    if constexpr (std::is_same_v<T, double>)
        return FormatDouble(v);
    else
        return FormatLong(v);
}

// "[1 2; 3 4]", complex elements as "1+10i".
template <typename M> std::string Text(const M& m) {
    std::string s = "[";
    for (std::uint32_t r = 0; r < m.GetRows(); ++r) {
        if (r) s += "; ";
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c) {
            if (c) s += " ";
            if constexpr (IsComplexMatrix<M>) {
                s += NumberText(m.Re(r, c));
                const std::string im = NumberText(m.Im(r, c));
                s += (im[0] == '-' ? "" : "+") + im + "i";
            } else {
                s += NumberText(m.At(r, c));
            }
        }
    }
    return s + "]";
}

// The text the same values would give as M (see Mat).
template <typename M> std::string Expect(int rows, int cols, std::initializer_list<double> values) {
    return Text(Mat<M>(rows, cols, values));
}

// Wires holding values of one matrix type, owned by the test. Integer wires are signed, so
// negative values read without range warnings.
class WireSet {
public:
    template <typename M> Wire* Add(M value) {
        const bool isLong = IsLongMatrix<M>;
        std::unique_ptr<Wire> w = std::make_unique<Wire>(static_cast<int>(value.GetRows()),
                                                         static_cast<int>(value.GetColumns()),
                                                         !isLong, !IsComplexMatrix<M>, isLong);
        w->Signed = true;
        w->Set<M>(std::move(value));
        m_wires.push_back(std::move(w));
        return m_wires.back().get();
    }

private:
    std::vector<std::unique_ptr<Wire>> m_wires;
};

template <typename M> M Evaluate(Component& c, int outPin, const InWires& in) {
    return MatrixTraits<M>::Evaluate(c, outPin, in[0], in[1], in[2], in[3], in[4], 1);
}

// What the simulator does for output pin 1: size propagation, then evaluation.
template <typename M> M Solve(Component& c, const InWires& in) {
    c.PropagateSize(1, in[0], in[1], in[2], in[3], in[4]);
    return Evaluate<M>(c, 1, in);
}

inline std::vector<std::string> Errors(std::initializer_list<const char*> texts) {
    std::vector<std::string> out;
    for (const char* t : texts)
        out.push_back(std::string("error: ") + t);
    return out;
}

// Errors about files: each text with the file it names.
inline std::vector<std::string>
FileErrors(std::initializer_list<std::pair<const char*, std::string>> texts) {
    std::vector<std::string> out;
    for (const auto& [text, file] : texts)
        out.push_back(FileError(text, file));
    return out;
}

inline std::string OutSize(const Component& c) {
    return std::to_string(c.GetOutPinRows(0)) + "x" + std::to_string(c.GetOutPinCols(0));
}

} // namespace tnw::test
