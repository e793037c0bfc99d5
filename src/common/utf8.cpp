#include "common/utf8.h"

#include <algorithm>

namespace Quorvane::Utf8 {
namespace {

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Others = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || Others.find(c) != Others.npos;
}

}  // namespace

std::string Repair(std::string_view text) {
    return Encode(Decode(text));
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t c : Decode(text)) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Decode(text), IsWhiteSpace);
}

bool IsDecimalDigit(char32_t character) {
    // Unicode keeps the ten digits of a script together; these are the zeros of the basic plane.
    constexpr char32_t Zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                  0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                                  0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                  0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::ranges::any_of(Zeros, [=](char32_t zero) { return character >= zero && character <= zero + 9; });
}

}  // namespace Quorvane::Utf8
