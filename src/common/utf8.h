// Text is UTF-8 throughout; these are for the few rules that count or test single characters.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/utf8.h"

namespace Quorvane::Utf8 {

using Engine::Utf8::Decode;
using Engine::Utf8::Encode;

// Each invalid sequence becomes U+FFFD.
std::string Repair(std::string_view text);

std::u16string ToUtf16(std::string_view text);

// True for an empty text and for one of white space only.
bool IsBlank(std::string_view text);

// True for the decimal digits of any script.
bool IsDecimalDigit(char32_t character);

}  // namespace Quorvane::Utf8
