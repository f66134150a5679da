#pragma once
// What the matrix editor reaches in a kind beyond the Component slots, each a small interface
// that the kinds implement where it fits them: the width and signedness of integer values
// (Constant, FIR, IIR), a matrix parameter kept apart from the slots (FIR and IIR coefficients,
// a feedback's initial value) with the type it was entered in, and a feedback's initial value in
// each element type. The editor asks the instance for the interface; it never names a kind.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/MatrixKinds.h"

#include <cstdint>
#include <optional>

namespace tnw {

class IntegerWidthKind {
public:
    virtual ~IntegerWidthKind() = default;
    // Width (Bits) and signedness (Signed) of integer values; false when the kind keeps none.
    virtual bool SetBits(int) { return false; }
    virtual bool SetSigned(bool) { return false; }
};

class MatrixParameterKind : public IntegerWidthKind {
public:
    // Size of the stored parameter.
    virtual int GetValueRows() const = 0;
    virtual int GetValueCols() const = 0;
    // The element type the parameter was entered in, for a kind whose own type flags a run
    // sets from its input: the editor shows and chooses this one. None when the instance's own
    // flags are the parameter's type.
    virtual std::optional<TypeFlags> EnteredType() const { return std::nullopt; }
    virtual void SetEnteredType(TypeFlags) {}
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
