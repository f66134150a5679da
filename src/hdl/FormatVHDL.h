#pragma once
// Keyword colouring of VHDL text and the placeholders of model templates, on text held apart
// from any window.

#include "hdl/StyledText.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

// The keywords, in the order they are searched ("is" stands twice).
inline constexpr std::array<std::u16string_view, 24> VHDLKeywordTable = {
    u"process", u"begin",    u"end",    u"if",       u"else",   u"is",      u"of",  u"out",
    u"in",      u"library",  u"use",    u"elsif",    u"when",   u"case",    u"for", u"architecture",
    u"entity",  u"variable", u"signal", u"constant", u"'event", u"'length", u"is",  u"generate"};

// ASCII letters, digits and '_'.
bool IsWordCharacter(char16_t c);
// The units [at, at + length) form a whole word: no word character follows them and, unless
// they begin with an apostrophe, none comes before them (so clk'event holds the word 'event).
bool IsWholeWord(std::u16string_view text, std::size_t at, std::size_t length);

enum class LetterCase { Match, Any };
// The first whole-word occurrence of word that starts at or after `from`; npos when there is
// none or word is empty. Any letter case compares ASCII letters without their case.
std::size_t FindWholeWord(std::u16string_view text, std::u16string_view word, std::size_t from,
                          LetterCase letterCase);

// A placeholder of a model template and the name it stands for.
struct Placeholder {
    std::u16string Key;
    std::u16string Name;
    TextRole Role = TextRole::Plain;
};
// The text with every occurrence of every key (matching case, inside words too) replaced by its
// name in its role, in one pass from the left: an inserted name is never searched again.
// Keys must not begin one another.
StyledText SubstitutePlaceholders(std::u16string_view text,
                                  const std::vector<Placeholder>& placeholders);

class FormatVHDL {
public:
    // A component's model text: every "Xnum" becomes the instance name, then the keywords are
    // coloured matching case.
    static StyledText ColourModel(std::u16string_view text, std::u16string_view instanceName);
    // Any VHDL text: the whole text back in the text font, then every keyword found as a whole
    // word in any letter case is rewritten as the table spells it and coloured.
    static void ColourKeywords(StyledText& text);
    // Keywords as whole words matching case; units holding inserted names keep their role.
    static void ColourKeywordsMatchingCase(StyledText& text);
};

} // namespace tnw
