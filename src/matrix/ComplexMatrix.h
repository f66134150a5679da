#pragma once
// A matrix of complex elements (double or 32-bit integer parts), with value semantics.
// Elements are stored row by row as (real, imaginary) pairs.

#include "matrix/ElementOps.h"
#include "matrix/MatrixBase.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tnw {

template <typename T> class ComplexMatrix {
public:
    using value_type = T;

    T DetRe{};
    T DetIm{};

    ComplexMatrix() = default;
    ComplexMatrix(std::int64_t rows, std::int64_t cols)
        : NumRows(detail::StoredCount(rows)), NumCols(detail::StoredCount(cols)) {
        if (!detail::AllocateElements(Elements, rows, cols, 2, "Complex")) NumRows = NumCols = 0;
    }
    // A rows x cols matrix whose elements are left unset: for a result written whole at once.
    ComplexMatrix(std::int64_t rows, std::int64_t cols, detail::Unset)
        : NumRows(detail::StoredCount(rows)), NumCols(detail::StoredCount(cols)) {
        if (!detail::AllocateElements(Elements, rows, cols, 2, "Complex", false))
            NumRows = NumCols = 0;
    }
    ComplexMatrix(const ComplexMatrix&) = default;
    // The source is left 0 x 0: a size without elements behind it would let assignment write
    // past its storage.
    ComplexMatrix(ComplexMatrix&& other) noexcept
        : DetRe(other.DetRe), DetIm(other.DetIm), Tolerance(other.Tolerance),
          NumRows(std::exchange(other.NumRows, 0)), NumCols(std::exchange(other.NumCols, 0)),
          MinValue(other.MinValue), MaxValue(other.MaxValue), Elements(std::move(other.Elements)),
          OverflowCount(other.OverflowCount), CheckRangeOn(other.CheckRangeOn) {}
    ~ComplexMatrix() = default;

    // Copies the elements only, and only between equal sizes.
    ComplexMatrix& operator=(const ComplexMatrix& b) {
        if (b.NumRows == NumRows && b.NumCols == NumCols) {
            if (this != &b) std::copy(b.Elements.begin(), b.Elements.end(), Elements.begin());
        } else {
            ReportError("Equate Complex Matrix sizes do not match");
        }
        return *this;
    }
    // Takes over another matrix whole, whatever its size (never through the assignment rule).
    void Swap(ComplexMatrix& other) noexcept {
        std::swap(DetRe, other.DetRe);
        std::swap(DetIm, other.DetIm);
        std::swap(Tolerance, other.Tolerance);
        std::swap(NumRows, other.NumRows);
        std::swap(NumCols, other.NumCols);
        std::swap(MinValue, other.MinValue);
        std::swap(MaxValue, other.MaxValue);
        Elements.swap(other.Elements);
        std::swap(OverflowCount, other.OverflowCount);
        std::swap(CheckRangeOn, other.CheckRangeOn);
    }

    // A matrix equal to this one in everything, its elements shared until either side writes
    // them: a value handed on costs no copy.
    ComplexMatrix Share() { return ComplexMatrix(*this, SharedTag{}); }

    std::uint32_t GetRows() const noexcept { return NumRows; }
    std::uint32_t GetColumns() const noexcept { return NumCols; }
    bool HasStorage() const noexcept { return !Elements.empty(); }
    // True while another matrix still shares the elements (see Share).
    bool SharesElements() const noexcept { return Elements.Shared(); }
    // Lends the storage to the next matrix of its size made while the loan lasts; the matrix is
    // then 0 x 0. False, nothing changed, when it cannot be lent.
    bool LendStorage(detail::StorageLoan<T>& loan) {
        if (!loan.Lend(Elements)) return false;
        NumRows = NumCols = 0;
        return true;
    }

    bool SetElement(std::uint32_t row, std::uint32_t col, T re, T im) {
        if (RunState::Aborted()) return false;
        if (row == detail::kIllegalIndex || col == detail::kIllegalIndex || !HasStorage()) {
            ReportError("Complex Matrix element cannot be set");
            return false;
        }
        if (row >= NumRows || col >= NumCols) {
            ReportError("Attempt to access an element not in the range");
            return false;
        }
        const std::size_t i = Index(row, col);
        Elements[i] = re;
        Elements[i + 1] = im;
        return true;
    }

    T GetReal(std::uint32_t row, std::uint32_t col) const { return Get(row, col, 0); }
    T GetImag(std::uint32_t row, std::uint32_t col) const { return Get(row, col, 1); }

    bool SetCheckRange(bool flag) noexcept {
        CheckRangeOn = flag;
        return true;
    }
    bool GetCheckRange() const noexcept { return CheckRangeOn; }
    bool SetRange(T min, T max) noexcept requires elem::IsLong<T> {
        MinValue = min;
        MaxValue = max;
        return true;
    }
    T GetMinValue() const noexcept { return MinValue; }
    T GetMaxValue() const noexcept { return MaxValue; }
    std::int32_t GetOverflowCount() const noexcept { return OverflowCount; }
    double GetTolerance() const noexcept { return Tolerance; }

    bool Fill(T re, T im) {
        bool inRange = CheckRange(re, im);
        if (HasStorage() && inRange) {
            for (std::size_t i = 0; i < Elements.size(); i += 2) {
                Elements[i] = re;
                Elements[i + 1] = im;
            }
            return true;
        }
        ReportError("Cannot fill Complex Matrix");
        return false;
    }

    // Neither operand is copied; a failure gives right's value. Of this only the warning count
    // of its range check changes, and only with the check on.
    ComplexMatrix operator+(const ComplexMatrix& right);
    ComplexMatrix operator-(const ComplexMatrix& right);
    ComplexMatrix operator*(const ComplexMatrix& right);
    ComplexMatrix operator/(const ComplexMatrix& right);
    ComplexMatrix Inverse() const;
    bool Determinant();

    // Unchecked access for the arithmetic and the components' inner loops:
    // 2 * (row * columns + col) is the real part, the next value the imaginary part.
    T* Data() { return Elements.data(); }
    const T* Data() const noexcept { return Elements.data(); }
    T& Re(std::uint32_t row, std::uint32_t col) { return Elements[Index(row, col)]; }
    T& Im(std::uint32_t row, std::uint32_t col) { return Elements[Index(row, col) + 1]; }
    const T& Re(std::uint32_t row, std::uint32_t col) const noexcept {
        return Elements[Index(row, col)];
    }
    const T& Im(std::uint32_t row, std::uint32_t col) const noexcept {
        return Elements[Index(row, col) + 1];
    }

private:
    std::size_t Index(std::uint32_t row, std::uint32_t col) const noexcept {
        return 2 * (static_cast<std::size_t>(row) * NumCols + col);
    }

    T Get(std::uint32_t row, std::uint32_t col, int part) const {
        if (RunState::Aborted()) return HasStorage() ? Elements[part] : T{};
        if (row == detail::kIllegalIndex || col == detail::kIllegalIndex) {
            ReportError("Cannot get Illegal Complex Matrix element");
            return T{};
        }
        if (row >= NumRows || col >= NumCols) {
            ReportError("Attempt to access an element not in the range");
            return T{};
        }
        if (!HasStorage()) {
            ReportError("Attempt to return element of Null Complex Matrix");
            return T{};
        }
        return Elements[Index(row, col) + part];
    }

    // Equal parts pass whatever their values.
    bool CheckRange(T re, T im) {
        if (!CheckRangeOn) return true;
        if ((MinValue <= re && re <= MaxValue && MinValue <= im && im <= MaxValue) || re == im)
            return true;
        detail::RangeWarning(OverflowCount, re > MaxValue || im > MaxValue);
        return false;
    }

    // Pivot magnitude of the elimination; for 32-bit parts the root is truncated.
    static T Modulus(T re, T im) noexcept;

    struct SharedTag {};
    ComplexMatrix(ComplexMatrix& other, SharedTag)
        : DetRe(other.DetRe), DetIm(other.DetIm), Tolerance(other.Tolerance),
          NumRows(other.NumRows), NumCols(other.NumCols), MinValue(other.MinValue),
          MaxValue(other.MaxValue), Elements(other.Elements.Share()),
          OverflowCount(other.OverflowCount), CheckRangeOn(other.CheckRangeOn) {}

    template <typename Op>
    ComplexMatrix ElementWise(const ComplexMatrix& right, Op op, const char* sizeMessage);

    double Tolerance = 1e-6;
    std::uint32_t NumRows = 0;
    std::uint32_t NumCols = 0;
    T MinValue = 0;
    T MaxValue = 255;
    detail::ElementStore<T> Elements;
    std::int32_t OverflowCount = 0;
    bool CheckRangeOn = false;
};

} // namespace tnw

#include "matrix/ComplexMatrixInverse.h"
#include "matrix/ComplexMatrixOps.h"
