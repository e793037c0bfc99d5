#include "common/utf8.h"

#include <algorithm>

namespace Quorvane::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// What a lead byte announces. The narrowed range of the second byte rules out overlong forms and surrogates.
struct Sequence {
    int following = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
};

Sequence SequenceOf(unsigned lead) {
    if (lead < 0xC2 || lead > 0xF4) return {};
    if (lead < 0xE0) return {1};
    if (lead < 0xF0) return {2, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu};
    return {3, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu};
}

char32_t TakeCharacter(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    Sequence rest = SequenceOf(lead);
    if (rest.following == 0) return Replacement;
    char32_t character = lead & (0x3Fu >> rest.following);
    for (; rest.following > 0; rest = {rest.following - 1}) {
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < rest.low || next > rest.high) return Replacement;
        character = character << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Others = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || Others.find(c) != Others.npos;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(LeadMarks[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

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
