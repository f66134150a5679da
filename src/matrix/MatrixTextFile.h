#pragma once
// Matrices as tab-separated text: one line per row, every element followed by a TAB, lines
// ending CR LF. Readers accept LF or CR LF; numbers are always in the C locale.
// Streams are opened by the callers, in binary mode so that line ends are exactly as written.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace tnw {

class MatrixTextFile {
public:
    void SetRows(std::int32_t n) noexcept { Rows = n; }
    void SetCols(std::int32_t n) noexcept { Cols = n; }
    std::int32_t GetRows() const noexcept { return Rows; }
    std::int32_t GetCols() const noexcept { return Cols; }

    // Cols from the TABs of the first line, Rows from the number of lines; true when both are
    // non-zero. A file that cannot be opened gives false.
    bool ScanSize(const std::filesystem::path& fileName);

    // A new Rows x Cols matrix read from the stream's position. Text that is not a number throws
    // ConversionError; Rows or Cols not positive reports and gives a 1 x 1 matrix.
    RealMatrix<double> ReadRealDouble(std::istream& in);
    RealMatrix<std::int32_t> ReadRealLong(std::istream& in);
    ComplexMatrix<double> ReadComplexDouble(std::istream& in);
    ComplexMatrix<std::int32_t> ReadComplexLong(std::istream& in);

    // Writes the whole matrix whatever Rows and Cols say; false when the stream failed.
    bool WriteRealDouble(std::ostream& out, const RealMatrix<double>& matrix);
    bool WriteRealLong(std::ostream& out, const RealMatrix<std::int32_t>& matrix);
    bool WriteComplexDouble(std::ostream& out, const ComplexMatrix<double>& matrix);
    bool WriteComplexLong(std::ostream& out, const ComplexMatrix<std::int32_t>& matrix);

private:
    template <typename M, typename Convert> M ReadMatrix(std::istream& in, Convert convert);

    std::int32_t Rows = 0;
    std::int32_t Cols = 0;
};

} // namespace tnw
