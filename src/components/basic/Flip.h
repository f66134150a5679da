#pragma once
// What FlipDown and FlipRight share: the input with its rows or its columns in reverse order.

#include "components/kit/ElementAccess.h"
#include "model/Wire.h"

namespace tnw {

enum class FlipAxis { Rows, Columns };

template <typename M> M Flipped(Wire& in, FlipAxis axis) {
    const int m = in.Rows;
    const int n = in.Cols;
    M result(m, n);
    const M a = in.Get<M>();
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c)
            SetAt(result, r, c,
                  axis == FlipAxis::Rows ? GetAt(a, m - 1 - r, c) : GetAt(a, r, n - 1 - c));
    return result;
}

} // namespace tnw
