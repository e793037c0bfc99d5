/*
 * Splits a command line into words and hands them out in order, with a runtime_error for whatever
 * does not fit. The constructor does all the splitting; Word then moves _next on, and the typed
 * readers go through Word. Named searches the whole list and erases its match without moving
 * _next, so it belongs before the words that are taken by position.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Drive {
namespace {

// The whole word has to be the number: "12x" fails because parsing stops at the x, and so does
// "1.5" for an int. The range test is written as a negation so that NaN, which compares false with
// everything, is refused too.
template <class T>
T Parse(const std::string& word, std::string_view what, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max))
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}, not \"{}\"", what, min, max, word));
    return value;
}

// The unsigned parameter matters: std::isspace is undefined for the negative values that a plain
// char may hold.
bool IsSpace(unsigned char c) {
    return std::isspace(c);
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    // "#" counts only where a word would start, so a#b stays one word.
    for (auto at = line.begin(); (at = std::find_if_not(at, line.end(), IsSpace)) != line.end() && *at != '#';) {
        // Added before any character is read, so "" gives an empty word.
        std::string& word = _words.emplace_back();
        if (*at != '"') {
            // Quotes inside a word stay, so that JSON can be written as it is.
            for (; at != line.end() && !IsSpace(*at); ++at) word += *at;
            continue;
        }
        for (++at; at != line.end() && *at != '"'; ++at) {
            if (*at == '\\' && at + 1 != line.end() && (at[1] == '"' || at[1] == '\\')) ++at;
            word += *at;
        }
        if (at == line.end()) throw std::runtime_error("a quote is not closed");
        ++at;
    }
}

std::string Arguments::Word(std::string_view what) {
    if (!HasMore()) throw std::runtime_error(fmt::format("{} is missing", what));
    return _words[_next++];
}

int Arguments::Integer(std::string_view what, int min, int max) {
    return Parse(Word(what), what, min, max);
}

double Arguments::Number(std::string_view what, double min, double max) {
    return Parse(Word(what), what, min, max);
}

int Arguments::Choice(std::initializer_list<std::string_view> allowed) {
    const std::string wanted = fmt::format("one of {}", fmt::join(allowed, ", ")), word = Word(wanted);
    const auto match = std::ranges::find(allowed, word);
    if (match == allowed.end()) throw std::runtime_error(fmt::format("expected {}, not \"{}\"", wanted, word));
    return static_cast<int>(match - allowed.begin());
}

std::optional<std::string> Arguments::Named(std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    const auto word = std::ranges::find_if(_words, [&](const std::string& text) { return text.starts_with(prefix); });
    if (word == _words.end()) return std::nullopt;
    std::string value = word->substr(prefix.size());
    _words.erase(word);
    return value;
}

std::string Arguments::Rest() {
    std::string rest;
    // Words are joined by one space whatever stood between them, and _next ends past the last, so
    // End passes afterwards.
    for (const std::size_t first = _next; HasMore(); ++_next) rest += (_next == first ? "" : " ") + _words[_next];
    return rest;
}

void Arguments::End() const {
    if (HasMore()) throw std::runtime_error(fmt::format("unexpected \"{}\"", _words[_next]));
}

}  // namespace Drive
