// Conversions between date-times, Unix seconds and day numbers, and durations as short Chinese texts. Stored records
// and the account server rely on two conventions: seconds count from the 1970 epoch as the local clock showed it,
// and days from 2000-01-01 00:00 local time.
#pragma once

#include <string>
#include <utility>

#include "common/time/date_time.h"

namespace Quorvane::Utils {

enum class TimeUnit { Invalid, Millsecond, Second, Minute, Hour, Day, Week, Month, Year };

namespace TimeUtil {

using UnitCount = std::pair<TimeUnit, int>;

std::int64_t Unix(DateTime dateTime);
DateTime ToDateTime(std::int64_t unixSeconds);

// For numbers from a server or a file, which may lie outside the calendar.
std::optional<DateTime> TryToDateTime(std::int64_t unixSeconds);

// The same, for date-times read in a zone that far ahead of UTC rather than the device's.
std::int64_t UnixInZone(DateTime dateTime, std::chrono::seconds utcOffset);
std::optional<DateTime> TryToDateTimeInZone(std::int64_t unixSeconds, std::chrono::seconds utcOffset);
std::optional<DateTime> TryAdd2000_01_01Day(int dayIndex);

DateTime Add2000_01_01Day(int dayIndex);
int Subtract2000_01_01Day(DateTime dateTime);
int Subtract2000_01_01Day(std::int64_t unixSeconds);

bool AtNight(DateTime dateTime);
DateTime StartOfDay(DateTime theDate);
DateTime EndOfDay(DateTime theDate);

// The whole days, else the whole hours, else the minutes (at least one) of a positive duration.
UnitCount GetTimeMaxUnitFromDay2Minute(TimeSpan timeSpan);
UnitCount GetTimeMaxUnitFromDay2Minute(int resetSeconds);
std::string GetUnitStr(UnitCount unitCount);
std::string GetTimeMaxUnitFromDay2MinuteStr(std::int64_t resetSeconds);

// Days, hours and minutes, or seconds under a minute, in the language chosen.
std::string ToReadableString(TimeSpan span);
std::string ToReadableAgeString(TimeSpan span);

}  // namespace TimeUtil
}  // namespace Quorvane::Utils
