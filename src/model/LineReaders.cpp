/*
 * Reads one value per line: TakeLine fetches the text, and the number readers pass it to the
 * parsers.
 */
#include "model/LineReaders.h"

#include "core/NumberText.h"

namespace tnw {

std::string LineReaders::TakeLine(std::istream& in) {
    std::string text;
    if (!std::getline(in, text)) return {};
    // getline drops only the LF, so "12\r\n" arrives as "12\r" and leaves as "12".
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

void LineReaders::SkipLine(std::istream& in) {
    TakeLine(in);
}

std::string LineReaders::ReadString(std::istream& in) {
    return TakeLine(in);
}

std::int32_t LineReaders::ReadInt(std::istream& in) {
    return ParseLong(TakeLine(in));
}

double LineReaders::ReadDouble(std::istream& in) {
    return ParseDouble(TakeLine(in));
}

} // namespace tnw
