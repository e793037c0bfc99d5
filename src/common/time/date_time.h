// A reading of a clock and calendar between the years 1 and 9999, with no time zone attached.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Whatever would leave the calendar throws std::out_of_range; the `Try` forms answer with no value instead.
class DateTime {
public:
    // The zero date, 0001-01-01 00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::optional<DateTime> TryDate(int year, int month, int day);
    static DateTime MaxValue();

    // The device's clock, and how far it is ahead of UTC.
    static DateTime Now();
    static std::chrono::seconds UtcOffset();

    // ISO 8601. A text with "Z" or an offset is converted to local time, one without is taken as it stands.
    static std::optional<DateTime> TryParse(std::string_view text);
    std::string ToIsoString() const;
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    DateTime Date() const;

    std::optional<DateTime> TryAddSeconds(std::int64_t seconds) const;

    // 29 February becomes the 28th in a common year.
    std::optional<DateTime> TryAddYears(int years) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return ticks - other.ticks; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(TimeSpan sinceZero);

    std::chrono::local_days Days() const;
    std::chrono::hh_mm_ss<TimeSpan> TimeOfDay() const;

    TimeSpan ticks{};
};

}  // namespace Quorvane
