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
    ForElements(in, result, [&](auto read, auto write) {
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < n; ++c)
                write(r, c, axis == FlipAxis::Rows ? read(m - 1 - r, c) : read(r, n - 1 - c));
    });
    return result;
}

} // namespace tnw
