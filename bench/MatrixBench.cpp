// Matrix arithmetic and text files against plain loops over std::vector<double> doing the same
// work in the same run. The operators read both operands in place, as the reference loops do.

#include "BenchSupport.h"
#include "matrix/ComplexMatrix.h"
#include "matrix/MatrixTextFile.h"
#include "matrix/RealMatrix.h"

#include <Eigen/Core>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tnw;
using namespace tnw::bench;

namespace {

using bench::Fastest;
using bench::RandomValues;

// The C library adapts its large-block strategy to the largest block freed so far, so the first
// benchmarks of a size would run in another heap state than later ones. One large block freed
// up front puts every benchmark, ours and the reference loops alike, in the same state.
const bool kHeapSettled = [] {
    // 16 << 20 is 16 MiB, above the 8,000,000 bytes of a 1000 x 1000 real matrix and the 8 MiB
    // work area of the complex inverse at n = 512.
    void* block = ::operator new(16 << 20);
    // Letting the pointer escape keeps the compiler from dropping the new and delete as a pair
    // without effect.
    benchmark::DoNotOptimize(block);
    ::operator delete(block);
    return true;
}();

// Takes the count and seed that the real reference loops pass to RandomValues, so both sides of a
// comparison ask for the same operands.
RealMatrix<double> RandomReal(std::int64_t n, unsigned seed) {
    RealMatrix<double> m(n, n);
    const auto v = RandomValues(static_cast<std::size_t>(n * n), seed);
    std::copy(v.begin(), v.end(), m.Data());
    return m;
}

// Fills 2 * n * n doubles through Data(), so it relies on each element being stored as real part,
// then imaginary part. For n = 64 that is 8192 doubles.
ComplexMatrix<double> RandomComplex(std::int64_t n, unsigned seed) {
    ComplexMatrix<double> m(n, n);
    const auto v = RandomValues(static_cast<std::size_t>(2 * n * n), seed);
    std::copy(v.begin(), v.end(), m.Data());
    return m;
}

// The "min" statistic is taken over the repetitions of a benchmark, so it appears only when a run
// has more than one repetition.
void SizeArgs(benchmark::internal::Benchmark* b) {
    b->Arg(64)
        ->Arg(256)
        ->Arg(512)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", Fastest);
}

const auto FileArgs = MillisecondArgs;

// ---- + ----

void BM_RealAdd(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    auto a = RandomReal(n, 1), b = RandomReal(n, 2);
    for (auto _ : state) {
        // The sum is a new matrix in each pass, so its allocation and release are part of the
        // measured time.
        auto c = a + b;
        benchmark::DoNotOptimize(c.Data());
    }
}
BENCHMARK(BM_RealAdd)->Apply(SizeArgs);

void BM_RealAddReference(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0) * state.range(0));
    const auto a = RandomValues(count, 1), b = RandomValues(count, 2);
    for (auto _ : state) {
        // Made inside the loop to match the new matrix the operator returns. The vector also
        // zero-fills itself, and that is timed too.
        std::vector<double> out(count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = a[i] + b[i];
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RealAddReference)->Apply(SizeArgs);

void BM_ComplexAdd(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    auto a = RandomComplex(n, 1), b = RandomComplex(n, 2);
    for (auto _ : state) {
        auto c = a + b;
        benchmark::DoNotOptimize(c.Data());
    }
}
BENCHMARK(BM_ComplexAdd)->Apply(SizeArgs);

void BM_ComplexAddReference(benchmark::State& state) {
    // Complex addition works on each part separately, so one flat loop over twice as many doubles
    // does the whole job.
    const std::size_t count = static_cast<std::size_t>(2 * state.range(0) * state.range(0));
    const auto a = RandomValues(count, 1), b = RandomValues(count, 2);
    for (auto _ : state) {
        std::vector<double> out(count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = a[i] + b[i];
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComplexAddReference)->Apply(SizeArgs);

// ---- * ----

// The plain i-k-j product over contiguous rows; every element sums k = 0, 1, ... in turn.
void ReferenceProduct(const std::vector<double>& a, const std::vector<double>& b,
                      std::vector<double>& out, std::size_t n) {
    // out must arrive zeroed, because the rows are accumulated in place. With n = 2, row 0 becomes
    // a00 times row 0 of b, then adds a01 times row 1 of b.
    for (std::size_t i = 0; i < n; ++i) {
        double* row = out.data() + i * n;
        for (std::size_t k = 0; k < n; ++k) {
            const double x = a[i * n + k];
            const double* brow = b.data() + k * n;
            for (std::size_t j = 0; j < n; ++j)
                row[j] = row[j] + x * brow[j];
        }
    }
}

void BM_RealMultiply(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    auto a = RandomReal(n, 1), b = RandomReal(n, 2);
    // The product must match the reference bit for bit.
    {
        // This check stands before the timed loop, so its cost isn't measured. Floating-point sums
        // depend on their order, so equality holds only while the operator adds its terms as
        // ReferenceProduct does.
        const auto c = a * b;
        const std::size_t count = static_cast<std::size_t>(n * n);
        std::vector<double> va(a.Data(), a.Data() + count), vb(b.Data(), b.Data() + count);
        std::vector<double> ref(count);
        ReferenceProduct(va, vb, ref, static_cast<std::size_t>(n));
        // An error set before the loop keeps the loop from running, so a differing product yields
        // an error and no timing.
        if (!std::equal(ref.begin(), ref.end(), c.Data())) state.SkipWithError("not bit-identical");
    }
    for (auto _ : state) {
        auto c = a * b;
        benchmark::DoNotOptimize(c.Data());
    }
}
BENCHMARK(BM_RealMultiply)->Apply(SizeArgs);

void BM_RealMultiplyReference(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const auto a = RandomValues(n * n, 1), b = RandomValues(n * n, 2);
    for (auto _ : state) {
        // The zeros the vector starts with are needed by ReferenceProduct, which adds into out.
        std::vector<double> out(n * n);
        ReferenceProduct(a, b, out, n);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RealMultiplyReference)->Apply(SizeArgs);

// Eigen's product on the same row-major operands, into a new matrix as the operator returns one.
void BM_RealMultiplyEigen(benchmark::State& state) {
    using Rows = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    const std::int64_t n = state.range(0);
    const auto va = RandomValues(static_cast<std::size_t>(n * n), 1);
    const auto vb = RandomValues(static_cast<std::size_t>(n * n), 2);
    // The maps only view va and vb. Assigning them to Rows copies the values into matrices owned
    // by Eigen, before timing starts.
    const Rows a = Eigen::Map<const Rows>(va.data(), n, n),
               b = Eigen::Map<const Rows>(vb.data(), n, n);
    for (auto _ : state) {
        // The type is spelled out on purpose: with auto, c would be an unevaluated product
        // expression and the loop would not multiply anything.
        Rows c = a * b;
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_RealMultiplyEigen)->Apply(SizeArgs);

void BM_ComplexMultiply(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    auto a = RandomComplex(n, 1), b = RandomComplex(n, 2);
    for (auto _ : state) {
        auto c = a * b;
        benchmark::DoNotOptimize(c.Data());
    }
}
BENCHMARK(BM_ComplexMultiply)->Apply(SizeArgs);

void BM_ComplexMultiplyReference(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const auto a = RandomValues(2 * n * n, 1), b = RandomValues(2 * n * n, 2);
    for (auto _ : state) {
        std::vector<double> out(2 * n * n);
        for (std::size_t i = 0; i < n; ++i) {
            // Offsets count doubles, two per element, hence the factor 2 on every row and column
            // index.
            double* row = out.data() + 2 * i * n;
            for (std::size_t k = 0; k < n; ++k) {
                // With n = 64, element (1, 2) of a has its real part at 2 * (64 + 2) = 132 and its
                // imaginary part at 133.
                const double xr = a[2 * (i * n + k)], xi = a[2 * (i * n + k) + 1];
                const double* brow = b.data() + 2 * k * n;
                for (std::size_t j = 0; j < n; ++j) {
                    const double yr = brow[2 * j], yi = brow[2 * j + 1];
                    // Real and imaginary parts of x * y, added to the running sum: (1 + 2i)(3 +
                    // 4i) adds 3 - 8 = -5 here and 4 + 6 = 10 on the next line.
                    row[2 * j] += xr * yr - xi * yi;
                    row[2 * j + 1] += xr * yi + xi * yr;
                }
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComplexMultiplyReference)->Apply(SizeArgs);

// ---- Inverse ----

void BM_RealInverse(benchmark::State& state) {
    auto a = RandomReal(state.range(0), 3);
    for (auto _ : state) {
        auto inv = a.Inverse();
        benchmark::DoNotOptimize(inv.Data());
    }
}
BENCHMARK(BM_RealInverse)->Apply(SizeArgs);

// Gauss-Jordan with partial pivoting on an n x 2n augmented matrix, the same steps.
void ReferenceInverse(const std::vector<double>& a, std::vector<double>& inv, std::size_t n) {
    // Each row of w holds a row of a on the left and a row of the identity on the right, so a row
    // is 2n wide.
    const std::size_t cols = 2 * n;
    std::vector<double> w(n * cols);
    for (std::size_t r = 0; r < n; ++r) {
        std::copy_n(a.data() + r * n, n, w.data() + r * cols);
        // w starts as zeros, so only the ones of the identity need writing. With n = 2, row 1 gets
        // its one at index 4 + 2 + 1 = 7.
        w[r * cols + n + r] = 1;
    }
    // Forward elimination stops before the last row, which has no rows below it and is only scaled
    // afterwards.
    for (std::size_t s = 0; s + 1 < n; ++s) {
        // Picks the row with the largest magnitude in column s, from row s downwards. On a tie the
        // upper row stays, as the comparison is strict.
        std::size_t p = s;
        for (std::size_t r = s + 1; r < n; ++r)
            if (std::fabs(w[r * cols + s]) > std::fabs(w[p * cols + s])) p = r;
        // A pivot this small ends the call with inv untouched, so the caller keeps the values it
        // put there.
        if (std::fabs(w[p * cols + s]) < 1e-6) return;
        // The swap starts at column s because entries further left are not read again.
        if (p != s)
            std::swap_ranges(w.data() + s * cols + s, w.data() + s * cols + cols,
                             w.data() + p * cols + s);
        // Column s is never rewritten: the pivot counts as one from here on and the cells below it
        // as zero, so the loops start at s + 1.
        const double pivot = w[s * cols + s];
        for (std::size_t c = s + 1; c < cols; ++c)
            w[s * cols + c] /= pivot;
        for (std::size_t r = s + 1; r < n; ++r) {
            // With pivot row (2, 4) scaled to 2 in its second column, a lower row (3, 10) becomes
            // 10 - 3 * 2 = 4 there.
            const double f = w[r * cols + s];
            for (std::size_t c = s + 1; c < cols; ++c)
                w[r * cols + c] -= f * w[s * cols + c];
        }
    }
    const double last = w[(n - 1) * cols + n - 1];
    for (std::size_t c = n; c < cols; ++c)
        w[(n - 1) * cols + c] /= last;
    // The test reads s before the decrement, so the body sees n - 2 down to 0 without the unsigned
    // index wrapping inside it. Going upwards matters: row s subtracts rows below it that are
    // already finished.
    for (std::size_t s = n - 1; s-- > 0;)
        for (std::size_t r = s + 1; r < n; ++r) {
            // The factor comes from the left half, which stays unchanged here because the updates
            // begin at column n.
            const double f = w[s * cols + r];
            for (std::size_t c = n; c < cols; ++c)
                w[s * cols + c] -= f * w[r * cols + c];
        }
    for (std::size_t r = 0; r < n; ++r)
        std::copy_n(w.data() + r * cols + n, n, inv.data() + r * n);
}

void BM_RealInverseReference(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const auto a = RandomValues(n * n, 3);
    for (auto _ : state) {
        std::vector<double> inv(n * n);
        ReferenceInverse(a, inv, n);
        benchmark::DoNotOptimize(inv.data());
    }
}
BENCHMARK(BM_RealInverseReference)->Apply(SizeArgs);

void BM_ComplexInverse(benchmark::State& state) {
    auto a = RandomComplex(state.range(0), 3);
    for (auto _ : state) {
        auto inv = a.Inverse();
        benchmark::DoNotOptimize(inv.Data());
    }
}
BENCHMARK(BM_ComplexInverse)->Apply(SizeArgs);

// The same elimination as ReferenceInverse on interleaved pairs. Columns are counted in complex
// elements and stride in doubles: n = 64 gives cols = 128 and stride = 256.
void ReferenceComplexInverse(const std::vector<double>& a, std::vector<double>& inv,
                             std::size_t n) {
    const std::size_t cols = 2 * n, stride = 2 * cols;
    std::vector<double> w(n * stride);
    for (std::size_t r = 0; r < n; ++r) {
        std::copy_n(a.data() + 2 * r * n, 2 * n, w.data() + r * stride);
        // Sets the real part of the diagonal one; its imaginary part is already zero.
        w[r * stride + 2 * (n + r)] = 1;
    }
    const auto mod = [&](std::size_t r, std::size_t c) {
        const double x = w[r * stride + 2 * c], y = w[r * stride + 2 * c + 1];
        return std::sqrt(x * x + y * y);
    };
    // Divides e in place by g + hi, multiplying by the conjugate. For (-5 + 10i) / (1 + 2i), d is
    // 5, re is (-5 + 20) / 5 = 3 and im is (10 + 10) / 5 = 4. Both are computed before either is
    // stored, since im needs the old e[0].
    const auto divide = [&](double* e, double g, double h) {
        const double d = g * g + h * h;
        const double re = (e[0] * g + e[1] * h) / d, im = (e[1] * g - e[0] * h) / d;
        e[0] = re;
        e[1] = im;
    };
    // Subtracts the complex product of the factor and y from dst.
    const auto mulSub = [](double* dst, double fr, double fi, const double* y) {
        const double pr = fr * y[0] - fi * y[1], pi = fr * y[1] + fi * y[0];
        dst[0] -= pr;
        dst[1] -= pi;
    };
    for (std::size_t s = 0; s + 1 < n; ++s) {
        std::size_t p = s;
        for (std::size_t r = s + 1; r < n; ++r)
            if (mod(r, s) > mod(p, s)) p = r;
        // As in the real version, a pivot of too small a modulus leaves inv as the caller passed
        // it.
        if (mod(p, s) < 1e-6) return;
        if (p != s)
            std::swap_ranges(w.data() + s * stride + 2 * s, w.data() + s * stride + stride,
                             w.data() + p * stride + 2 * s);
        // The pivot is copied out because divide takes its parts by value for the whole row; its
        // own cell is left as it is.
        const double g = w[s * stride + 2 * s], h = w[s * stride + 2 * s + 1];
        for (std::size_t c = s + 1; c < cols; ++c)
            divide(w.data() + s * stride + 2 * c, g, h);
        for (std::size_t r = s + 1; r < n; ++r) {
            const double fr = w[r * stride + 2 * s], fi = w[r * stride + 2 * s + 1];
            for (std::size_t c = s + 1; c < cols; ++c)
                mulSub(w.data() + r * stride + 2 * c, fr, fi, w.data() + s * stride + 2 * c);
        }
    }
    const double g = w[(n - 1) * stride + 2 * (n - 1)], h = w[(n - 1) * stride + 2 * (n - 1) + 1];
    for (std::size_t c = n; c < cols; ++c)
        divide(w.data() + (n - 1) * stride + 2 * c, g, h);
    // Back substitution from row n - 2 up to row 0, changing only the right half, where the
    // inverse takes shape.
    for (std::size_t s = n - 1; s-- > 0;)
        for (std::size_t r = s + 1; r < n; ++r) {
            const double fr = w[s * stride + 2 * r], fi = w[s * stride + 2 * r + 1];
            for (std::size_t c = n; c < cols; ++c)
                mulSub(w.data() + s * stride + 2 * c, fr, fi, w.data() + r * stride + 2 * c);
        }
    for (std::size_t r = 0; r < n; ++r)
        std::copy_n(w.data() + r * stride + 2 * n, 2 * n, inv.data() + 2 * r * n);
}

void BM_ComplexInverseReference(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const auto a = RandomValues(2 * n * n, 3);
    for (auto _ : state) {
        std::vector<double> inv(2 * n * n);
        ReferenceComplexInverse(a, inv, n);
        benchmark::DoNotOptimize(inv.data());
    }
}
BENCHMARK(BM_ComplexInverseReference)->Apply(SizeArgs);

// ---- Text files, 1000 x 1000 real doubles ----

constexpr std::int64_t kFileSize = 1000;

// The process id keeps simultaneous runs apart, and the name keeps the benchmarks of one run
// apart.
std::filesystem::path BenchFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("tnw_bench_" + std::to_string(getpid()) + "_" + name + ".dat");
}

void BM_TextWrite(benchmark::State& state) {
    const auto m = RandomReal(kFileSize, 4);
    const auto path = BenchFile("write");
    for (auto _ : state) {
        // Opening truncates the file, so every pass writes it from the start. The stream closes at
        // the end of the pass, inside the measured time.
        std::ofstream out(path, std::ios::binary);
        MatrixTextFile file;
        benchmark::DoNotOptimize(file.WriteRealDouble(out, m));
    }
    // Each pass writes the whole file once, so passes times file size is the total. The size has
    // to be read before the file is removed.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_TextWrite)->Apply(FileArgs);

// Shortest round-trip text per element, TAB after each, CR LF and flush after each row.
void BM_TextWriteReference(benchmark::State& state) {
    const auto v = RandomValues(kFileSize * kFileSize, 4);
    const auto path = BenchFile("write_ref");
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary);
        std::string line;
        // The shortest text of a double takes at most 24 characters, so 32 bytes suffice and the
        // error code of to_chars needs no test.
        char buffer[32];
        for (std::int64_t r = 0; r < kFileSize; ++r) {
            line.clear();
            for (std::int64_t c = 0; c < kFileSize; ++c) {
                auto res = std::to_chars(buffer, buffer + sizeof buffer, v[r * kFileSize + c]);
                // to_chars writes no terminating null, so the end of the text is taken from
                // res.ptr.
                line.append(buffer, res.ptr);
                line += '\t';
            }
            line += "\r\n";
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.flush();
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_TextWriteReference)->Apply(FileArgs);

void BM_TextRead(benchmark::State& state) {
    const auto path = BenchFile("read");
    {
        // The block closes the stream before the first read, so the file is complete. Writing it
        // is not timed.
        std::ofstream out(path, std::ios::binary);
        MatrixTextFile().WriteRealDouble(out, RandomReal(kFileSize, 5));
    }
    for (auto _ : state) {
        MatrixTextFile file;
        // The size scan goes by path and comes before ReadRealDouble, which is given only the
        // stream. Both are timed, as the reference also finds its size inside the loop.
        file.ScanSize(path);
        std::ifstream in(path, std::ios::binary);
        auto m = file.ReadRealDouble(in);
        benchmark::DoNotOptimize(m.Data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_TextRead)->Apply(FileArgs);

// Whole file into memory, strtod per element, size from the first line and the line count.
void BM_TextReadReference(benchmark::State& state) {
    const auto path = BenchFile("read_ref");
    {
        std::ofstream out(path, std::ios::binary);
        MatrixTextFile().WriteRealDouble(out, RandomReal(kFileSize, 5));
    }
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A TAB follows every value, the last of a row included, so the TABs of the first line
        // equal the columns: "1 TAB 2 TAB CR LF" gives 2.
        const std::size_t cols = static_cast<std::size_t>(
            std::count(text.begin(), text.begin() + text.find('\n'), '\t'));
        const std::size_t rows =
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        std::vector<double> values(rows * cols);
        const char* p = text.c_str();
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < cols; ++c) {
                char* end = nullptr;
                values[r * cols + c] = std::strtod(p, &end);
                // strtod stops at the TAB behind the number; one step further is the start of the
                // next value, or the CR after the last one.
                p = end + 1;
            }
            // Skips the CR LF. After the last row p rests on the string's terminating null, and
            // the loop ends without reading on.
            p = std::strchr(p, '\n') + 1;
        }
        benchmark::DoNotOptimize(values.data());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_TextReadReference)->Apply(FileArgs);

} // namespace
