/*
 * Builds real and complex matrices from nested initializer lists and turns them back into nested
 * vectors, so a test can compare whole tables with one equality check. MakeReal and MakeComplex
 * write through the references given by At, Re and Im, and the two ToGrid overloads read through
 * the same members. Access gives typed tests one spelling for setting, getting and filling, so a
 * single test body can run over both matrix templates.
 */
#pragma once
// Small builders and views that let matrix tests be written as literal tables.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"

#include <complex>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace tnw::test {

using Long = std::int32_t;

template <typename T> using Grid = std::vector<std::vector<T>>;

// The first row fixes the column count, so the list needs at least one row and the rows must be
// equally long: {{1, -2}, {30, 4}} gives 2 by 2 with 30 at (1, 0).
template <typename T> RealMatrix<T> MakeReal(std::initializer_list<std::initializer_list<T>> rows) {
    RealMatrix<T> m(rows.size(), rows.begin()->size());
    std::uint32_t r = 0;
    for (const auto& row : rows) {
        std::uint32_t c = 0;
        for (T v : row)
            m.At(r, c++) = v;
        ++r;
    }
    return m;
}

template <typename T>
ComplexMatrix<T> MakeComplex(std::initializer_list<std::initializer_list<std::complex<T>>> rows) {
    ComplexMatrix<T> m(rows.size(), rows.begin()->size());
    std::uint32_t r = 0;
    for (const auto& row : rows) {
        std::uint32_t c = 0;
        for (const auto& v : row) {
            m.Re(r, c) = v.real();
            m.Im(r, c) = v.imag();
            ++c;
        }
        ++r;
    }
    return m;
}

template <typename T> Grid<T> ToGrid(const RealMatrix<T>& m) {
    Grid<T> g(m.GetRows(), std::vector<T>(m.GetColumns()));
    for (std::uint32_t r = 0; r < m.GetRows(); ++r)
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c)
            g[r][c] = m.At(r, c);
    return g;
}

template <typename T> Grid<std::complex<T>> ToGrid(const ComplexMatrix<T>& m) {
    Grid<std::complex<T>> g(m.GetRows(), std::vector<std::complex<T>>(m.GetColumns()));
    for (std::uint32_t r = 0; r < m.GetRows(); ++r)
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c)
            g[r][c] = std::complex<T>(m.Re(r, c), m.Im(r, c));
    return g;
}

// Element access written once for both templates; a complex element holds (v, -v).
template <typename M> struct Access;

// SetElement and GetElement do the work here, not At, so reports about bad indices stay visible to
// the tests.
template <typename T> struct Access<RealMatrix<T>> {
    static constexpr const char* kWord = "Real";
    static bool Set(RealMatrix<T>& m, std::uint32_t r, std::uint32_t c, T v) {
        return m.SetElement(r, c, v);
    }
    static T Get(const RealMatrix<T>& m, std::uint32_t r, std::uint32_t c) {
        return m.GetElement(r, c);
    }
    static bool Fill(RealMatrix<T>& m, T v) { return m.Fill(v); }
};

template <typename T> struct Access<ComplexMatrix<T>> {
    static constexpr const char* kWord = "Complex";
    static bool Set(ComplexMatrix<T>& m, std::uint32_t r, std::uint32_t c, T v) {
        // Set with 3 stores the pair (3, -3), so a mix-up of the two parts would show as a wrong
        // sign in Get.
        return m.SetElement(r, c, v, -v);
    }
    // The real part; the imaginary part is checked to be its negation when both are read.
    static T Get(const ComplexMatrix<T>& m, std::uint32_t r, std::uint32_t c) {
        return m.GetReal(r, c);
    }
    static bool Fill(ComplexMatrix<T>& m, T v) { return m.Fill(v, -v); }
};

} // namespace tnw::test
