#include "engine/base/utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && IsContinuation(text[at]); ++read)
            character = character << 6 | (text[at++] & 0x3F);
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += isWhole ? character : Replacement;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const unsigned mark = continuations == 0 ? 0 : 0xFF80 >> continuations;
        text += static_cast<char>(mark | character >> 6 * continuations);
        for (int left = continuations - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
