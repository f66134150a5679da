/*
 * Reduces the matrix on In1 to its determinant, handed out as a 1 x 1 matrix. Compute is written
 * once over the matrix type M and reached through TypedKind, instantiated at the end.
 */
#include "components/basic/Determinate.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

DeterminateComp::DeterminateComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "Determinant";
    InstanceName = instanceName;
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component calculates the determinate of a matrix."
                              " The output is the scalar result");
}

template <typename M> M DeterminateComp::Compute(int outPin, const InWires& in) {
    const int rows = in[0]->Rows;
    const int cols = in[0]->Cols;
    // Output pins count from 1 here; another number is reported and answered with a fresh matrix
    // of the input's size.
    if (outPin != 1) {
        ReportError("Only one output for Determinate component");
        return M(rows, cols);
    }
    M m(rows, cols);
    AssignElements(m, in[0]->Get<M>());
    Element<ElementType<M>> det;
    // A singular matrix has the determinant 0 in every type (complex 0 + 0i).
    if constexpr (IsComplexMatrix<M>) {
        // The complex Determinant leaves its value in DetRe and DetIm of m; when it returns false,
        // det keeps its initial value.
        if (m.Determinant()) det = {m.DetRe, m.DetIm};
    } else {
        det.Re = m.Determinant();
    }
    M result(1, 1);
    result.SetCheckRange(false);
    SetAt(result, 0, 0, det);
    return result;
}

template class TypedKind<DeterminateComp>;

} // namespace tnw
