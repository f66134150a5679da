/*
 * Walks the text one UTF-16 unit at a time and writes a bracket wherever the role changes, so a
 * test can compare text and roles at once.
 */
#pragma once
// Styled text written as a string for comparisons: keywords in [], instance names in {}, wire
// names in <>.

#include "core/TextCodec.h"
#include "hdl/StyledText.h"

#include <string>

namespace tnw::test {

inline std::string Markup(const StyledText& text) {
    std::u16string out;
    TextRole open = TextRole::Plain;
    const auto close = [&] {
        if (open == TextRole::Keyword) out += u']';
        if (open == TextRole::InstanceName) out += u'}';
        if (open == TextRole::WireName) out += u'>';
    };
    for (std::size_t i = 0; i < text.Size(); ++i) {
        const TextRole role = text.RoleAt(i);
        // Neighbouring spans of equal role merge into one bracket pair; the old bracket closes
        // before the new one opens.
        if (role != open) {
            close();
            if (role == TextRole::Keyword) out += u'[';
            if (role == TextRole::InstanceName) out += u'{';
            if (role == TextRole::WireName) out += u'<';
            open = role;
        }
        out += text.Text()[i];
    }
    // A run reaching the end of the text meets no further role change, so it is closed here.
    close();
    return EncodeUtf8(out);
}

inline std::u16string U(const std::string& utf8) {
    return DecodeText(utf8);
}

} // namespace tnw::test
