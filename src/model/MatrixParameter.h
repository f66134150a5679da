#pragma once
// What the matrix editor reaches in the kinds that keep a matrix parameter apart from the
// Component slots: FIR and IIR (coefficient size, integer width and signedness) and Feedback
// (its initial value in each element type). Those kinds implement the interface that fits them;
// the editor finds it after the instance's type name has chosen the path.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"

#include <cstdint>

namespace tnw {

class MatrixParameterKind {
public:
    virtual ~MatrixParameterKind() = default;
    // Size of the stored parameter.
    virtual int GetValueRows() const = 0;
    virtual int GetValueCols() const = 0;
    // Width and signedness of integer values; kinds without them keep these defaults.
    virtual bool SetBits(int) { return false; }
    virtual bool SetSigned(bool) { return false; }
};

class InitialValueKind {
public:
    virtual ~InitialValueKind() = default;
    // A copy of the initial value of the type.
    virtual RealMatrix<double> GetInitialRealDouble() const = 0;
    virtual RealMatrix<std::int32_t> GetInitialRealLong() const = 0;
    virtual ComplexMatrix<double> GetInitialComplexDouble() const = 0;
    virtual ComplexMatrix<std::int32_t> GetInitialComplexLong() const = 0;
    // The initial value of the type becomes the given matrix; rows x cols is the stored size.
    virtual bool SetInitialRealDouble(RealMatrix<double> value, int rows, int cols) = 0;
    virtual bool SetInitialRealLong(RealMatrix<std::int32_t> value, int rows, int cols) = 0;
    virtual bool SetInitialComplexDouble(ComplexMatrix<double> value, int rows, int cols) = 0;
    virtual bool SetInitialComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols) = 0;
};

} // namespace tnw
