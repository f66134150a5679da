/*
 * Keeps text and its colour roles as two parallel sequences, one role for each UTF-16 unit:
 * appending lengthens both alike, overwriting and changing roles alter neither length, and Spans
 * condenses the roles into runs.
 */
#include "hdl/StyledText.h"

#include <algorithm>

namespace tnw {

// m_roles takes its size from m_text, which is declared and so initialised first; the parameter
// has been moved from by then.
StyledText::StyledText(std::u16string text)
    : m_text(std::move(text)), m_roles(m_text.size(), TextRole::Plain) {}

void StyledText::Append(std::u16string_view text, TextRole role) {
    m_text.append(text);
    m_roles.insert(m_roles.end(), text.size(), role);
}

void StyledText::Append(const StyledText& other) {
    m_text += other.m_text;
    m_roles.insert(m_roles.end(), other.m_roles.begin(), other.m_roles.end());
}

void StyledText::SetRole(std::size_t start, std::size_t length, TextRole role) {
    std::fill_n(m_roles.begin() + static_cast<std::ptrdiff_t>(start), length, role);
}

void StyledText::Overwrite(std::size_t start, std::u16string_view text) {
    m_text.replace(start, text.size(), text);
}

void StyledText::ClearRoles() {
    std::fill(m_roles.begin(), m_roles.end(), TextRole::Plain);
}

std::vector<TextSpan> StyledText::Spans() const {
    std::vector<TextSpan> spans;
    for (std::size_t i = 0; i < m_roles.size();) {
        const TextRole role = m_roles[i];
        // Any change of role ends a run: Plain, Keyword, Keyword, WireName gives {1, 2, Keyword}
        // and {3, 1, WireName}.
        std::size_t end = i + 1;
        while (end < m_roles.size() && m_roles[end] == role)
            ++end;
        if (role != TextRole::Plain) spans.push_back({i, end - i, role});
        i = end;
    }
    return spans;
}

} // namespace tnw
