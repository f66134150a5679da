#include "matrix/MatrixTextFile.h"

#include "core/NumberText.h"
#include "core/Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace tnw {

namespace {

using Traits = std::char_traits<char>;

// Text of one element: everything up to the next TAB (consumed) or the end of the stream.
void ReadElementText(std::streambuf& in, std::string& text) {
    text.clear();
    for (;;) {
        const Traits::int_type ch = in.sbumpc();
        if (Traits::eq_int_type(ch, Traits::eof()) || ch == '\t') return;
        text.push_back(Traits::to_char_type(ch));
    }
}

// The rest of a row, up to and including its line end.
void SkipRestOfLine(std::streambuf& in) {
    for (;;) {
        const Traits::int_type ch = in.sbumpc();
        if (Traits::eq_int_type(ch, Traits::eof()) || ch == '\n') return;
    }
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A complex element "<real><sign>i<magnitude>". The imaginary part starts at the last 'i' that
// directly follows '+' or '-' (a real part such as -inf holds an 'i' of its own); failing that
// at the first 'i', whose preceding character then counts as a sign other than '+'.
struct ComplexText {
    std::string_view real;
    bool negative;
    std::string_view magnitude;
};

ComplexText SplitComplex(std::string_view text) {
    std::size_t at = std::string_view::npos;
    for (std::size_t k = text.size(); k-- > 1;) {
        if (text[k] == 'i' && (text[k - 1] == '+' || text[k - 1] == '-')) {
            at = k;
            break;
        }
    }
    if (at == std::string_view::npos) at = text.find('i');
    // Without an 'i', or without a real part before the sign, the element is malformed.
    if (at == std::string_view::npos || at < 2) throw ConversionError(NotANumberMessage(text));
    return {text.substr(0, at - 1), text[at - 1] != '+', text.substr(at + 1)};
}

// The imaginary part from its magnitude; -2147483648 is written with magnitude 2147483648.
std::int32_t LongImaginary(std::string_view magnitude, bool negative) {
    if (negative) {
        const std::string_view m = TrimBlanks(magnitude);
        if (!m.empty() && m.front() != '-' && m.front() != '+') {
            std::string negated(1, '-');
            negated.append(m);
            std::int32_t value = 0;
            if (TryParseLong(negated, value)) return value;
        }
        return WrapNeg(ParseLong(magnitude));
    }
    return ParseLong(magnitude);
}

double DoubleImaginary(std::string_view magnitude, bool negative) {
    const double m = ParseDouble(magnitude);
    return negative ? -m : m;
}

// A complex element: real part, "+i" or "-i", magnitude of the imaginary part.
char* WriteComplexElement(char* out, double re, double im) {
    out = WriteDouble(out, re);
    *out++ = im < 0 ? '-' : '+';
    *out++ = 'i';
    return WriteDouble(out, std::fabs(im));
}

char* WriteComplexElement(char* out, std::int32_t re, std::int32_t im) {
    out = WriteLong(out, re);
    *out++ = im < 0 ? '-' : '+';
    *out++ = 'i';
    // In 64 bits, so that the magnitude of -2147483648 is written too.
    return std::to_chars(out, out + kMaxLongChars, std::abs(static_cast<std::int64_t>(im))).ptr;
}

// The longest element text: a complex one of two double parts.
constexpr std::size_t kMaxElementChars = 2 * kMaxDoubleChars + 2;

// Writes row after row, each element followed by a TAB, each row ended by CR LF and flushed.
// Elements are written straight into one buffer, handed on whenever it is nearly full.
template <typename WriteElement>
bool WriteRows(std::ostream& out, std::uint32_t rows, std::uint32_t cols, WriteElement write) {
    // Room for an element, its TAB and the line end past the limit; a short row takes no more.
    constexpr std::size_t kTail = kMaxElementChars + 3;
    const std::size_t size = std::min<std::size_t>(1 << 16, std::size_t{cols} * kTail + kTail);
    std::unique_ptr<char[]> buffer(new char[size]);
    char* const begin = buffer.get();
    char* const limit = begin + size - kTail;
    const auto handOn = [&](char* end) {
        out.write(begin, end - begin);
        return begin;
    };
    for (std::uint32_t r = 0; r < rows && out; ++r) {
        char* at = begin;
        for (std::uint32_t c = 0; c < cols; ++c) {
            if (at > limit) at = handOn(at);
            at = write(at, r, c);
            *at++ = '\t';
        }
        *at++ = '\r';
        *at++ = '\n';
        handOn(at);
        out.flush();
    }
    return static_cast<bool>(out);
}

std::int32_t Saturated(std::int64_t n) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(n, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

bool MatrixTextFile::ScanSize(const std::filesystem::path& fileName) {
    Rows = 0;
    Cols = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;

    char buffer[65536];
    std::int64_t tabs = 0;
    std::int64_t lineEnds = 0;
    bool firstLine = true;
    char last = '\n';
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const char* begin = buffer;
        const char* end = buffer + in.gcount();
        if (firstLine) {
            const char* lineEnd = std::find(begin, end, '\n');
            tabs += std::count(begin, lineEnd, '\t');
            if (lineEnd != end) firstLine = false;
        }
        lineEnds += std::count(begin, end, '\n');
        last = end[-1];
    }
    Cols = Saturated(tabs);
    // Every line counts, the last one also without a line end.
    if (Cols > 0) Rows = Saturated(lineEnds + (last != '\n' ? 1 : 0));
    return Rows != 0 && Cols != 0;
}

// Elements are stored and read directly, not through the checked accessors: indices never
// leave the matrix, and a file is read or written whole even while an aborted run is in progress.
template <typename M, typename Convert>
M MatrixTextFile::ReadMatrix(std::istream& in, Convert convert) {
    if (Rows <= 0 || Cols <= 0) {
        ReportError("Cannot open data file for read");
        return M(1, 1);
    }
    M matrix(Rows, Cols);
    if (!matrix.HasStorage()) return matrix;
    // A stream without a buffer reads as an empty file.
    struct EmptyBuffer : std::streambuf {
    } empty;
    std::streambuf& source = in.rdbuf() ? *in.rdbuf() : empty;
    std::string text;
    for (std::int32_t r = 0; r < Rows; ++r) {
        for (std::int32_t c = 0; c < Cols; ++c) {
            ReadElementText(source, text);
            convert(text, matrix, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c));
        }
        SkipRestOfLine(source);
    }
    return matrix;
}

RealMatrix<double> MatrixTextFile::ReadRealDouble(std::istream& in) {
    return ReadMatrix<RealMatrix<double>>(
        in, [](const std::string& text, RealMatrix<double>& m, std::uint32_t r, std::uint32_t c) {
            m.At(r, c) = ParseDouble(text);
        });
}

RealMatrix<std::int32_t> MatrixTextFile::ReadRealLong(std::istream& in) {
    return ReadMatrix<RealMatrix<std::int32_t>>(
        in, [](const std::string& text, RealMatrix<std::int32_t>& m, std::uint32_t r,
               std::uint32_t c) { m.At(r, c) = ParseLong(text); });
}

ComplexMatrix<double> MatrixTextFile::ReadComplexDouble(std::istream& in) {
    return ReadMatrix<ComplexMatrix<double>>(
        in,
        [](const std::string& text, ComplexMatrix<double>& m, std::uint32_t r, std::uint32_t c) {
            const ComplexText parts = SplitComplex(text);
            m.Re(r, c) = ParseDouble(parts.real);
            m.Im(r, c) = DoubleImaginary(parts.magnitude, parts.negative);
        });
}

ComplexMatrix<std::int32_t> MatrixTextFile::ReadComplexLong(std::istream& in) {
    return ReadMatrix<ComplexMatrix<std::int32_t>>(in, [](const std::string& text,
                                                          ComplexMatrix<std::int32_t>& m,
                                                          std::uint32_t r, std::uint32_t c) {
        const ComplexText parts = SplitComplex(text);
        m.Re(r, c) = ParseLong(parts.real);
        m.Im(r, c) = LongImaginary(parts.magnitude, parts.negative);
    });
}

bool MatrixTextFile::WriteRealDouble(std::ostream& out, const RealMatrix<double>& matrix) {
    return WriteRows(out, matrix.GetRows(), matrix.GetColumns(),
                     [&](char* at, std::uint32_t r, std::uint32_t c) {
                         return WriteDouble(at, matrix.At(r, c));
                     });
}

bool MatrixTextFile::WriteRealLong(std::ostream& out, const RealMatrix<std::int32_t>& matrix) {
    return WriteRows(
        out, matrix.GetRows(), matrix.GetColumns(),
        [&](char* at, std::uint32_t r, std::uint32_t c) { return WriteLong(at, matrix.At(r, c)); });
}

bool MatrixTextFile::WriteComplexDouble(std::ostream& out, const ComplexMatrix<double>& matrix) {
    return WriteRows(out, matrix.GetRows(), matrix.GetColumns(),
                     [&](char* at, std::uint32_t r, std::uint32_t c) {
                         return WriteComplexElement(at, matrix.Re(r, c), matrix.Im(r, c));
                     });
}

bool MatrixTextFile::WriteComplexLong(std::ostream& out,
                                      const ComplexMatrix<std::int32_t>& matrix) {
    return WriteRows(out, matrix.GetRows(), matrix.GetColumns(),
                     [&](char* at, std::uint32_t r, std::uint32_t c) {
                         return WriteComplexElement(at, matrix.Re(r, c), matrix.Im(r, c));
                     });
}

} // namespace tnw
