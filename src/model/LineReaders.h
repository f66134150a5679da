#pragma once
// The readers of label-and-value files (design files and every kind's setup file). Each takes
// the whole next line, however long; a line feed, with or without a carriage return before it,
// ends a line. At the end of the stream every read gives an empty line.
// The design-file class derives from LineReaders, so the readers are also its members.

#include <cstdint>
#include <istream>
#include <string>

namespace tnw {

struct LineReaders {
    static void SkipLine(std::istream& in);
    static std::string ReadString(std::istream& in);
    // Throw ConversionError unless the whole line is one number (an empty line included); an
    // integer line must hold a decimal integer within 32 bits.
    static std::int32_t ReadInt(std::istream& in);
    static double ReadDouble(std::istream& in);

    // The text of the next line without its line end.
    static std::string TakeLine(std::istream& in);
};

// Written label-and-value files end every line with a carriage return and a line feed.
inline constexpr const char* kLineEnd = "\r\n";

} // namespace tnw
