/*
 * Feeds short texts to the word search, the keyword colouring and the placeholder substitution,
 * and compares positions or marked strings with the expected ones. The colouring and substitution
 * results pass through Markup, so one string comparison covers both the characters and their
 * roles. U decodes the literals first, so positions count UTF-16 units, not bytes. Each test
 * builds its own texts, so the order of the tests does not matter.
 */
#include "hdl/FormatVHDL.h"

#include "hdl/Markup.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Letters, digits and the underscore join a word, so "in" is not found in "data_in" or "x2in".
// "'event" begins with an apostrophe and matches right after "clk", but its end is still checked:
// "clk'events" gives npos. The literal with the accent is split because the "e" of "end" would
// otherwise be read as part of the hex escape.
TEST(FormatVHDL, WholeWordsFollowTheWordRule) {
    const struct {
        const char* text;
        const char* word;
        std::size_t found; // npos: none
    } cases[] = {
        {"entity first is", "is", 13},
        {"data_in", "in", std::u16string_view::npos},
        {"endless", "end", std::u16string_view::npos},
        {"inout", "in", std::u16string_view::npos},
        {"x2in", "in", std::u16string_view::npos},
        {"(in)", "in", 1},
        {"in", "in", 0},
        {"clk'event", "'event", 3},
        {"clk'events", "'event", std::u16string_view::npos},
        {"a.b end;", "end", 4},
        {"caf\xC3\xA9"
         "end",
         "end", 4}, // é is no word character
        {"anything", "", std::u16string_view::npos},
        {"en", "end", std::u16string_view::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWholeWord(U(c.text), U(c.word), 0, LetterCase::Match), c.found)
            << c.text << " / " << c.word;
}

// The start is an inclusive index: with any case, 0 finds "End" itself, 1 moves on to 11, and 17
// lies inside the last "END", leaving no whole word.
TEST(FormatVHDL, FindingStartsAtAPlaceAndMayIgnoreLetterCase) {
    const std::u16string text = u"End of it: end, END";
    EXPECT_EQ(FindWholeWord(text, u"end", 0, LetterCase::Match), 11u);
    EXPECT_EQ(FindWholeWord(text, u"end", 0, LetterCase::Any), 0u);
    EXPECT_EQ(FindWholeWord(text, u"end", 1, LetterCase::Any), 11u);
    EXPECT_EQ(FindWholeWord(text, u"end", 12, LetterCase::Any), 16u);
    EXPECT_EQ(FindWholeWord(text, u"end", 17, LetterCase::Any), std::u16string_view::npos);
}

TEST(FormatVHDL, ColourKeywordsFindsAnyCaseAndRewritesInLowerCase) {
    const struct {
        const char* text;
        const char* coloured;
    } cases[] = {
        {"", ""},
        {"ENTITY first IS", "[entity] first [is]"},
        {"END PROCESS;", "[end] [process];"},
        {"endless inout data_in", "endless inout data_in"},
        {"if clk'EVENT and x'Length", "[if] clk['event] and x['length]"},
        {"Signal s : integer;\nBegin", "[signal] s : integer;\n[begin]"},
        {"for generate elsif when case", "[for] [generate] [elsif] [when] [case]"},
    };
    for (const auto& c : cases) {
        StyledText text(U(c.text));
        FormatVHDL::ColourKeywords(text);
        EXPECT_EQ(Markup(text), c.coloured) << c.text;
    }
}

// An earlier wire name role must not survive. The span left is {2, 3}, a start and a length: "end"
// covers indexes 2 to 4.
TEST(FormatVHDL, ColourKeywordsPutsTheWholeTextBackInTheTextFontFirst) {
    StyledText text(U("x end"));
    text.SetRole(0, 1, TextRole::WireName);
    FormatVHDL::ColourKeywords(text);
    EXPECT_EQ(Markup(text), "x [end]");
    EXPECT_EQ(text.Spans(), (std::vector<TextSpan>{{2, 3, TextRole::Keyword}}));
}

// Unlike ColourKeywords, upper case keywords stay plain and unchanged here. Four adjacent names
// share one pair of braces because Markup brackets runs of a role, not single insertions.
TEST(FormatVHDL, ColourModelPutsInTheInstanceNameAndMatchesCase) {
    const struct {
        const char* text;
        const char* instance;
        const char* coloured;
    } cases[] = {
        {"Xnum: Xnum", "X7", "{X7}: {X7}"},
        {"xnum XNUM", "X7", "xnum XNUM"},
        {"ENTITY entity", "X1", "ENTITY [entity]"},
        // Every occurrence, also when the name is longer or holds the placeholder itself.
        {"XnumXnumXnumXnum end", "LongName", "{LongNameLongNameLongNameLongName} [end]"},
        {"Xnum Xnum", "Xnum", "{Xnum} {Xnum}"},
        // An instance name that spells a keyword keeps its own colour.
        {"Xnum is end", "end", "{end} [is] [end]"},
        {"", "X1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Markup(FormatVHDL::ColourModel(U(c.text), U(c.instance))), c.coloured) << c.text;
}

// Both wire names contain their own placeholder, so rescanning inserted text would replace it
// again. Placeholders need no word boundary: "In10" becomes "In1x" followed by a plain "0".
TEST(FormatVHDL, PlaceholdersAreReplacedInOnePass) {
    const std::vector<Placeholder> placeholders = {
        {u"In1", u"In1x", TextRole::WireName},
        {u"Out1", u"DataOut1", TextRole::WireName},
        {u"Xnum", u"X3", TextRole::InstanceName},
    };
    EXPECT_EQ(Markup(SubstitutePlaceholders(u"Out1 <= In1; In10 In2 Xnum_In1", placeholders)),
              "<DataOut1> <= <In1x>; <In1x>0 In2 {X3}_<In1x>");
    EXPECT_EQ(Markup(SubstitutePlaceholders(u"", placeholders)), "");
}

} // namespace
} // namespace tnw::test
