#pragma once
// Matrix product kernels. Every result element starts at zero and adds its products for
// k = 0, 1, ..., n - 1 in that order, exactly as the plain i-k-j loop does, so results are
// bit-identical to it. The kernels only change where the running sums live: a tile of MR x NR
// results stays in registers while a run of k passes over it, and goes back to the result
// between runs. The operands are copied first into the order the tile reads them in.

#include "matrix/ElementOps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tnw::detail {

// Below this many multiply-adds the copies cost more than they save.
inline constexpr std::ptrdiff_t kProductPlainWork = 4096;
inline constexpr std::ptrdiff_t kProductRunOfK = 256;   // one copied band of the right operand
inline constexpr std::ptrdiff_t kProductRowBlock = 128; // rows of the left operand copied at once
inline constexpr std::ptrdiff_t kProductColumnBlock = 2048;

// The kernels compute in lanes of a 16-byte vector; 32-bit elements wrap, so they are computed
// unsigned, which has the same bits.
template <typename T> struct ProductLanes {
    using Lane = std::conditional_t<elem::IsLong<T>, std::uint32_t, T>;
    typedef Lane Vector __attribute__((vector_size(16)));
    static constexpr std::ptrdiff_t Count = 16 / sizeof(Lane);
    static_assert(sizeof(Lane) == sizeof(T));
};

// Real elements: each tile is MR rows by NV vectors of columns. The left operand is copied with
// every value repeated across a vector, so that the tile reads it with a plain load.
template <typename T> struct RealProductKernel {
    using Lanes = ProductLanes<T>;
    using Lane = typename Lanes::Lane;
    using Vector = typename Lanes::Vector;
    static constexpr std::ptrdiff_t Parts = 1;
    static constexpr std::ptrdiff_t MR = 4, NV = 2, NR = NV * Lanes::Count;
    static constexpr std::ptrdiff_t LeftPerK = MR * Lanes::Count, RightPerK = NR;

    // Rows i0 .. i0 + rows - 1, runs k0 .. k0 + kc - 1; missing rows are zero.
    static void PackLeft(const T* l, std::ptrdiff_t n, std::ptrdiff_t i0, std::ptrdiff_t rows,
                         std::ptrdiff_t k0, std::ptrdiff_t kc, Lane* dst) {
        for (std::ptrdiff_t k = 0; k < kc; ++k)
            for (std::ptrdiff_t i = 0; i < MR; ++i) {
                const Lane x = i < rows ? static_cast<Lane>(l[(i0 + i) * n + k0 + k]) : Lane(0);
                for (std::ptrdiff_t v = 0; v < Lanes::Count; ++v)
                    *dst++ = x;
            }
    }
    // Columns j0 .. j0 + cols - 1 of rows k0 .. k0 + kc - 1; missing columns are zero.
    static void PackRight(const T* r, std::ptrdiff_t q, std::ptrdiff_t k0, std::ptrdiff_t kc,
                          std::ptrdiff_t j0, std::ptrdiff_t cols, Lane* dst) {
        for (std::ptrdiff_t k = 0; k < kc; ++k) {
            const T* src = r + (k0 + k) * q + j0;
            for (std::ptrdiff_t j = 0; j < NR; ++j)
                *dst++ = j < cols ? static_cast<Lane>(src[j]) : Lane(0);
        }
    }
    // o (MR x NR, rows ldo elements apart) += the products of the copied strips, k in turn.
    static void Tile(const Lane* a, const Lane* b, std::ptrdiff_t kc, T* o, std::ptrdiff_t ldo) {
        Vector sum[MR][NV];
        for (std::ptrdiff_t i = 0; i < MR; ++i)
            for (std::ptrdiff_t v = 0; v < NV; ++v)
                std::memcpy(&sum[i][v], o + i * ldo + v * Lanes::Count, sizeof(Vector));
        for (std::ptrdiff_t k = 0; k < kc; ++k, a += LeftPerK, b += RightPerK) {
            Vector y[NV];
            for (std::ptrdiff_t v = 0; v < NV; ++v)
                std::memcpy(&y[v], b + v * Lanes::Count, sizeof(Vector));
            for (std::ptrdiff_t i = 0; i < MR; ++i) {
                Vector x;
                std::memcpy(&x, a + i * Lanes::Count, sizeof x);
                for (std::ptrdiff_t v = 0; v < NV; ++v)
                    sum[i][v] = sum[i][v] + x * y[v];
            }
        }
        for (std::ptrdiff_t i = 0; i < MR; ++i)
            for (std::ptrdiff_t v = 0; v < NV; ++v)
                std::memcpy(o + i * ldo + v * Lanes::Count, &sum[i][v], sizeof(Vector));
    }
};

// Complex elements held as (real, imaginary) pairs: the tile keeps real and imaginary sums
// apart, and each product is formed as a complex number first and then added part by part.
template <typename T> struct ComplexProductKernel {
    using Lanes = ProductLanes<T>;
    using Lane = typename Lanes::Lane;
    using Vector = typename Lanes::Vector;
    static constexpr std::ptrdiff_t Parts = 2;
    static constexpr std::ptrdiff_t MR = 2, NV = 2, NR = NV * Lanes::Count;
    static constexpr std::ptrdiff_t LeftPerK = 2 * MR * Lanes::Count, RightPerK = 2 * NR;

    // Per k and row: the real part repeated across a vector, then the imaginary part.
    static void PackLeft(const T* l, std::ptrdiff_t n, std::ptrdiff_t i0, std::ptrdiff_t rows,
                         std::ptrdiff_t k0, std::ptrdiff_t kc, Lane* dst) {
        for (std::ptrdiff_t k = 0; k < kc; ++k)
            for (std::ptrdiff_t i = 0; i < MR; ++i)
                for (std::ptrdiff_t part = 0; part < 2; ++part) {
                    const Lane x = i < rows
                                       ? static_cast<Lane>(l[2 * ((i0 + i) * n + k0 + k) + part])
                                       : Lane(0);
                    for (std::ptrdiff_t v = 0; v < Lanes::Count; ++v)
                        *dst++ = x;
                }
    }
    // Per k: the NR real parts, then the NR imaginary parts.
    static void PackRight(const T* r, std::ptrdiff_t q, std::ptrdiff_t k0, std::ptrdiff_t kc,
                          std::ptrdiff_t j0, std::ptrdiff_t cols, Lane* dst) {
        for (std::ptrdiff_t k = 0; k < kc; ++k, dst += 2 * NR) {
            const T* src = r + 2 * ((k0 + k) * q + j0);
            for (std::ptrdiff_t j = 0; j < NR; ++j) {
                dst[j] = j < cols ? static_cast<Lane>(src[2 * j]) : Lane(0);
                dst[NR + j] = j < cols ? static_cast<Lane>(src[2 * j + 1]) : Lane(0);
            }
        }
    }
    static void Tile(const Lane* a, const Lane* b, std::ptrdiff_t kc, T* o, std::ptrdiff_t ldo) {
        Lane parts[2][MR][NR];
        for (std::ptrdiff_t i = 0; i < MR; ++i)
            for (std::ptrdiff_t j = 0; j < NR; ++j)
                for (std::ptrdiff_t part = 0; part < 2; ++part)
                    parts[part][i][j] = static_cast<Lane>(o[2 * (i * ldo + j) + part]);
        Vector re[MR][NV], im[MR][NV];
        std::memcpy(re, parts[0], sizeof re);
        std::memcpy(im, parts[1], sizeof im);
        for (std::ptrdiff_t k = 0; k < kc; ++k, a += LeftPerK, b += RightPerK) {
            Vector yr[NV], yi[NV];
            for (std::ptrdiff_t v = 0; v < NV; ++v) {
                std::memcpy(&yr[v], b + v * Lanes::Count, sizeof(Vector));
                std::memcpy(&yi[v], b + NR + v * Lanes::Count, sizeof(Vector));
            }
            for (std::ptrdiff_t i = 0; i < MR; ++i) {
                Vector xr, xi;
                std::memcpy(&xr, a + 2 * i * Lanes::Count, sizeof xr);
                std::memcpy(&xi, a + (2 * i + 1) * Lanes::Count, sizeof xi);
                for (std::ptrdiff_t v = 0; v < NV; ++v) {
                    const Vector pr = xr * yr[v] - xi * yi[v];
                    const Vector pi = xr * yi[v] + xi * yr[v];
                    re[i][v] = re[i][v] + pr;
                    im[i][v] = im[i][v] + pi;
                }
            }
        }
        std::memcpy(parts[0], re, sizeof re);
        std::memcpy(parts[1], im, sizeof im);
        for (std::ptrdiff_t i = 0; i < MR; ++i)
            for (std::ptrdiff_t j = 0; j < NR; ++j)
                for (std::ptrdiff_t part = 0; part < 2; ++part)
                    o[2 * (i * ldo + j) + part] = static_cast<T>(parts[part][i][j]);
    }
};

// out (m x q, zero-filled) += l (m x n) * r (n x q), all row-major with Kernel::Parts values
// per element. Runs of k go in increasing order, so each running sum sees its terms in turn.
template <typename Kernel, typename T>
void BlockedProduct(const T* l, const T* r, T* out, std::ptrdiff_t m, std::ptrdiff_t n,
                    std::ptrdiff_t q) {
    using Lane = typename Kernel::Lane;
    constexpr std::ptrdiff_t MR = Kernel::MR, NR = Kernel::NR, P = Kernel::Parts;
    const std::ptrdiff_t runMax = std::min(n, kProductRunOfK);
    const std::ptrdiff_t rowsMax = std::min((m + MR - 1) / MR, kProductRowBlock / MR);
    const std::ptrdiff_t stripsMax = std::min((q + NR - 1) / NR, kProductColumnBlock / NR);
    std::vector<Lane> copies(runMax * (rowsMax * Kernel::LeftPerK + stripsMax * Kernel::RightPerK));
    Lane* const left = copies.data();
    Lane* const right = left + runMax * rowsMax * Kernel::LeftPerK;
    for (std::ptrdiff_t jc = 0; jc < q; jc += kProductColumnBlock) {
        const std::ptrdiff_t nc = std::min(kProductColumnBlock, q - jc);
        for (std::ptrdiff_t pc = 0; pc < n; pc += kProductRunOfK) {
            const std::ptrdiff_t kc = std::min(kProductRunOfK, n - pc);
            for (std::ptrdiff_t jr = 0; jr < nc; jr += NR)
                Kernel::PackRight(r, q, pc, kc, jc + jr, std::min(NR, nc - jr),
                                  right + jr / NR * kc * Kernel::RightPerK);
            for (std::ptrdiff_t ic = 0; ic < m; ic += kProductRowBlock) {
                const std::ptrdiff_t mc = std::min(kProductRowBlock, m - ic);
                for (std::ptrdiff_t ir = 0; ir < mc; ir += MR)
                    Kernel::PackLeft(l, n, ic + ir, std::min(MR, mc - ir), pc, kc,
                                     left + ir / MR * kc * Kernel::LeftPerK);
                for (std::ptrdiff_t jr = 0; jr < nc; jr += NR) {
                    const std::ptrdiff_t cols = std::min(NR, nc - jr);
                    const Lane* b = right + jr / NR * kc * Kernel::RightPerK;
                    for (std::ptrdiff_t ir = 0; ir < mc; ir += MR) {
                        const std::ptrdiff_t rows = std::min(MR, mc - ir);
                        const Lane* a = left + ir / MR * kc * Kernel::LeftPerK;
                        T* o = out + P * ((ic + ir) * q + jc + jr);
                        if (rows == MR && cols == NR) {
                            Kernel::Tile(a, b, kc, o, q);
                            continue;
                        }
                        // A tile at the edge runs on a full-size copy of its part of out.
                        T edge[MR * NR * P] = {};
                        for (std::ptrdiff_t i = 0; i < rows; ++i)
                            std::copy_n(o + P * i * q, P * cols, edge + P * i * NR);
                        Kernel::Tile(a, b, kc, edge, NR);
                        for (std::ptrdiff_t i = 0; i < rows; ++i)
                            std::copy_n(edge + P * i * NR, P * cols, o + P * i * q);
                    }
                }
            }
        }
    }
}

// out (m x q, zero-filled) := l (m x n) * r (n x q), all row-major.
template <typename T>
void RealProduct(const T* l, const T* r, T* out, std::ptrdiff_t m, std::ptrdiff_t n,
                 std::ptrdiff_t q) {
    if (m * n * q >= kProductPlainWork) {
        BlockedProduct<RealProductKernel<T>>(l, r, out, m, n, q);
        return;
    }
    for (std::ptrdiff_t i = 0; i < m; ++i)
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            const T x = l[i * n + k];
            const T* rk = r + k * q;
            T* o = out + i * q;
            for (std::ptrdiff_t j = 0; j < q; ++j)
                o[j] = elem::Add(o[j], elem::Mul(x, rk[j]));
        }
}

// The same for complex elements held as (real, imaginary) pairs.
template <typename T>
void ComplexProduct(const T* l, const T* r, T* out, std::ptrdiff_t m, std::ptrdiff_t n,
                    std::ptrdiff_t q) {
    if (m * n * q >= kProductPlainWork) {
        BlockedProduct<ComplexProductKernel<T>>(l, r, out, m, n, q);
        return;
    }
    for (std::ptrdiff_t i = 0; i < m; ++i)
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            const T xr = l[2 * (i * n + k)], xi = l[2 * (i * n + k) + 1];
            const T* rk = r + 2 * k * q;
            T* o = out + 2 * i * q;
            for (std::ptrdiff_t j = 0; j < q; ++j) {
                T pr, pi;
                celem::Mul(xr, xi, rk[2 * j], rk[2 * j + 1], pr, pi);
                o[2 * j] = elem::Add(o[2 * j], pr);
                o[2 * j + 1] = elem::Add(o[2 * j + 1], pi);
            }
        }
}

} // namespace tnw::detail
