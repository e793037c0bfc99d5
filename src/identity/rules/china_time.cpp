#include "identity/rules/china_time.h"

#include <stdexcept>

namespace Quorvane::RealName::TimeUtil {

std::int64_t Unix(DateTime dateTime) {
    return Utils::TimeUtil::UnixInZone(dateTime, ChinaUtcOffset);
}

DateTime ToDateTime(std::int64_t unixSeconds) {
    const auto time = TryToDateTime(unixSeconds);
    if (!time) throw std::out_of_range("the time is outside the calendar");
    return *time;
}

std::optional<DateTime> TryToDateTime(std::int64_t unixSeconds) {
    return Utils::TimeUtil::TryToDateTimeInZone(unixSeconds, ChinaUtcOffset);
}

int Subtract2000_01_01Day(DateTime dateTime) {
    return Utils::TimeUtil::Subtract2000_01_01Day(dateTime);
}

int Subtract2000_01_01Day(std::int64_t unixSeconds) {
    return Subtract2000_01_01Day(ToDateTime(unixSeconds));
}

DateTime FromDeviceTime(DateTime deviceTime) {
    return deviceTime + (ChinaUtcOffset - DateTime::UtcOffset());
}

DateTime ToDeviceTime(DateTime chinaTime) {
    return chinaTime - (ChinaUtcOffset - DateTime::UtcOffset());
}

}  // namespace Quorvane::RealName::TimeUtil
