/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time off the front of
 * the text and checks each byte against the range its lead allows; encoding trusts its input and
 * checks nothing.
 */
#include "engine/base/utf8.h"

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// What a lead byte announces. The narrowed range of the second byte rules out overlong forms and surrogates.
struct Sequence {
    int following = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
};

Sequence SequenceOf(unsigned lead) {
    // Continuation bytes, leads of overlong pairs and leads beyond U+10FFFF announce nothing.
    if (lead < 0xC2 || lead > 0xF4) return {};
    if (lead < 0xE0) return {1};
    if (lead < 0xF0) return {2, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu};
    return {3, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu};
}

char32_t TakeCharacter(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    // The lead is taken even when it is bad, so Decode moves on with each call.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    Sequence rest = SequenceOf(lead);
    if (rest.following == 0) return Replacement;
    // Keeps the lead's payload: with two bytes following, the mask is 0x0F.
    char32_t character = lead & (0x3Fu >> rest.following);
    // Only the second byte has a narrowed range; the reset restores 0x80 to 0xBF.
    for (; rest.following > 0; rest = {rest.following - 1}) {
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The offending byte stays in the text and may start a character: E2 41 gives U+FFFD, then
        // "A".
        if (next < rest.low || next > rest.high) return Replacement;
        character = character << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return character;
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
        // U+00E9 has one byte following: C0 | 3 gives C3, then 80 | 29 gives A9, in hexadecimal.
        text += static_cast<char>(LeadMarks[following] | c >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
