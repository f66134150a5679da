#include "model/LineReaders.h"

#include "core/NumberText.h"

namespace tnw {

std::string LineReaders::TakeLine(std::istream& in, int limit) {
    std::string text;
    while (static_cast<int>(text.size()) < limit) {
        const int c = in.get();
        if (c == std::istream::traits_type::eof()) break;
        if (c == '\n') break;
        if (c == '\r' && in.peek() == '\n') {
            in.get();
            break;
        }
        text.push_back(static_cast<char>(c));
    }
    return text;
}

void LineReaders::SkipLine(std::istream& in) {
    TakeLine(in, kStringLimit);
}

std::string LineReaders::ReadString(std::istream& in) {
    return TakeLine(in, kStringLimit);
}

std::int32_t LineReaders::ReadInt(std::istream& in) {
    return ParseLong(TakeLine(in, kIntLimit));
}

double LineReaders::ReadDouble(std::istream& in) {
    return ParseDouble(TakeLine(in, kDoubleLimit));
}

} // namespace tnw
