/*
 * Checks the text form of matrices in both directions: the exact bytes written, the values read
 * back, and the size found by scanning a file. Written and ReadBack pick the member function that
 * fits the matrix type at compile time, so one round-trip check serves four matrix types. Reading
 * needs the row and column counts set beforehand, either by the test or from an earlier ScanSize.
 * Malformed elements end in a ConversionError, while a size that is not positive is reported
 * through the reporter that RecordingReporter listens to.
 */
#include "matrix/MatrixTextFile.h"
#include "matrix/MatrixTestUtil.h"
#include "support/RecordingReporter.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace tnw;
using namespace tnw::test;

namespace {

namespace fs = std::filesystem;
using C = std::complex<double>;
using L = std::complex<Long>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Long kMin = std::numeric_limits<Long>::min();

// A file in a per-process scratch folder, removed with the object.
class TempFile {
public:
    // The process id in the folder name keeps test programs running side by side apart, and the
    // atomic counter keeps files within one process apart.
    explicit TempFile(const std::string& bytes) {
        static std::atomic<int> counter{0};
        const fs::path dir = fs::temp_directory_path() / ("tnw_matrix_" + std::to_string(getpid()));
        fs::create_directories(dir);
        path_ = dir / ("m" + std::to_string(counter++) + ".dat");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test opens it. Binary mode keeps \r\n and \n as given.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
        // Removing a folder that still holds files fails, and the error code overload turns that
        // into an ignored result instead of an exception from a destructor. The last TempFile
        // alive takes the folder with it.
        fs::remove(path_.parent_path(), ignored); // only once it is empty
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Values compared bit for bit, so that nan and -0 count too.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}
// The step through 32 bits stops sign extension: -1 becomes 0xFFFFFFFF, not sixty-four one bits.
std::uint64_t Bits(Long v) {
    return static_cast<std::uint32_t>(v);
}
template <typename T> std::pair<std::uint64_t, std::uint64_t> Bits(std::complex<T> v) {
    return {Bits(v.real()), Bits(v.imag())};
}

// The type tests are resolved at compile time, so just one write call is compiled for each M. For
// a type outside these four, ok stays false and the expectation fails.
template <typename M> std::string Written(const M& m) {
    MatrixTextFile file;
    std::ostringstream out(std::ios::binary);
    bool ok = false;
    if constexpr (std::is_same_v<M, RealMatrix<double>>) ok = file.WriteRealDouble(out, m);
    if constexpr (std::is_same_v<M, RealMatrix<Long>>) ok = file.WriteRealLong(out, m);
    if constexpr (std::is_same_v<M, ComplexMatrix<double>>) ok = file.WriteComplexDouble(out, m);
    if constexpr (std::is_same_v<M, ComplexMatrix<Long>>) ok = file.WriteComplexLong(out, m);
    EXPECT_TRUE(ok);
    return out.str();
}

// Rows and columns must be set before the read, since the reader takes the size from them and not
// from the text. A cols value below the real width reads the leading columns only.
template <typename M> M ReadBack(const std::string& text, std::int32_t rows, std::int32_t cols) {
    MatrixTextFile file;
    file.SetRows(rows);
    file.SetCols(cols);
    std::istringstream in(text, std::ios::binary);
    if constexpr (std::is_same_v<M, RealMatrix<double>>) return file.ReadRealDouble(in);
    if constexpr (std::is_same_v<M, RealMatrix<Long>>) return file.ReadRealLong(in);
    if constexpr (std::is_same_v<M, ComplexMatrix<double>>) return file.ReadComplexDouble(in);
    if constexpr (std::is_same_v<M, ComplexMatrix<Long>>) return file.ReadComplexLong(in);
}

TEST(MatrixTextFileWrite, BytesAreExact) {
    // A TAB follows each element, the last one in a row included, and each row ends in \r\n. The
    // scan tests count on that final TAB.
    EXPECT_EQ(Written(MakeReal<Long>({{1, -2}, {30, 4}})), "1\t-2\t\r\n30\t4\t\r\n");
    EXPECT_EQ(Written(MakeReal<Long>({{kMin, 2147483647}})), "-2147483648\t2147483647\t\r\n");
    EXPECT_EQ(Written(MakeReal<double>({{0.1}})), "0.1\t\r\n");
    // Short values keep their short form, and the exponent form starts below 0.0001: that value
    // stays fixed while 0.00001 becomes 1e-05.
    EXPECT_EQ(Written(MakeReal<double>({{1, 0.5, -2.25, 3.14159, 0.0001, 1e-05, 123456}})),
              "1\t0.5\t-2.25\t3.14159\t0.0001\t1e-05\t123456\t\r\n");
    // More than six digits when six would not read back.
    EXPECT_EQ(Written(MakeReal<double>({{1234567.8, 1.0 / 3}})),
              "1234567.8\t0.3333333333333333\t\r\n");
    EXPECT_EQ(Written(MakeReal<double>({{std::nan(""), kInf, -kInf}})), "nan\tinf\t-inf\t\r\n");
    // The sign of the imaginary part stands before the 'i' and its magnitude after it, so (1.5,
    // -2.25) becomes 1.5-i2.25. A negative zero is written as +i0, so its sign does not survive in
    // the imaginary part.
    EXPECT_EQ(Written(MakeComplex<double>(
                  {{C(1.5, -2.25), C(2, 0), C(3, -0.25)}, {C(-1, 0), C(0, -1), C(0, -0.0)}})),
              "1.5-i2.25\t2+i0\t3-i0.25\t\r\n-1+i0\t0-i1\t0+i0\t\r\n");
    // The magnitude of kMin is 2147483648, one more than Long can hold, so the digits after the
    // 'i' cannot come from negating the value in its own type.
    EXPECT_EQ(Written(MakeComplex<Long>({{L(7, kMin), L(-3, 4)}})), "7-i2147483648\t-3+i4\t\r\n");
    EXPECT_EQ(Written(MakeComplex<double>({{C(-kInf, -kInf), C(std::nan(""), kInf)}})),
              "-inf-iinf\tnan+iinf\t\r\n");
}

TEST(MatrixTextFileWrite, IgnoresTheStreamLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::ostringstream out(std::ios::binary);
    // The locale owns the facet made with new and deletes it with its last copy. With this facet
    // in force, plain stream output would give 0,5 for the first element.
    out.imbue(std::locale(std::locale::classic(), new Comma));
    MatrixTextFile file;
    EXPECT_TRUE(file.WriteRealDouble(out, MakeReal<double>({{0.5, 1234.25}})));
    EXPECT_EQ(out.str(), "0.5\t1234.25\t\r\n");
}

TEST(MatrixTextFileWrite, FailingStreamGivesFalse) {
    MatrixTextFile file;
    // A stream without a buffer starts with its bad bit set, and the ofstream below was never
    // opened, so both fail without touching the disk.
    std::ostream noBuffer(nullptr);
    EXPECT_FALSE(file.WriteRealLong(noBuffer, MakeReal<Long>({{1}})));
    std::ofstream closed;
    EXPECT_FALSE(file.WriteComplexDouble(closed, MakeComplex<double>({{C(1, 1)}})));
}

TEST(MatrixTextFileRoundTrip, EveryTypeThroughAFile) {
    // The doubles include the smallest subnormal, a value that needs 17 digits, and -0.0, each of
    // which a rounded or shortened text would change.
    auto rd = MakeReal<double>({{1.2345678e+06, -0.1, 1e-300, 5e-324},
                                {std::nan(""), kInf, -kInf, 0.30000000000000004},
                                {-0.0, 1e22, 2.5, -7}});
    auto rl = MakeReal<Long>({{kMin, -1, 0, 2147483647}, {1, 2, 3, 4}, {-5, -6, -7, -8}});
    // No imaginary part here is -0.0, because its sign is dropped on writing and the bit
    // comparison would then fail.
    auto cd = MakeComplex<double>({{C(1.5, -2.25), C(-kInf, kInf), C(0.1, -0.1), C(1e-7, 3)},
                                   {C(2, 0), C(-2, -0.5), C(1e100, -1e-100), C(-1, -1)},
                                   {C(kInf, -kInf), C(0, 0), C(-3, 4), C(123456.789, 2)}});
    auto cl = MakeComplex<Long>({{L(7, kMin), L(kMin, kMin), L(0, 0), L(-1, 1)},
                                 {L(2147483647, -2147483647), L(5, -5), L(9, 9), L(0, -1)},
                                 {L(1, 2), L(3, 4), L(-5, 6), L(7, -8)}});
    // The ASSERT macros return from this lambda alone, so a failure in one matrix still lets the
    // later ones be checked.
    const auto check = [](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        TempFile f(Written(m));
        MatrixTextFile scan;
        ASSERT_TRUE(scan.ScanSize(f.path()));
        EXPECT_EQ(scan.GetRows(), 3);
        EXPECT_EQ(scan.GetCols(), 4);
        // The scanned size feeds the read, so this covers the path a caller takes: ScanSize first,
        // then SetRows and SetCols, then the read.
        const M back = ReadBack<M>(ReadAll(f.path()), scan.GetRows(), scan.GetCols());
        const auto expected = ToGrid(m), actual = ToGrid(back);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r)
            for (std::size_t c = 0; c < expected[r].size(); ++c) {
                // Comparing bits lets nan match itself, which == would refuse, and tells -0.0 from
                // 0.0, which == would not.
                EXPECT_EQ(Bits(actual[r][c]), Bits(expected[r][c])) << r << "," << c;
            }
    };
    RecordingReporter rec;
    check(rd);
    check(rl);
    check(cd);
    check(cl);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MatrixTextFileRead, LineEndsLengthsAndLastLines) {
    RecordingReporter rec;
    // Bare \n works like \r\n. The next two texts show that the last row may lack its line end,
    // and then its last TAB as well.
    EXPECT_EQ(ToGrid(ReadBack<RealMatrix<Long>>("1\t2\t\n3\t4\t\n", 2, 2)),
              (Grid<Long>{{1, 2}, {3, 4}}));
    EXPECT_EQ(ToGrid(ReadBack<RealMatrix<Long>>("1\t2\t\r\n3\t4\t", 2, 2)),
              (Grid<Long>{{1, 2}, {3, 4}}));
    EXPECT_EQ(ToGrid(ReadBack<RealMatrix<Long>>("1\t2\t\r\n3\t4", 2, 2)),
              (Grid<Long>{{1, 2}, {3, 4}}));
    // The rest of a row beyond Cols is skipped whatever its length.
    const std::string longRest(100, '9');
    // A hundred nines cannot fit in a Long, so parsing the skipped text would throw; the values 1
    // and 2 show it is passed over and the next row starts in the right place.
    EXPECT_EQ(ToGrid(ReadBack<RealMatrix<Long>>("1\t" + longRest + "\t\r\n2\t" + longRest + "\r\n",
                                                2, 1)),
              (Grid<Long>{{1}, {2}}));
    // An element text longer than 31 characters is one element.
    const std::string tiny = "0.0000000000000000000000000000000000000001";
    // The text has 42 characters, and its first 31 are all zeros apart from the point. Cut there,
    // it would read as 0 and the remainder as another element.
    const auto m = ReadBack<RealMatrix<double>>(tiny + "\t" + tiny + "5\t\r\n", 1, 2);
    EXPECT_EQ(m.GetElement(0, 0), 1e-40);
    EXPECT_EQ(m.GetElement(0, 1), 1.5e-40);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MatrixTextFileRead, ComplexElementsSplitAtTheImaginarySign) {
    // The 'i' of inf must not be taken for the imaginary marker. In inf-i-3 the minus before the
    // marker negates the -3 after it, giving +3; in 12i3 the '2' sits in the sign's place, so the
    // real part is 1.
    const struct {
        const char* text;
        C value;
    } cases[] = {
        {"1.5-i2.25", C(1.5, -2.25)},
        {"2+i0", C(2, 0)},
        {"-1e-05+i1e+10", C(-1e-05, 1e10)},
        {"-inf-iinf", C(-kInf, -kInf)},
        {"-inf+i2", C(-kInf, 2)},
        {"inf-i-3", C(kInf, 3)},
        {"12i3", C(1, -3)}, // no sign before the 'i': any other character means negative
    };
    for (const auto& c : cases) {
        const auto m = ReadBack<ComplexMatrix<double>>(std::string(c.text) + "\t\r\n", 1, 1);
        EXPECT_EQ(m.GetReal(0, 0), c.value.real()) << c.text;
        EXPECT_EQ(m.GetImag(0, 0), c.value.imag()) << c.text;
    }
    // A magnitude of 2147483648 is accepted after a minus because the result is kMin. The same
    // digits after a plus are refused in the malformed cases.
    const auto l =
        ReadBack<ComplexMatrix<Long>>("-2147483648-i2147483648\t5+i2147483647\t\r\n", 1, 2);
    EXPECT_EQ(ToGrid(l), (Grid<L>{{L(kMin, kMin), L(5, 2147483647)}}));
}

TEST(MatrixTextFileRead, MalformedTextThrowsConversionError) {
    RecordingReporter rec;
    // The text 1, TAB, 2 with \r\n fails because its second element ends at a line end without a
    // TAB, whereas the end of the text may close an element. A real part of 3.5 is no Long, and
    // 2147483648 is one above its maximum.
    const struct {
        const char* text;
        int type; // 0 real double, 1 real long, 2 complex double, 3 complex long
    } cases[] = {
        {"abc\t", 0},  {"1,5\t", 0},           {"3.5\t", 1},    {"2147483648\t", 1},
        {"+i2\t", 2},  {"-i2\t", 3},           {"i2\t", 2},     {"5\t", 2},
        {"1+ix\t", 2}, {"3+i2147483648\t", 3}, {"1\t2\r\n", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        // The type number picks the reader; only the first case reads two columns, the others read
        // one element.
        const auto read = [&] {
            switch (c.type) {
            case 0:
                ReadBack<RealMatrix<double>>(c.text, 1, 2);
                break;
            case 1:
                ReadBack<RealMatrix<Long>>(c.text, 1, 1);
                break;
            case 2:
                ReadBack<ComplexMatrix<double>>(c.text, 1, 1);
                break;
            default:
                ReadBack<ComplexMatrix<Long>>(c.text, 1, 1);
                break;
            }
        };
        EXPECT_THROW(read(), ConversionError) << c.text;
    }
    // A file with fewer lines than Rows: the missing elements are empty texts.
    EXPECT_THROW(ReadBack<RealMatrix<Long>>("1\t\r\n", 2, 1), ConversionError);
    // Conversion failures travel by exception alone, so nothing may reach the reporter as well.
    EXPECT_TRUE(rec.messages.empty());
}

// The text itself is valid, so the refusal comes from the size alone. The caller still gets a 1 by
// 1 matrix, and a fresh recorder for each case shows that exactly one message was sent.
TEST(MatrixTextFileRead, SizeNotPositiveReportsAndGivesOneByOne) {
    const struct { std::int32_t rows, cols; } cases[] = {{0, 3}, {3, 0}, {-1, 2}};
    for (const auto& c : cases) {
        RecordingReporter rec;
        const auto m = ReadBack<ComplexMatrix<double>>("1+i1\t\r\n", c.rows, c.cols);
        EXPECT_EQ(m.GetRows(), 1u);
        EXPECT_EQ(m.GetColumns(), 1u);
        EXPECT_EQ(rec.messages, std::vector<std::string>{"error: Cannot open data file for read"});
    }
}

TEST(MatrixTextFileScan, Sizes) {
    // Each element takes 12 bytes, so a row is 3602 bytes with its line end, long enough to show
    // that the scan is not bound to short lines.
    const std::string wideRow = [] {
        std::string row;
        for (int i = 0; i < 300; ++i)
            row += "-1.23456789\t";
        return row + "\r\n";
    }();
    // The column count is the number of TABs in the first line, which is why 1, TAB, 2 counts as
    // one column. A first line without a TAB gives no size, even when later lines have some.
    const struct {
        std::string bytes;
        bool found;
        std::int32_t rows, cols;
    } cases[] = {
        {"1\t2\t\r\n3\t4\t\r\n", true, 2, 2},
        {"1\t2\t\n3\t4\t\n5\t6\t\n", true, 3, 2},
        {"1\t2\t\r\n3\t4\t", true, 2, 2},   // last line without line end
        {"1\t2\r\n", true, 1, 1},           // no TAB after the last element
        {"1\t\r\n2\t\r\n\r\n", true, 3, 1}, // a blank line at the end counts
        {wideRow + wideRow + wideRow, true, 3, 300},
        {"", false, 0, 0},
        {"12\r\n3\t4\t\r\n", false, 0, 0},
    };
    for (const auto& c : cases) {
        TempFile f(c.bytes);
        MatrixTextFile file;
        EXPECT_EQ(file.ScanSize(f.path()), c.found) << c.bytes.substr(0, 20);
        EXPECT_EQ(file.GetRows(), c.rows) << c.bytes.substr(0, 20);
        EXPECT_EQ(file.GetCols(), c.cols) << c.bytes.substr(0, 20);
    }
    MatrixTextFile file;
    // A row count set beforehand must not survive a failed scan, or a later read would run with a
    // stale size.
    file.SetRows(5);
    EXPECT_FALSE(file.ScanSize(fs::temp_directory_path() / "tnw_no_such_file.dat"));
    EXPECT_EQ(file.GetRows(), 0);
}

} // namespace
