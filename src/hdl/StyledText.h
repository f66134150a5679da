#pragma once
// Text with a colour role for every UTF-16 unit, as the VHDL export and the keyword colouring
// produce it. The windows turn the roles into colours: text in the text font, keywords in the
// keyword font's colour, instance names green and wire names blue.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

enum class TextRole : std::uint8_t { Plain, Keyword, InstanceName, WireName };

// A run of units of one role other than Plain.
struct TextSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;
    TextRole Role = TextRole::Plain;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

class StyledText {
public:
    StyledText() = default;
    // The whole text in the text font.
    explicit StyledText(std::u16string text);

    const std::u16string& Text() const { return m_text; }
    std::size_t Size() const { return m_text.size(); }
    TextRole RoleAt(std::size_t i) const { return m_roles[i]; }

    void Append(std::u16string_view text, TextRole role = TextRole::Plain);
    void Append(const StyledText& other);
    // Gives the units [start, start + length) the role; the range must lie in the text.
    void SetRole(std::size_t start, std::size_t length, TextRole role);
    // Overwrites units from start with as many of the same count; the roles stay.
    void Overwrite(std::size_t start, std::u16string_view text);
    // Every unit back to Plain.
    void ClearRoles();

    // The maximal runs of the roles other than Plain, in text order.
    std::vector<TextSpan> Spans() const;

private:
    std::u16string m_text;
    std::vector<TextRole> m_roles;
};

} // namespace tnw
