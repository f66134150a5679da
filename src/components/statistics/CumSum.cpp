#include "components/statistics/CumSum.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Reductions.h"
#include "matrix/ElementOps.h"

#include <algorithm>
#include <vector>

namespace tnw {

CumSumComp::CumSumComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    ComponentName = "CumCumSum";
    InstanceName = instanceName;
    ModelName = "CumCumSum";
    LibraryName = "Math";
    Description =
        "This component computes the cumulative sum of all preveous elements for a vector."
        " That is, column 0 is unchanged, column 1 is the CumSum of column 0 and 1, ect."
        " For a matrix each column is computed cumulatively"
        " Types supported: Real, Complex.";
}

template <typename M> M CumSumComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    // The loop goes row by row, so one running sum serves a row vector and one per column serves
    // a column or a matrix.
    const int runs = ShapeOf(*in[0]) == Shape::Row ? 1 : std::max(in[0]->Cols, 1);
    std::vector<Element<T>> running(static_cast<std::size_t>(runs));
    std::size_t at = 0;
    return ElementLoop<M>(in, [&](const Element<T>& x) {
        Element<T>& s = running[at];
        if (++at == running.size()) at = 0;
        s.Re = elem::Add(s.Re, x.Re);
        if constexpr (IsComplexMatrix<M>) s.Im = elem::Add(s.Im, x.Im);
        return s;
    });
}

template class TypedKind<CumSumComp>;

} // namespace tnw
