#pragma once
// What the kinds share that hold a matrix in each of the four element types (a constant's value,
// a filter's coefficients, a generator's waveform): the store, the hand-over through the value
// setters, the reset to ones, the setup file of its size and element type, and the data file of
// the matrix of the kind's own element type.

#include "model/Component.h"
#include "model/MatrixKinds.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace tnw {

struct HeldValues {
    ComplexMatrix<std::int32_t> ComplexLong{1, 1};
    ComplexMatrix<double> ComplexDouble{1, 1};
    RealMatrix<std::int32_t> RealLong{1, 1};
    RealMatrix<double> RealDouble{1, 1};

    template <typename M> M& Of() {
        if constexpr (std::is_same_v<M, RealMatrix<double>>)
            return RealDouble;
        else if constexpr (std::is_same_v<M, RealMatrix<std::int32_t>>)
            return RealLong;
        else if constexpr (std::is_same_v<M, ComplexMatrix<double>>)
            return ComplexDouble;
        else
            return ComplexLong;
    }
    template <typename M> const M& Of() const { return const_cast<HeldValues*>(this)->Of<M>(); }
};

// Largest held value a setup file may ask for, in elements.
inline constexpr std::int64_t kMaxSetupElements = 16777216;

// True for a size that a held value may have: at least one element, at most kMaxSetupElements.
inline bool HeldSizeAllowed(std::int64_t rows, std::int64_t cols) {
    return rows >= 1 && cols >= 1 && rows * cols <= kMaxSetupElements;
}

// The hand-over: held takes the matrix whole (whatever its size); the stored size and the size
// of output pin `pin` become rows x cols.
template <typename M>
bool TakeHeld(Component& kind, M& held, M&& value, int& valueRows, int& valueCols, int rows,
              int cols, int pin) {
    held.Swap(value);
    valueRows = rows;
    valueCols = cols;
    kind.SetOutPinRows(pin, rows);
    kind.SetOutPinCols(pin, cols);
    return true;
}

// A rows x cols matrix of ones in each type (1 + 1i when complex).
HeldValues HeldOnes(int rows, int cols);

// Hands the kind's four value setters a rows x cols matrix of ones (1 + 1i when complex), pin
// 0, in the order real double, real long, complex double, complex long.
void GiveOnes(Component& kind, int rows, int cols);

// The size of the held value of the kind's element type; rows x cols as given when the flags
// name none.
void HeldSizeOfType(const HeldValues& held, const Component& kind, int& rows, int& cols);

// Setup file: "Rows", "Columns", "DoubleType", "IntegerType" and "RealType". The size written
// is that of the value WriteHeldData writes (rows x cols when the flags name none), which can
// differ from the stored size when a data file was not read: the two files must reopen
// together. 0 when it cannot be written.
int WriteSizeAndType(const std::string& fileName, const HeldValues& held, int rows, int cols,
                     const Component& kind);

// Reads the five values; a size that HeldSizeAllowed refuses makes the file unusable: "Cannot
// open setup file for read" and 0, nothing changed (the caller then tries ".set").
int ReadSizeAndType(const std::string& fileName, int& rows, int& cols, Component& kind);

// Data file: the held value of the kind's element type as a matrix text file of rows x cols.
// A file that cannot be created is reported; the result is 1 either way.
int WriteHeldData(const std::string& fileName, const HeldValues& held, int rows, int cols,
                  const Component& kind);

// Output pin 0 becomes rows x cols and every held value ones of that size (GiveOnes); then the
// value of the kind's element type is read from the file into a new rows x cols matrix by the
// assignment rule. A file that cannot be opened is reported and changes nothing; the result is
// 1 either way.
int ReadHeldData(const std::string& fileName, HeldValues& held, int rows, int cols,
                 Component& kind);

} // namespace tnw
