// How deep the values of a JSON text lie. A file from the data folder may nest a value a million deep; copying or
// writing out such a value takes a stack as deep, so the text is refused before it is parsed.
#pragma once

#include <string_view>

namespace Engine::JsonNesting {

// Far deeper than anything the game stores, which nests a few levels at most.
inline constexpr int Deepest = 64;

// Whether no array or object lies more than `deepest` levels down. One pass, without parsing: what lies in strings
// does not count, and a text that is no JSON at all may pass, to be refused by the parser.
bool IsWithin(std::string_view text, int deepest = Deepest);

// Throws std::invalid_argument when the text nests deeper than that.
void Require(std::string_view text, int deepest = Deepest);

}  // namespace Engine::JsonNesting
