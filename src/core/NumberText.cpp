#include "core/NumberText.h"

#include "core/Report.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tnw {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+'; a sign followed by another sign is not a number.
std::string_view StripPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of text and its code point; 0 when
// the first byte does not begin one (stray, overlong, surrogate or beyond U+10FFFF).
std::size_t Utf8Sequence(std::string_view text, char32_t& point) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// Characters that would break or hide the text in a message box.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

std::string PrintableText(std::string_view text) {
    std::string shown;
    std::size_t chars = 0;
    while (!text.empty()) {
        if (chars == kMaxQuotedChars) return shown + "...";
        char32_t point = 0;
        const std::size_t length = Utf8Sequence(text, point);
        if (length == 0 || IsControl(point))
            shown += '?';
        else
            shown.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
        ++chars;
    }
    return shown;
}

std::string NotANumberMessage(std::string_view text) {
    return "'" + PrintableText(text) + "' is not a valid number";
}

namespace {

char* Copy(char* first, std::string_view text) {
    return std::copy(text.begin(), text.end(), first);
}

// The rule itself: general format at 6 digits and on up to 17, the first that reads back.
char* SearchedDouble(char* first, double value, int fromDigits) {
    char buffer[kMaxDoubleChars];
    for (int precision = std::max(6, fromDigits); precision <= 17; ++precision) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::general, precision);
        double back = 0;
        std::from_chars(buffer, result.ptr, back);
        if (back == value || precision == 17) return Copy(first, {buffer, result.ptr});
    }
    return first;
}

} // namespace

// The shortest digits that read back are the digits the rule settles on: a text of fewer
// digits cannot read back, the shortest text is the nearest one of its length, and rounding to
// 6 digits keeps a shorter text's digits. Only the layout differs, chosen as general format
// chooses it for 6 digits or that many. At a power of two the values above and below lie at
// unequal distances, so with 16 or 17 digits (texts that close together) the nearest text of a
// length may not read back where a farther one does; and below the normal range a double holds
// fewer digits than its text may show. There the rule is followed step by step.
char* WriteDouble(char* first, double value) {
    if (std::isnan(value)) return Copy(first, "nan");
    if (std::isinf(value)) return Copy(first, value < 0 ? "-inf" : "inf");
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t fraction = bits & 0x000FFFFFFFFFFFFFull;
    const std::uint64_t biasedExponent = bits & 0x7FF0000000000000ull;
    if (biasedExponent == 0 && fraction != 0) return SearchedDouble(first, value, 1);
    const bool powerOfTwo = fraction == 0 && biasedExponent != 0;
    char text[kMaxDoubleChars];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    // "-d.ddde+XX": sign, digits with a point after the first, the exponent's sign and digits.
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* e = std::find(p, end, 'e');
    char digits[20];
    int count = 1;
    digits[0] = p[0];
    if (e - p > 1) {
        std::memcpy(digits + 1, p + 2, static_cast<std::size_t>(e - p - 2));
        count += static_cast<int>(e - p - 2);
    }
    int exponent = 0;
    for (const char* d = e + 2; d != end; ++d)
        exponent = exponent * 10 + (*d - '0');
    if (e[1] == '-') exponent = -exponent;
    if (powerOfTwo && count >= 16) return SearchedDouble(first, value, count);

    char* out = first;
    if (negative) *out++ = '-';
    const int precision = std::max(6, count);
    if (exponent < -4 || exponent >= precision) {
        // General format lays it out as the shortest scientific text already is.
        const auto length = static_cast<std::size_t>(end - p);
        std::memcpy(out, p, length);
        return out + length;
    }
    const auto n = static_cast<std::size_t>(count);
    if (exponent < 0) {
        const auto zeros = static_cast<std::size_t>(-exponent - 1);
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', zeros);
        std::memcpy(out + zeros, digits, n);
        return out + zeros + n;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (n <= whole) {
        std::memcpy(out, digits, n);
        std::memset(out + n, '0', whole - n);
        return out + whole;
    }
    std::memcpy(out, digits, whole);
    out[whole] = '.';
    std::memcpy(out + whole + 1, digits + whole, n - whole);
    return out + n + 1;
}

char* WriteLong(char* first, std::int32_t value) {
    return std::to_chars(first, first + kMaxLongChars, value).ptr;
}

std::string FormatDouble(double value) {
    char buffer[kMaxDoubleChars];
    return std::string(buffer, WriteDouble(buffer, value));
}

std::string FormatLong(std::int32_t value) {
    return std::to_string(value);
}

bool TryParseDouble(std::string_view text, double& value) {
    std::string_view t = StripPlus(Trim(text));
    if (t.empty()) return false;
    double v = 0;
    auto result = std::from_chars(t.data(), t.data() + t.size(), v);
    // Out-of-range magnitudes are not numbers we can hold.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

bool TryParseLong(std::string_view text, std::int32_t& value) {
    std::string_view t = StripPlus(Trim(text));
    if (t.empty()) return false;
    std::int32_t v = 0;
    auto result = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

double ParseDouble(std::string_view text) {
    double v = 0;
    if (!TryParseDouble(text, v)) throw ConversionError(NotANumberMessage(text));
    return v;
}

std::int32_t ParseLong(std::string_view text) {
    std::int32_t v = 0;
    if (!TryParseLong(text, v))
        throw ConversionError("'" + PrintableText(text) + "' is not a valid whole number");
    return v;
}

} // namespace tnw
