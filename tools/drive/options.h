// How the driver is started.
#pragma once

#include <cstdint>
#include <string>

#include "host/launch_options.h"

namespace Drive {

// The driver's wall clock runs in a zone of its own choosing, China's unless told, so that a scenario means the
// same everywhere.
inline constexpr int DefaultUtcOffsetSeconds = 8 * 3600;

struct Options {
    // With no data folder the driver makes a temporary one.
    Host::LaunchOptions Launch;
    std::uint64_t Seed = 1;
    std::string Clock = "2026-03-06T20:30:00";  // the wall time in `Zone`
    std::string Zone = "+08:00";                // the device's offset from UTC

    // "local", "none" or a loopback port.
    std::string Accounts = "local";

    void AddTo(CLI::App& commandLine);
};

// Unix seconds of a local time written as 2026-03-06T20:30:00, in the zone that far ahead of UTC. Throws for
// anything else.
std::int64_t ParseClock(const std::string& text, int utcOffsetSeconds = DefaultUtcOffsetSeconds);

// The seconds of an offset from UTC written as +08:00 or -03:30, within the zones that exist. Throws for anything else.
int ParseZone(const std::string& text);

}  // namespace Drive
