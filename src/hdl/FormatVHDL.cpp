/*
 * Finds keywords and placeholder keys in VHDL text and gives their characters roles.
 * SubstitutePlaceholders builds a new text in which inserted names carry their own role; the
 * colouring functions then run the keyword table over a text and mark whole words where they are
 * still Plain. Colouring comes second, as it marks what the text holds at that moment.
 */
#include "hdl/FormatVHDL.h"

namespace tnw {

namespace {

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// The caller makes sure that the word fits: text[at + k] is read without a check.
bool SameAt(std::u16string_view text, std::size_t at, std::u16string_view word,
            LetterCase letterCase) {
    if (letterCase == LetterCase::Match) return text.compare(at, word.size(), word) == 0;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (AsciiLower(text[at + k]) != AsciiLower(word[k])) return false;
    return true;
}

void ColourEveryKeyword(StyledText& text, LetterCase letterCase) {
    const std::u16string& all = text.Text(); // overwritten in place, never resized
    for (std::u16string_view keyword : VHDLKeywordTable) {
        for (std::size_t at = FindWholeWord(all, keyword, 0, letterCase);
             at != std::u16string_view::npos;
             at = FindWholeWord(all, keyword, at + keyword.size(), letterCase)) {
            // The keyword is as long as what it replaces, so the search can go on from the same
            // positions.
            if (letterCase == LetterCase::Any) text.Overwrite(at, keyword);
            // Inserted names keep their own colour, even where they spell a keyword.
            for (std::size_t k = at; k < at + keyword.size(); ++k)
                if (text.RoleAt(k) == TextRole::Plain) text.SetRole(k, 1, TextRole::Keyword);
        }
    }
}

} // namespace

bool IsWordCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

bool IsWholeWord(std::u16string_view text, std::size_t at, std::size_t length) {
    if (length == 0 || at + length > text.size()) return false;
    if (at + length < text.size() && IsWordCharacter(text[at + length])) return false;
    // A word that starts with an apostrophe may directly follow a name, as 'event does in
    // clk'event.
    if (text[at] == u'\'') return true;
    return at == 0 || !IsWordCharacter(text[at - 1]);
}

std::size_t FindWholeWord(std::u16string_view text, std::u16string_view word, std::size_t from,
                          LetterCase letterCase) {
    constexpr std::size_t none = std::u16string_view::npos;
    if (word.empty() || word.size() > text.size()) return none;
    for (std::size_t at = from; at + word.size() <= text.size(); ++at) {
        if (letterCase == LetterCase::Match) {
            // Jumps to the next exact match; if that is part of a longer word, the loop goes on
            // one unit further. For "in" in "begin in" the match at 3 fails and 6 is returned.
            at = text.find(word, at);
            if (at == none) return none;
        } else if (!SameAt(text, at, word, letterCase)) {
            continue;
        }
        if (IsWholeWord(text, at, word.size())) return at;
    }
    return none;
}

StyledText SubstitutePlaceholders(std::u16string_view text,
                                  const std::vector<Placeholder>& placeholders) {
    StyledText result;
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Placeholder* found = nullptr;
        // The first matching key in the list wins, and it matches inside longer words too: In1
        // also matches the start of In12. An empty key is skipped, since it would match here
        // without moving at forward.
        for (const Placeholder& p : placeholders)
            if (!p.Key.empty() && text.compare(at, p.Key.size(), p.Key) == 0) {
                found = &p;
                break;
            }
        if (!found) {
            ++at;
            continue;
        }
        result.Append(text.substr(plainFrom, at - plainFrom));
        result.Append(found->Name, found->Role);
        // Goes on behind the key in the source, so an inserted name that spells a key is not
        // replaced again.
        at += found->Key.size();
        plainFrom = at;
    }
    result.Append(text.substr(plainFrom));
    return result;
}

StyledText FormatVHDL::ColourModel(std::u16string_view text, std::u16string_view instanceName) {
    StyledText model = SubstitutePlaceholders(
        text, {{u"Xnum", std::u16string(instanceName), TextRole::InstanceName}});
    ColourKeywordsMatchingCase(model);
    return model;
}

void FormatVHDL::ColourKeywords(StyledText& text) {
    // Old roles go first: just Plain characters get marked, and a word that is no longer a keyword
    // would otherwise keep its colour.
    text.ClearRoles();
    ColourEveryKeyword(text, LetterCase::Any);
}

void FormatVHDL::ColourKeywordsMatchingCase(StyledText& text) {
    ColourEveryKeyword(text, LetterCase::Match);
}

} // namespace tnw
