/*
 * Converts between date-times and numbers by arithmetic from a fixed starting point, and cuts
 * durations into units for display. The forms for the device's zone pass its current offset to the
 * InZone forms, and the throwing forms unwrap the Try forms through InCalendar, so the bounds are
 * checked in one way. Durations become text either as their largest unit with a fixed Chinese
 * caption, or as several parts worded by the localization.
 */
#include "common/time/time_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/device/localization.h"

namespace Quorvane::Utils::TimeUtil {
namespace {

using namespace std::chrono;

constexpr int NightBeginHour = 22;
constexpr int NightEndHour = 8;
constexpr double DaysPerYear = 365.25;

DateTime StartDay() {
    return {2000, 1, 1};
}

// The epoch as a clock in that zone showed it: an offset of 8 hours gives 1970-01-01 08:00, which
// UnixInZone turns into 0. A round trip needs the same offset both ways.
DateTime Epoch(seconds utcOffset) {
    return DateTime(1970, 1, 1) + utcOffset;
}

// Drops the fraction towards zero: 36 hours are 1 day, and minus 36 hours are minus 1. The count
// has to fit an int.
template <class Unit>
int Whole(TimeSpan span) {
    return static_cast<int>(duration_cast<Unit>(span).count());
}

DateTime InCalendar(std::optional<DateTime> time) {
    if (!time) throw std::out_of_range("the time is outside the calendar");
    return *time;
}

std::string_view UnitText(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Millsecond: return "毫秒";
        case TimeUnit::Second: return "秒";
        case TimeUnit::Hour: return "小时";
        case TimeUnit::Day: return "日";
        case TimeUnit::Month: return "月";
        case TimeUnit::Year: return "年";
        // Minute and Invalid both end here, so a duration of zero reads "0分钟".
        default: return "分钟";
    }
}

}  // namespace

std::int64_t Unix(DateTime dateTime) {
    return UnixInZone(dateTime, DateTime::UtcOffset());
}

DateTime ToDateTime(std::int64_t unixSeconds) {
    return InCalendar(TryToDateTime(unixSeconds));
}

std::optional<DateTime> TryToDateTime(std::int64_t unixSeconds) {
    return TryToDateTimeInZone(unixSeconds, DateTime::UtcOffset());
}

std::int64_t UnixInZone(DateTime dateTime, seconds utcOffset) {
    return duration_cast<seconds>(dateTime - Epoch(utcOffset)).count();
}

std::optional<DateTime> TryToDateTimeInZone(std::int64_t unixSeconds, seconds utcOffset) {
    return Epoch(utcOffset).TryAddSeconds(unixSeconds);
}

std::optional<DateTime> TryAdd2000_01_01Day(int dayIndex) {
    // The chrono conversion multiplies in 64 bits, so a large day index does not overflow before
    // the calendar check.
    return StartDay().TryAddSeconds(seconds{days{dayIndex}}.count());
}

DateTime Add2000_01_01Day(int dayIndex) {
    return InCalendar(TryAdd2000_01_01Day(dayIndex));
}

int Subtract2000_01_01Day(DateTime dateTime) {
    return Whole<days>(dateTime - StartDay());
}

int Subtract2000_01_01Day(std::int64_t unixSeconds) {
    return Subtract2000_01_01Day(ToDateTime(unixSeconds));
}

bool AtNight(DateTime dateTime) {
    // The night spans midnight, hence "or": 22:00 to 07:59 count, 08:00 does not.
    return dateTime.Hour() >= NightBeginHour || dateTime.Hour() < NightEndHour;
}

DateTime StartOfDay(DateTime theDate) {
    return theDate.Date();
}

DateTime EndOfDay(DateTime theDate) {
    // One tick of 100 ns before the next midnight, so the result still belongs to the same day.
    return theDate.Date() + (days{1} - TimeSpan{1});
}

// Smaller units are dropped, not rounded: 36 hours give 1 day and 90 minutes give 1 hour. Zero or
// less gives Invalid.
UnitCount GetTimeMaxUnitFromDay2Minute(TimeSpan timeSpan) {
    if (timeSpan <= TimeSpan::zero()) return {TimeUnit::Invalid, 0};
    if (timeSpan >= days{1}) return {TimeUnit::Day, Whole<days>(timeSpan)};
    if (timeSpan >= hours{1}) return {TimeUnit::Hour, Whole<hours>(timeSpan)};
    return {TimeUnit::Minute, std::max(1, Whole<minutes>(timeSpan))};
}

UnitCount GetTimeMaxUnitFromDay2Minute(int resetSeconds) {
    return GetTimeMaxUnitFromDay2Minute(seconds{resetSeconds});
}

std::string GetUnitStr(UnitCount unitCount) {
    return fmt::format("{0}{1}", unitCount.second, UnitText(unitCount.first));
}

std::string GetTimeMaxUnitFromDay2MinuteStr(std::int64_t resetSeconds) {
    // A TimeSpan counts ticks of 100 ns in 64 bits, so larger numbers of seconds would overflow in
    // the conversion. Negative ones become zero.
    constexpr std::int64_t Longest = duration_cast<seconds>(TimeSpan::max()).count();
    return GetUnitStr(GetTimeMaxUnitFromDay2Minute(seconds{std::clamp<std::int64_t>(resetSeconds, 0, Longest)}));
}

std::string ToReadableString(TimeSpan span) {
    const int dayPart = Whole<days>(span);
    const int hourPart = Whole<hours>(span % days{1});
    const int minutePart = Whole<minutes>(span % hours{1});
    const int secondPart = Whole<seconds>(span % minutes{1});
    // More than 30 leftover seconds add one minute: 3 min 40 s read as 4 minutes, 3 min 30 s as 3.
    const bool roundsUp = span >= minutes{1} && secondPart > 30;

    // Chinese writes the parts together, English with a space between them.
    const std::string_view gap = Engine::Localization::Language() == Engine::Localization::Chinese ? "" : " ";
    std::string text;
    const auto add = [&](std::string part) { text += (text.empty() ? "" : std::string(gap)) + part; };
    if (dayPart != 0) add(Engine::Localization::TranslateWith("time_days", dayPart));
    if (hourPart != 0) add(Engine::Localization::TranslateWith("time_hours", hourPart));
    if (minutePart != 0) add(Engine::Localization::TranslateWith("time_minutes", minutePart + roundsUp));
    // No part was added, so the span is under a minute and secondPart is all of it.
    return text.empty() ? Engine::Localization::TranslateWith("time_seconds", secondPart) : text;
}

std::string ToReadableAgeString(TimeSpan span) {
    // Rounds to the nearest year instead of counting completed ones: 180 days give 0, 200 days
    // give 1.
    return std::to_string(std::lround(Whole<days>(span) / DaysPerYear));
}

}  // namespace Quorvane::Utils::TimeUtil
