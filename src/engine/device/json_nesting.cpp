/*
 * Measures nesting by counting the brackets open outside strings, and offers the result as a bool
 * or as an exception.
 */
#include "engine/device/json_nesting.h"

#include <stdexcept>
#include <string>

namespace Engine::JsonNesting {

bool IsWithin(std::string_view text, int deepest) {
    int depth = 0;
    bool isInString = false, isEscaped = false;
    for (const char c : text) {
        if (isInString) {
            if (isEscaped)
                isEscaped = false;
            else if (c == '\\')
                isEscaped = true;
            else if (c == '"')
                isInString = false;
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            // With a `deepest` of 2, "[[[" is refused at its third bracket.
            if (++depth > deepest) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket can't take the depth below 0, which would let later openings
            // go uncounted.
            --depth;
        }
    }
    return true;
}

void Require(std::string_view text, int deepest) {
    if (!IsWithin(text, deepest))
        throw std::invalid_argument("the text nests its values more than " + std::to_string(deepest) + " deep");
}

}  // namespace Engine::JsonNesting
