/*
 * Converts between file bytes and UTF-16 text. DecodeText tries the whole input as strict UTF-8
 * and, if one sequence fails, reads it again from the start as Latin-1, where each byte is one
 * character and nothing can fail. EncodeText goes the other way and falls back to UTF-8 when a
 * unit does not fit Latin-1. Passing it the encoding that DecodeText reported keeps a file in its
 * encoding as long as its characters allow.
 */
#include "core/TextCodec.h"

#include <cstdint>
#include <optional>

namespace tnw {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    // UTF-16 needs no more units than UTF-8 has bytes: one for up to three bytes, two for four.
    text.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // Also checks the end, so a sequence cut off by the end of the input fails instead of reading
    // past it.
    const auto isTail = [&](std::size_t k) { return k < n && (at(k) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char b = at(i);
        char32_t cp = 0;
        std::size_t length = 0;
        // 0xC0 and 0xC1, which could only start overlong forms, stray tail bytes and bytes from
        // 0xF5 up fall to the last branch and fail.
        if (b < 0x80) {
            cp = b;
            length = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!isTail(i + 1)) return std::nullopt;
            cp = (char32_t(b & 0x1F) << 6) | (at(i + 1) & 0x3F);
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!isTail(i + 1) || !isTail(i + 2)) return std::nullopt;
            cp =
                (char32_t(b & 0x0F) << 12) | (char32_t(at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F);
            // E0 80 80 would give 0, which fits in one byte, so it fails here.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
            length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!isTail(i + 1) || !isTail(i + 2) || !isTail(i + 3)) return std::nullopt;
            cp = (char32_t(b & 0x07) << 18) | (char32_t(at(i + 1) & 0x3F) << 12) |
                 (char32_t(at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) return std::nullopt;
            length = 4;
        } else {
            return std::nullopt;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits 0x3D give 0xD83D, the lower ten 0x200 give
            // 0xDE00.
            cp -= 0x10000;
            text += char16_t(0xD800 + (cp >> 10));
            text += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            text += char16_t(cp);
        }
        i += length;
    }
    return text;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool IsHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

std::u16string DecodeText(std::string_view bytes, TextEncoding* used) {
    if (std::optional<std::u16string> text = DecodeUtf8(bytes)) {
        if (used) *used = TextEncoding::Utf8;
        return *std::move(text);
    }
    if (used) *used = TextEncoding::Latin1;
    std::u16string text;
    text.reserve(bytes.size());
    // Through unsigned char, since a signed char would widen 0xE9 to 0xFFE9.
    for (char c : bytes)
        text += char16_t(static_cast<unsigned char>(c));
    return text;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // The length is tested before the next unit is read, so a high half at the very end falls
        // to the next branch.
        if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHigh(u) || IsLow(u)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::string EncodeText(std::u16string_view text, TextEncoding wanted, TextEncoding* used) {
    bool latin1 = wanted == TextEncoding::Latin1;
    // One unit above 0xFF, such as U+20AC, ends the loop and turns the whole text to UTF-8.
    for (std::size_t i = 0; latin1 && i < text.size(); ++i)
        latin1 = text[i] <= 0xFF;
    if (used) *used = latin1 ? TextEncoding::Latin1 : TextEncoding::Utf8;
    if (!latin1) return EncodeUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (char16_t u : text)
        out += char(static_cast<unsigned char>(u));
    return out;
}

} // namespace tnw
