#pragma once
// A matrix of real elements (double or 32-bit integer), with value semantics.
// Every failure is reported through the error dialog seam and answered with a neutral value.

#include "matrix/ElementOps.h"
#include "matrix/MatrixBase.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tnw {

template <typename T> class RealMatrix {
public:
    using value_type = T;

    RealMatrix(std::int64_t rows, std::int64_t cols)
        : NumRows(detail::StoredCount(rows)), NumCols(detail::StoredCount(cols)) {
        if (!detail::AllocateElements(Elements, rows, cols, 1, "Real")) NumRows = NumCols = 0;
    }
    // A rows x cols matrix whose elements are left unset: for a result written whole at once.
    RealMatrix(std::int64_t rows, std::int64_t cols, detail::Unset)
        : NumRows(detail::StoredCount(rows)), NumCols(detail::StoredCount(cols)) {
        if (!detail::AllocateElements(Elements, rows, cols, 1, "Real", false))
            NumRows = NumCols = 0;
    }
    RealMatrix(const RealMatrix&) = default;
    // The source is left 0 x 0: a size without elements behind it would let assignment write
    // past its storage.
    RealMatrix(RealMatrix&& other) noexcept
        : Tolerance(other.Tolerance), NumRows(std::exchange(other.NumRows, 0)),
          NumCols(std::exchange(other.NumCols, 0)), MinValue(other.MinValue),
          MaxValue(other.MaxValue), Elements(std::move(other.Elements)),
          OverflowCount(other.OverflowCount), CheckRangeOn(other.CheckRangeOn) {}
    ~RealMatrix() = default;

    // Copies the elements only, and only between equal sizes.
    RealMatrix& operator=(const RealMatrix& b) {
        if (b.NumRows == NumRows && b.NumCols == NumCols) {
            if (this != &b) std::copy(b.Elements.begin(), b.Elements.end(), Elements.begin());
        } else {
            ReportError("Equate Real Matrix sizes do not match");
        }
        return *this;
    }
    // Takes over another matrix whole, whatever its size (never through the assignment rule).
    void Swap(RealMatrix& other) noexcept {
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
    RealMatrix Share() { return RealMatrix(*this, SharedTag{}); }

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

    bool SetElement(std::uint32_t row, std::uint32_t col, T value) {
        if (RunState::Aborted()) return false;
        if (row == detail::kIllegalIndex || col == detail::kIllegalIndex || !HasStorage()) {
            ReportError("Real Matrix element cannot be set");
            return false;
        }
        if (row >= NumRows || col >= NumCols) {
            ReportError("Attempt to access an element not in the range");
            return false;
        }
        Elements[Index(row, col)] = value;
        return true;
    }

    T GetElement(std::uint32_t row, std::uint32_t col) const {
        if (RunState::Aborted()) return HasStorage() ? Elements[0] : T{};
        if (row == detail::kIllegalIndex || col == detail::kIllegalIndex) {
            ReportError("Cannot get Illegal Real Matrix element");
            return T{};
        }
        if (row >= NumRows || col >= NumCols) {
            ReportError("Attempt to access an element not in the range");
            return T{};
        }
        if (!HasStorage()) {
            ReportError("Attempt to return element of Null Real Matrix");
            return T{};
        }
        return Elements[Index(row, col)];
    }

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

    bool Fill(T value) {
        bool inRange = CheckRange(value);
        if (HasStorage() && inRange) {
            std::fill(Elements.begin(), Elements.end(), value);
            return true;
        }
        ReportError("Cannot fill Real Matrix");
        return false;
    }

    // Neither operand is copied; a failure gives right's value. Of this only the warning count
    // of its range check changes, and only with the check on.
    RealMatrix operator+(const RealMatrix& right);
    RealMatrix operator-(const RealMatrix& right);
    RealMatrix operator*(const RealMatrix& right);
    RealMatrix operator/(const RealMatrix& right);
    RealMatrix Inverse() const;
    T Determinant() const;

    // Unchecked access for the arithmetic and the components' inner loops; row-major storage.
    T* Data() { return Elements.data(); }
    const T* Data() const noexcept { return Elements.data(); }
    T& At(std::uint32_t row, std::uint32_t col) { return Elements[Index(row, col)]; }
    const T& At(std::uint32_t row, std::uint32_t col) const noexcept {
        return Elements[Index(row, col)];
    }

private:
    std::size_t Index(std::uint32_t row, std::uint32_t col) const noexcept {
        return static_cast<std::size_t>(row) * NumCols + col;
    }

    bool CheckRange(T value) {
        if (!CheckRangeOn) return true;
        if (MinValue <= value && value <= MaxValue) return true;
        detail::RangeWarning(OverflowCount, value > MaxValue);
        return false;
    }

    // Pivot magnitude of the elimination.
    static double Abs(T value) noexcept;

    struct SharedTag {};
    RealMatrix(RealMatrix& other, SharedTag)
        : Tolerance(other.Tolerance), NumRows(other.NumRows), NumCols(other.NumCols),
          MinValue(other.MinValue), MaxValue(other.MaxValue), Elements(other.Elements.Share()),
          OverflowCount(other.OverflowCount), CheckRangeOn(other.CheckRangeOn) {}

    template <typename Op>
    RealMatrix ElementWise(const RealMatrix& right, Op op, const char* sizeMessage);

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

#include "matrix/RealMatrixInverse.h"
#include "matrix/RealMatrixOps.h"
