// How the driver is started.
#pragma once

#include <cstdint>
#include <string>

#include "host/launch_options.h"

namespace Drive {

// The driver's wall clock runs in a fixed zone, so that a scenario means the same everywhere.
inline constexpr int UtcOffsetSeconds = 8 * 3600;

struct Options {
    // With no data folder the driver makes a temporary one.
    Host::LaunchOptions Launch;
    std::uint64_t Seed = 1;
    std::string Clock = "2026-03-06T20:30:00";

    // "local", "none" or a loopback port.
    std::string Accounts = "local";

    void AddTo(CLI::App& commandLine);
};

// Unix seconds of a local time written as 2026-03-06T20:30:00. Throws for anything else.
std::int64_t ParseClock(const std::string& text);

}  // namespace Drive
