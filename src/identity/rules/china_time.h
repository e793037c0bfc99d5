// The identity library's conversions between date-times, Unix seconds and day numbers. The rules it applies to
// minors are China's, so it reads every date and hour in China Standard Time, whatever zone the device is set to:
// its date-times are China's wall time, and its Unix seconds are the plain ones that the records and the server hold.
#pragma once

#include "common/time/time_util.h"

namespace Quorvane::RealName::TimeUtil {

// What needs no zone is the common library's.
using namespace Utils::TimeUtil;

inline constexpr std::chrono::hours ChinaUtcOffset{8};

std::int64_t Unix(DateTime dateTime);
DateTime ToDateTime(std::int64_t unixSeconds);
std::optional<DateTime> TryToDateTime(std::int64_t unixSeconds);
int Subtract2000_01_01Day(DateTime dateTime);
int Subtract2000_01_01Day(std::int64_t unixSeconds);

// The same moment on China's clock and on the device's.
DateTime FromDeviceTime(DateTime deviceTime);
DateTime ToDeviceTime(DateTime chinaTime);

}  // namespace Quorvane::RealName::TimeUtil
