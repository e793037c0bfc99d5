// The words of one command line. Whatever is missing, malformed or left over becomes a clear error.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Drive {

class Arguments {
public:
    // "#" starts a comment, and double quotes keep a word together.
    explicit Arguments(std::string_view line);

    bool HasMore() const { return _next < _words.size(); }

    // Each takes the next word; `what` names it in the error.
    std::string Word(std::string_view what);
    int Integer(std::string_view what, int min = 0, int max = 1'000'000'000);
    double Number(std::string_view what, double min = 0, double max = 1e7);
    bool OnOrOff() { return Choice({"off", "on"}) == 1; }

    // The position of the next word among those allowed.
    int Choice(std::initializer_list<std::string_view> allowed);

    // Takes a "name=value" word out, wherever it stands.
    std::optional<std::string> Named(std::string_view name);

    // All that is left, joined by spaces.
    std::string Rest();
    void End() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace Drive
