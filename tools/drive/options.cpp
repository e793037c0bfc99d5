/*
 * Declares the driver's command-line options and reads the two written forms they use, a local
 * time and an offset from UTC. The same options can be added to more than one parser, since the
 * values are written straight into the struct. The clock is only stored as text here; turning it
 * into seconds needs the zone, which may come later on the line.
 */
#include "drive/options.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace Drive {

void Options::AddTo(CLI::App& commandLine) {
    constexpr int HighestPort = 65535;
    commandLine.add_option("--seed", Seed, "Where every random number comes from")->capture_default_str();
    Launch.AddTo(commandLine);
    commandLine.add_option("--clock", Clock, "The wall clock at the start, in the device's zone")
        ->capture_default_str();
    commandLine.add_option("--zone", Zone, "The device's offset from UTC")
        ->check(CLI::Validator(
            [](std::string& text) {
                // A validator reports failure by returning a text, and an empty one means success,
                // so the parser's exception is turned into its message. This checks the zone
                // without storing the seconds.
                try {
                    ParseZone(text);
                    return std::string();
                } catch (const std::runtime_error& failure) {
                    return std::string(failure.what());
                }
            },
            "+HH:MM"))
        ->capture_default_str();
    commandLine.add_option("--accounts", Accounts, "The account server: local, none, or a loopback port")
        ->check(CLI::IsMember({"local", "none"}) | CLI::Range(1, HighestPort))
        ->capture_default_str();
}

std::int64_t ParseClock(const std::string& text, int utcOffsetSeconds) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    // The extra character at the end catches anything after the seconds: a clean time fills six
    // fields, and one with a trailing "Z" fills seven and is refused.
    const int fields =
        std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second, &rest);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    // The calendar check refuses days that a month lacks, such as 30 February.
    if (fields != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        throw std::runtime_error(fmt::format("\"{}\" is not a time like 2026-03-06T20:30:00", text));
    const sys_seconds local = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
    // Local time runs ahead of UTC by the offset, so the offset is taken off: 20:30 at +08:00 is
    // 12:30 UTC.
    return local.time_since_epoch().count() - utcOffsetSeconds;
}

int ParseZone(const std::string& text) {
    constexpr int WestMost = 12 * 60, EastMost = 14 * 60;  // in minutes
    const auto digit = [&](std::size_t at) { return std::isdigit(static_cast<unsigned char>(text[at])) != 0; };
    // The length is tested first, which keeps the indexing that follows within the text.
    const bool isWritten = text.size() == 6 && (text[0] == '+' || text[0] == '-') && digit(1) && digit(2) &&
                           text[3] == ':' && digit(4) && digit(5);
    // Converted only when the form is right, since stoi throws its own kind of exception for text
    // without digits.
    const int hours = isWritten ? std::stoi(text.substr(1, 2)) : 0;
    const int minutes = isWritten ? std::stoi(text.substr(4, 2)) : 0;
    const bool isEast = text.starts_with('+');
    // The limits differ by side: +13:00 is 780 minutes and within 840, while -13:00 is beyond 720.
    if (!isWritten || minutes > 59 || hours * 60 + minutes > (isEast ? EastMost : WestMost))
        throw std::runtime_error(fmt::format("\"{}\" is not an offset from UTC like +08:00", text));
    // The sign is applied to hours and minutes together: -03:30 is -60 * 210, or -12600 seconds.
    return (isEast ? 60 : -60) * (hours * 60 + minutes);
}

}  // namespace Drive
