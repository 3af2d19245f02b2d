#pragma once
// Conversions between UTF-8 and UTF-16 or UTF-32. Malformed UTF-8 bytes and
// lone surrogates become U+FFFD.

#include <string>
#include <string_view>

namespace utf {
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
}  // namespace utf
