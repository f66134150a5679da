#pragma once
// The readers of label-and-value files (design files and every kind's setup file). Each takes
// at most its limit of characters from the next line; a line feed, with or without a carriage
// return before it, ends a line. A line of the limit length or longer leaves its rest, at least
// its line end, to the next read. At the end of the stream every read gives an empty line.
// The design-file class derives from LineReaders, so the readers are also its members.

#include <cstdint>
#include <istream>
#include <string>

namespace tnw {

struct LineReaders {
    static constexpr int kStringLimit = 131;
    static constexpr int kIntLimit = 15;
    static constexpr int kDoubleLimit = 31;

    static void SkipLine(std::istream& in);
    static std::string ReadString(std::istream& in);
    // Throw ConversionError when the text taken is not a number (an empty line included).
    static std::int32_t ReadInt(std::istream& in);
    static double ReadDouble(std::istream& in);

    // The text of the next line, at most limit characters.
    static std::string TakeLine(std::istream& in, int limit);
};

// Written label-and-value files end every line with a carriage return and a line feed.
inline constexpr const char* kLineEnd = "\r\n";

} // namespace tnw
