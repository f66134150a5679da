#include "components/statistics/CumSum.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Reductions.h"
#include "matrix/ElementOps.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tnw {

CumSumComp::CumSumComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "CumCumSum", "CumCumSum", "Math",
             "This component computes the cumulative sum of all preveous elements for a vector."
             " That is, column 0 is unchanged, column 1 is the CumSum of column 0 and 1, ect."
             " For a matrix each column is computed cumulatively"
             " Types supported: Real, Complex.");
}

namespace {

// Straight over the storage: a complex element's two parts sum apart, so a row of the storage
// is a row of independent parts, and the running sums down the columns take whole rows at once.
template <typename M> void RunningSums(const M& value, bool alongTheRow, M& result) {
    using T = ElementType<M>;
    constexpr std::size_t width = IsComplexMatrix<M> ? 2 : 1;
    const std::size_t rows = result.GetRows();
    const std::size_t parts = width * result.GetColumns();
    const std::size_t stride = width * value.GetColumns();
    const T* in = value.Data();
    T* out = result.Data();
    if (alongTheRow) {
        T sum[width] = {};
        for (std::size_t k = 0; k < parts; ++k)
            out[k] = sum[k % width] = elem::Add(sum[k % width], in[k]);
        return;
    }
    std::vector<T> running(parts);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t k = 0; k < parts; ++k)
            out[i * parts + k] = running[k] = elem::Add(running[k], in[i * stride + k]);
}

} // namespace

template <typename M> M CumSumComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    const bool alongTheRow = ShapeOf(*in[0]) == Shape::Row;
    if (const M* value = QuietValue<M>(in)) {
        M result(in[0]->Rows, in[0]->Cols);
        if (result.HasStorage()) RunningSums(*value, alongTheRow, result);
        return result;
    }
    // Reads that can report, read in the loop's order: row by row, so one running sum serves a
    // row vector and one per column serves a column or a matrix.
    std::vector<Element<T>> running(
        alongTheRow ? 1 : static_cast<std::size_t>(std::max(in[0]->Cols, 1)));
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
