#include "drive/options.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

namespace Drive {

void Options::AddTo(CLI::App& commandLine) {
    constexpr int HighestPort = 65535;
    commandLine.add_option("--seed", Seed, "Where every random number comes from")->capture_default_str();
    Launch.AddTo(commandLine);
    commandLine.add_option("--clock", Clock, "The wall clock at the start")->capture_default_str();
    commandLine.add_option("--accounts", Accounts, "The account server: local, none, or a loopback port")
        ->check(CLI::IsMember({"local", "none"}) | CLI::Range(1, HighestPort))
        ->capture_default_str();
}

std::int64_t ParseClock(const std::string& text) {
    using namespace std::chrono;
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    const int fields =
        std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%c", &y, &m, &d, &hour, &minute, &second, &rest);
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (fields != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59)
        throw std::runtime_error(fmt::format("\"{}\" is not a time like 2026-03-06T20:30:00", text));
    const sys_seconds local = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
    return local.time_since_epoch().count() - UtcOffsetSeconds;
}

}  // namespace Drive
