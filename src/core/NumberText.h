#pragma once
// Numbers as text, always in the C locale whatever the process locale is.

#include <cstdint>
#include <string>
#include <string_view>

namespace tnw {

// General format with six significant digits when that reads back to the same value, otherwise
// the fewest more digits (at most 17) that do; nan, inf and -inf for the non-finite values.
std::string FormatDouble(double value);
std::string FormatLong(std::int32_t value);
// The same written at first, which has room for the longest text; they return its end.
inline constexpr std::size_t kMaxDoubleChars = 32;
inline constexpr std::size_t kMaxLongChars = 12;
char* WriteDouble(char* first, double value);
char* WriteLong(char* first, std::int32_t value);

// The whole text (surrounding blanks aside) must be one number, else ConversionError:
// "'abc' is not a valid number" / "'3.5' is not a valid whole number".
double ParseDouble(std::string_view text);
std::int32_t ParseLong(std::string_view text);

// The text as a message quotes it: control characters and bytes that are not UTF-8 each as '?',
// at most kMaxQuotedChars characters, then "..." when there were more.
inline constexpr std::size_t kMaxQuotedChars = 60;
std::string PrintableText(std::string_view text);
// "'TEXT' is not a valid number", the text printable.
std::string NotANumberMessage(std::string_view text);

// Non-throwing forms for callers that handle bad text themselves.
bool TryParseDouble(std::string_view text, double& value);
bool TryParseLong(std::string_view text, std::int32_t& value);

} // namespace tnw
