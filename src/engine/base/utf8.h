// Between UTF-8, which all our strings are, and single characters.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// A byte that belongs to no character becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
