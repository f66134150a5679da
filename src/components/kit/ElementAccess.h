#pragma once
// Element access that reads the same for real and complex matrices, the conversion of matrix
// elements into indices and counts, and of a matrix into another element type. GetAt and SetAt
// go through the matrices' checked element operations, so a position outside a matrix is
// reported, never followed; ForElements leaves them only where no access can fail.

#include "core/Int32.h"
#include "core/Report.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"

#include <cstdint>
#include <type_traits>

namespace tnw {

template <typename M> using ElementType = typename M::value_type;

// One element of either matrix kind; a real matrix uses Re only.
template <typename T> struct Element {
    T Re{};
    T Im{};
};

// Element (row, col): reported and 0 outside the matrix (complex: each part on its own).
template <typename M>
Element<ElementType<M>> GetAt(const M& m, std::uint32_t row, std::uint32_t col) {
    if constexpr (IsComplexMatrix<M>)
        return {m.GetReal(row, col), m.GetImag(row, col)};
    else
        return {m.GetElement(row, col), {}};
}

// Stores at (row, col), or reports and stores nothing outside the matrix.
template <typename M>
bool SetAt(M& m, std::uint32_t row, std::uint32_t col, const Element<ElementType<M>>& e) {
    if constexpr (IsComplexMatrix<M>)
        return m.SetElement(row, col, e.Re, e.Im);
    else
        return m.SetElement(row, col, e.Re);
}

// Element (row, col) straight from the storage, for loops that stay inside the matrix.
template <typename M>
Element<ElementType<M>> Stored(const M& m, std::uint32_t row, std::uint32_t col) {
    if constexpr (IsComplexMatrix<M>)
        return {m.Re(row, col), m.Im(row, col)};
    else
        return {m.At(row, col), {}};
}

template <typename M>
void Store(M& m, std::uint32_t row, std::uint32_t col, const Element<ElementType<M>>& e) {
    if constexpr (IsComplexMatrix<M>) {
        m.Re(row, col) = e.Re;
        m.Im(row, col) = e.Im;
    } else {
        m.At(row, col) = e.Re;
    }
}

// The same without a check, for loops that have ruled out every position outside the matrix:
// the parts of an element lie side by side in the storage, row by row.
template <typename M> constexpr std::size_t kElementParts = IsComplexMatrix<M> ? 2 : 1;

template <typename M>
Element<ElementType<M>> ElementAt(const M& m, std::uint32_t row, std::uint32_t col) {
    const auto* p =
        m.Data() + kElementParts<M> * (std::size_t{row} * m.GetColumns() + std::size_t{col});
    if constexpr (kElementParts<M> == 2)
        return {p[0], p[1]};
    else
        return {p[0], {}};
}
template <typename M>
void StoreAt(M& m, std::uint32_t row, std::uint32_t col, const Element<ElementType<M>>& e) {
    auto* p = m.Data() + kElementParts<M> * (std::size_t{row} * m.GetColumns() + std::size_t{col});
    p[0] = e.Re;
    if constexpr (kElementParts<M> == 2) p[1] = e.Im;
}

// One part in another element type: a double becomes the nearest 32-bit value (RoundToLong),
// a 32-bit value a double exactly.
template <typename To, typename From> To ConvertedPart(From value) {
    if constexpr (std::is_same_v<To, From>)
        return value;
    else if constexpr (std::is_same_v<To, std::int32_t>)
        return RoundToLong(value);
    else
        return static_cast<To>(value);
}

// m as a matrix of type To of the same size: a real element gains an imaginary part 0, a complex
// one gives a real type its real part, and each part is converted by ConvertedPart.
template <typename To, typename From> To ConvertedMatrix(const From& m) {
    using T = ElementType<To>;
    To out(m.GetRows(), m.GetColumns());
    if (!m.HasStorage() || !out.HasStorage()) return out;
    for (std::uint32_t r = 0; r < m.GetRows(); ++r) {
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c) {
            const auto e = ElementAt(m, r, c);
            StoreAt(out, r, c, {ConvertedPart<T>(e.Re), ConvertedPart<T>(e.Im)});
        }
    }
    return out;
}

// Calls body(read, write) once: read(row, col) gives an element of the input's value of type
// M, write(row, col, e) stores into result. body must read only inside the wire's Rows x Cols
// and write only inside result's size. When the wire holds M at exactly that size, result has
// its storage and the run is not aborted, no access can give a message: body then reads the
// wire's value in place and writes the storage directly. Otherwise it goes through a copy of
// the value and the checked GetAt and SetAt, which report what they meet.
template <typename M, typename Body> void ForElements(Wire& in, M& result, Body body) {
    const M* value = in.HeldValue<M>();
    if (value && in.Rows >= 1 && in.Cols >= 1 &&
        value->GetRows() == static_cast<std::uint32_t>(in.Rows) &&
        value->GetColumns() == static_cast<std::uint32_t>(in.Cols) && result.HasStorage() &&
        !RunState::Aborted()) {
        body([value](std::uint32_t r, std::uint32_t c) { return ElementAt(*value, r, c); },
             [&result](std::uint32_t r, std::uint32_t c, const Element<ElementType<M>>& e) {
                 StoreAt(result, r, c, e);
             });
        return;
    }
    const M copy = in.Get<M>();
    body([&copy](std::uint32_t r, std::uint32_t c) { return GetAt(copy, r, c); },
         [&result](std::uint32_t r, std::uint32_t c, const Element<ElementType<M>>& e) {
             SetAt(result, r, c, e);
         });
}

// An element value as an index or count: doubles by the 32-bit rule, integers as they are.
template <typename T> std::int32_t ToIndex(T value) {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return value;
    else
        return DoubleToLong(value);
}

// Element (row, col) as an index; of a complex element only the real part is read.
template <typename M> std::int32_t IndexAt(const M& m, std::uint32_t row, std::uint32_t col) {
    if constexpr (IsComplexMatrix<M>)
        return ToIndex(m.GetReal(row, col));
    else
        return ToIndex(m.GetElement(row, col));
}

// Element (row, col) of the wire's value as an index, read in the wire's own element type.
std::int32_t WireIndexAt(const Wire& wire, std::uint32_t row, std::uint32_t col);

// A signed position as the element operations take it: -1 stays their illegal index, every
// other position that no matrix has becomes one beyond any matrix's end.
inline std::uint32_t Position(std::int64_t i) {
    if (i == -1) return 0xFFFFFFFFu;
    if (i < 0 || i > 0xFFFFFFFEll) return 0xFFFFFFFEu;
    return static_cast<std::uint32_t>(i);
}

// ---- Single parts read straight from a wire

// The part of a complex element a read takes; a real element is its real part.
enum class Part { Re, Im };

// One part of m at (row, col) through the checked accessor.
template <typename M>
ElementType<M> PartAt(const M& m, std::uint32_t row, std::uint32_t col, Part part) {
    if constexpr (IsComplexMatrix<M>)
        return part == Part::Re ? m.GetReal(row, col) : m.GetImag(row, col);
    else
        return m.GetElement(row, col);
}

// What (row, col) of a new zero matrix of rows x cols reads as, messages included, without
// making one of that size: a size that gets no storage is made (it costs nothing and reports
// as it is made); otherwise the accessor's answer depends only on whether each index is
// inside, outside or the illegal one, which a 1 x 1 zero matrix answers the same.
template <typename M>
ElementType<M> ZeroMatrixPartAt(int rows, int cols, std::uint32_t row, std::uint32_t col,
                                Part part) {
    if (rows < 1 || cols < 1 || static_cast<std::int64_t>(rows) * cols > detail::kMaxElements)
        return PartAt(M(rows, cols), row, col, part);
    const auto place = [](std::uint32_t i, int n) -> std::uint32_t {
        if (i < static_cast<std::uint32_t>(n)) return 0;
        return i == detail::kIllegalIndex ? i : 1;
    };
    return PartAt(M(1, 1), place(row, rows), place(col, cols), part);
}

// One part of the wire's value at (row, col), as one call of the typed reader of M followed by
// the element accessor reads it (the type message, the range message, the abort rule), without
// copying the value: reading a matrix part by part costs one element per read.
template <typename M>
ElementType<M> ReadPart(const Wire& wire, std::uint32_t row, std::uint32_t col,
                        Part part = Part::Re) {
    if (wire.Holds<M>()) return PartAt(wire.ValueOf<M>(), row, col, part);
    ReportError(NoValidMatrixText<M>());
    return ZeroMatrixPartAt<M>(wire.Rows, wire.Cols, row, col, part);
}

} // namespace tnw
