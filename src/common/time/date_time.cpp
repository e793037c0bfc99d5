#include "common/time/date_time.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

#include "common/text.h"
#include "engine/device/time.h"

namespace Quorvane {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr std::size_t FractionDigits = 7;
constexpr chrono::local_days ZeroDay{chrono::year{1} / 1 / 1};
constexpr TimeSpan CalendarLength = chrono::local_days{chrono::year{LastYear + 1} / 1 / 1} - ZeroDay;

bool IsInCalendar(TimeSpan sinceZero) {
    return sinceZero >= TimeSpan::zero() && sinceZero < CalendarLength;
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Takes ".1234567" off the front of the text, if it is there.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    std::string digits(text.substr(1, text.find_first_not_of("0123456789", 1) - 1));
    text.remove_prefix(digits.size() + 1);
    digits.resize(FractionDigits, '0');
    return TimeSpan{ParseNumber<int>(digits).value_or(0)};
}

// The offset that "", "Z" or "+08:00" stands for.
std::optional<chrono::seconds> ParseZone(std::string_view zone) {
    if (zone.empty()) return DateTime::UtcOffset();
    if (zone == "Z") return chrono::seconds{0};
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
    const auto hours = ParseNumber<unsigned>(zone.substr(1, 2));
    const auto minutes = ParseNumber<unsigned>(zone.substr(4));
    if (!hours || !minutes) return std::nullopt;
    return (chrono::hours{*hours} + chrono::minutes{*minutes}) * (zone[0] == '-' ? -1 : 1);
}

}  // namespace

DateTime::DateTime(TimeSpan sinceZero) : ticks(sinceZero) {
    if (!IsInCalendar(ticks)) throw std::out_of_range("the time is outside the calendar");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = TryDate(year, month, day);
    if (!date || !IsTimeOfDay(hour, minute, second)) throw std::out_of_range("there is no such date or time");
    ticks = date->ticks + chrono::hours{hour} + chrono::minutes{minute} + chrono::seconds{second};
}

std::optional<DateTime> DateTime::TryDate(int year, int month, int day) {
    if (year < 1 || year > LastYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime(chrono::local_days{date} - ZeroDay);
}

DateTime DateTime::MaxValue() {
    return DateTime(CalendarLength - TimeSpan{1});
}

DateTime DateTime::Now() {
    const TimeSpan sinceEpoch = chrono::milliseconds{Engine::WallClock::UnixMilliseconds()} + UtcOffset();
    return DateTime(sinceEpoch - ZeroDay.time_since_epoch());
}

chrono::seconds DateTime::UtcOffset() {
    return chrono::seconds{Engine::WallClock::UtcOffsetSeconds()};
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%nT%2d:%2d:%2d%n", &year, &month, &day, &length, &hour, &minute,
                &second, &length);
    const auto date = TryDate(year, month, day);
    if (!date || !IsTimeOfDay(hour, minute, second)) return std::nullopt;

    text.remove_prefix(static_cast<std::size_t>(length));
    const TimeSpan fraction = TakeFraction(text);
    const auto offset = ParseZone(text);
    if (!offset) return std::nullopt;
    const DateTime written = DateTime(year, month, day, hour, minute, second) + fraction;
    return written.TryAddSeconds((UtcOffset() - *offset).count());
}

std::string DateTime::ToIsoString() const {
    std::string fraction = fmt::format(".{:0{}}", TimeOfDay().subseconds().count(), FractionDigits);
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const chrono::hh_mm_ss offset{UtcOffset()};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second(), fraction, offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

std::string DateTime::ToString() const {
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return int{chrono::year_month_day{Days()}.year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day{Days()}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day{Days()}.day()});
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay().minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().seconds().count());
}

int DateTime::DayOfYear() const {
    return static_cast<int>((Days() - DateTime(Year(), 1, 1).Days()).count()) + 1;
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(chrono::weekday{Days()}.c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(chrono::floor<chrono::days>(ticks));
}

std::optional<DateTime> DateTime::TryAddSeconds(std::int64_t seconds) const {
    // Tested in seconds first, since a wild number would overflow as ticks.
    constexpr std::int64_t Longest = chrono::floor<chrono::seconds>(CalendarLength).count();
    if (seconds < -Longest || seconds > Longest) return std::nullopt;
    const TimeSpan sum = ticks + chrono::seconds{seconds};
    return IsInCalendar(sum) ? std::optional(DateTime(sum)) : std::nullopt;
}

std::optional<DateTime> DateTime::TryAddYears(int years) const {
    if (years < -LastYear || years > LastYear) return std::nullopt;
    auto date = TryDate(Year() + years, Month(), Day());
    if (!date) date = TryDate(Year() + years, Month(), Day() - 1);
    return date ? std::optional(*date + (*this - Date())) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(ticks + span);
}

chrono::local_days DateTime::Days() const {
    return ZeroDay + chrono::floor<chrono::days>(ticks);
}

chrono::hh_mm_ss<TimeSpan> DateTime::TimeOfDay() const {
    return chrono::hh_mm_ss{*this - Date()};
}

}  // namespace Quorvane
