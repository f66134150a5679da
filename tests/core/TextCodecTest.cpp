#include "core/TextCodec.h"

#include <gtest/gtest.h>

using namespace tnw;

TEST(TextCodec, ValidUtf8IsReadAsUtf8AndAnythingElseAsLatin1) {
    const struct {
        std::string bytes;
        std::u16string text;
        TextEncoding encoding;
    } cases[] = {
        {"", u"", TextEncoding::Utf8},
        {"plain\r\ntext", u"plain\r\ntext", TextEncoding::Utf8},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", u"caf\u00E9 \u20AC \U0001F600",
         TextEncoding::Utf8},
        {"caf\xE9", u"caf\u00E9", TextEncoding::Latin1},
        // Overlong, surrogate, beyond U+10FFFF and cut-short sequences are not UTF-8.
        {"\xC0\xAF", u"\u00C0\u00AF", TextEncoding::Latin1},
        {"\xED\xA0\x80", u"\u00ED\u00A0\u0080", TextEncoding::Latin1},
        {"\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080", TextEncoding::Latin1},
        {"ab\xE2\x82", u"ab\u00E2\u0082", TextEncoding::Latin1},
    };
    for (const auto& c : cases) {
        TextEncoding used = TextEncoding::Utf8;
        EXPECT_EQ(DecodeText(c.bytes, &used), c.text) << c.bytes;
        EXPECT_EQ(used, c.encoding) << c.bytes;
        // What was read is written back byte for byte in the encoding that read it.
        EXPECT_EQ(EncodeText(c.text, c.encoding), c.bytes) << c.bytes;
    }
}

TEST(TextCodec, Latin1IsKeptOnlyWhileEveryCharacterFits) {
    TextEncoding used = TextEncoding::Latin1;
    EXPECT_EQ(EncodeText(u"\u00E9t\u00E9", TextEncoding::Latin1, &used), "\xE9t\xE9");
    EXPECT_EQ(used, TextEncoding::Latin1);
    EXPECT_EQ(EncodeText(u"\u00E9 \u20AC", TextEncoding::Latin1, &used), "\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(used, TextEncoding::Utf8);
    EXPECT_EQ(EncodeText(u"\u00E9", TextEncoding::Utf8, &used), "\xC3\xA9");
    EXPECT_EQ(used, TextEncoding::Utf8);
    // A lone half of a surrogate pair has no UTF-8 form of its own.
    EXPECT_EQ(EncodeUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}
