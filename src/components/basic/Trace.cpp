/*
 * Reduces a matrix of any supported element type to a single number on the main diagonal. The
 * constructor describes the one-input component; Compute then does the work through element
 * accessors, so one loop serves both real and complex matrices.
 */
#include "components/basic/Trace.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

#include <algorithm>

namespace tnw {

TraceComp::TraceComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    ComponentName = "Trace";
    InstanceName = instanceName;
    ModelName = "Trace";
    LibraryName = "Math";
    Description = std::string("This component will calculates the trace of input matrix A."
                              " The output is the sum of all elements on the main diagonal"
                              " Types allowed:Real, Complex.");
}

template <typename M> M TraceComp::Compute(int, const InWires& in) {
    // The shorter side bounds the diagonal, so a non-square input stays in range: a 2 x 3 matrix
    // gives k = 2 and reads (0,0) and (1,1).
    const int k = std::min(in[0]->Rows, in[0]->Cols);
    M result(1, 1);
    ForElements(*in[0], result, [&](auto read, auto write) {
        // Added in increasing k; 32-bit parts wrap.
        Element<ElementType<M>> sum;
        for (int i = 0; i < k; ++i) {
            const Element<ElementType<M>> e = read(i, i);
            sum.Re = elem::Add(sum.Re, e.Re);
            // The complex types sum the imaginary parts alongside.
            if constexpr (IsComplexMatrix<M>) sum.Im = elem::Add(sum.Im, e.Im);
        }
        write(0, 0, sum);
    });
    return result;
}

template class TypedKind<TraceComp>;

} // namespace tnw
