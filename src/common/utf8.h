// Text is UTF-8 throughout; these are for the few rules that count or test single characters.
#pragma once

#include <string>
#include <string_view>

namespace Quorvane::Utf8 {

// Each invalid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Repair(std::string_view text);

std::u16string ToUtf16(std::string_view text);

// True for an empty text and for one of white space only.
bool IsBlank(std::string_view text);

// True for the decimal digits of any script.
bool IsDecimalDigit(char32_t character);

}  // namespace Quorvane::Utf8
