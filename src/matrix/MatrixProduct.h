#pragma once
// Matrix product kernels. Every result element starts at zero and adds its products for
// k = 0, 1, ..., n - 1 in that order, exactly as the plain i-k-j loop does, so results are
// bit-identical to it. The kernels only change which parts are done when: a few result rows
// and a band of columns stay in the first-level cache while a short run of k passes over them.

#include "matrix/ElementOps.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace tnw::detail {

inline constexpr std::ptrdiff_t kProductBandColumns = 256;
inline constexpr std::ptrdiff_t kProductRunOfK = 64;

// The order both products take their tiles in: runs of k, bands of columns, then MR rows at a
// time and the rows left over one by one. Each tile is
// rowBlock(std::integral_constant<std::ptrdiff_t, rows>{}, i0, k0, k1, j0, j1).
template <std::ptrdiff_t MR, typename RowBlock>
void ForEachTile(std::ptrdiff_t m, std::ptrdiff_t n, std::ptrdiff_t q, RowBlock rowBlock) {
    for (std::ptrdiff_t k0 = 0; k0 < n; k0 += kProductRunOfK) {
        const std::ptrdiff_t k1 = std::min(n, k0 + kProductRunOfK);
        for (std::ptrdiff_t j0 = 0; j0 < q; j0 += kProductBandColumns) {
            const std::ptrdiff_t j1 = std::min(q, j0 + kProductBandColumns);
            std::ptrdiff_t i0 = 0;
            for (; i0 + MR <= m; i0 += MR)
                rowBlock(std::integral_constant<std::ptrdiff_t, MR>{}, i0, k0, k1, j0, j1);
            for (; i0 < m; ++i0)
                rowBlock(std::integral_constant<std::ptrdiff_t, 1>{}, i0, k0, k1, j0, j1);
        }
    }
}

// Rows i0 .. i0 + MR - 1 of out, columns j0 .. j1 - 1, add the products for k = k0 .. k1 - 1.
template <std::ptrdiff_t MR, typename T>
void RealRowBlock(const T* l, const T* r, T* out, std::ptrdiff_t n, std::ptrdiff_t q,
                  std::ptrdiff_t i0, std::ptrdiff_t k0, std::ptrdiff_t k1, std::ptrdiff_t j0,
                  std::ptrdiff_t j1) {
    T* o = out + i0 * q;
    for (std::ptrdiff_t k = k0; k < k1; ++k) {
        T a[MR];
        for (std::ptrdiff_t ii = 0; ii < MR; ++ii)
            a[ii] = l[(i0 + ii) * n + k];
        const T* rk = r + k * q;
        for (std::ptrdiff_t j = j0; j < j1; ++j) {
            const T b = rk[j];
            for (std::ptrdiff_t ii = 0; ii < MR; ++ii)
                o[ii * q + j] = elem::Add(o[ii * q + j], elem::Mul(a[ii], b));
        }
    }
}

// out (m x q, zero-filled) := l (m x n) * r (n x q), all row-major.
template <typename T>
void RealProduct(const T* l, const T* r, T* out, std::ptrdiff_t m, std::ptrdiff_t n,
                 std::ptrdiff_t q) {
    ForEachTile<4>(m, n, q, [=](auto rows, auto i0, auto k0, auto k1, auto j0, auto j1) {
        RealRowBlock<decltype(rows)::value>(l, r, out, n, q, i0, k0, k1, j0, j1);
    });
}

// The same for complex elements held as (real, imaginary) pairs: each product is formed as a
// complex number first and then added to the running sum, part by part.
template <std::ptrdiff_t MR, typename T>
void ComplexRowBlock(const T* l, const T* r, T* out, std::ptrdiff_t n, std::ptrdiff_t q,
                     std::ptrdiff_t i0, std::ptrdiff_t k0, std::ptrdiff_t k1, std::ptrdiff_t j0,
                     std::ptrdiff_t j1) {
    T* o = out + 2 * i0 * q;
    for (std::ptrdiff_t k = k0; k < k1; ++k) {
        T ar[MR], ai[MR];
        for (std::ptrdiff_t ii = 0; ii < MR; ++ii) {
            ar[ii] = l[2 * ((i0 + ii) * n + k)];
            ai[ii] = l[2 * ((i0 + ii) * n + k) + 1];
        }
        const T* rk = r + 2 * k * q;
        for (std::ptrdiff_t j = j0; j < j1; ++j) {
            const T yr = rk[2 * j], yi = rk[2 * j + 1];
            for (std::ptrdiff_t ii = 0; ii < MR; ++ii) {
                T pr, pi;
                celem::Mul(ar[ii], ai[ii], yr, yi, pr, pi);
                T* e = o + 2 * (ii * q + j);
                e[0] = elem::Add(e[0], pr);
                e[1] = elem::Add(e[1], pi);
            }
        }
    }
}

template <typename T>
void ComplexProduct(const T* l, const T* r, T* out, std::ptrdiff_t m, std::ptrdiff_t n,
                    std::ptrdiff_t q) {
    ForEachTile<2>(m, n, q, [=](auto rows, auto i0, auto k0, auto k1, auto j0, auto j1) {
        ComplexRowBlock<decltype(rows)::value>(l, r, out, n, q, i0, k0, k1, j0, j1);
    });
}

} // namespace tnw::detail
