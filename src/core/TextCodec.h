#pragma once
// Text files as the user's editors write them: UTF-8 when the bytes are valid UTF-8, Latin-1
// otherwise, so that any file opens and no byte is lost. Text is held as UTF-16, the units the
// windows count positions in.

#include <string>
#include <string_view>

namespace tnw {

enum class TextEncoding { Utf8, Latin1 };

// The bytes as text; `used` (when given) tells which encoding read them.
std::u16string DecodeText(std::string_view bytes, TextEncoding* used = nullptr);
// The text as UTF-8; a unit that is half of no pair becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);
// Latin-1 when asked for and every character fits, UTF-8 otherwise; `used` tells which.
std::string EncodeText(std::u16string_view text, TextEncoding wanted, TextEncoding* used = nullptr);

} // namespace tnw
