#include "core/NumberText.h"

#include "core/Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

std::string FormatDouble(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // No text with fewer digits than the shortest one that reads back can read back, so the
    // search starts at that one's digit count.
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buffer; p != shortest.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') ++digits;
    for (int precision = std::max(6, digits); precision <= 17; ++precision) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, precision);
        std::string text(buffer, result.ptr);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == value || precision == 17) return text;
    }
    return {};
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
