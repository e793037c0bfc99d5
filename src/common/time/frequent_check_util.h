// Tells whether a control is tapped too often. The taps of each tag are recorded across restarts and cut into
// bursts; a burst with too many taps freezes the tag, for a little longer each time. Main thread only.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/time/date_time.h"

namespace Quorvane::Utils::FrequentCheckUtil {

using Times = std::vector<DateTime>;

struct FrequentCheckConfig {
    float FreezeTime;         // seconds of the first freeze
    float Factorial;          // seconds added after each freeze
    int ThrottleMillSeconds;  // length of a burst, from its first tap
    int CheckLockCount;       // most taps that a burst may hold
    int CacheCount;           // taps left when the record is trimmed
};

struct Verdict {
    bool frozen = false;
    float seconds = 0;
};

// Configures the tag, which must come before its first tap, and restarts its growing freeze time.
void FreshFreezeTime(const std::string& tag, const FrequentCheckConfig& config);

// Records a tap now and judges it.
Verdict CheckFrequent(const std::string& tag);

// The live record of the tag, oldest tap first.
Times& GetDateCache(const std::string& tag);
Times& AddDateCache(const std::string& tag, DateTime dateTime);
void ClearDateCache(Times& data, int cacheCount);

float GetFreezeTime(const std::string& tag, bool addFactorial);
std::optional<DateTime> GetUnFreezeTime(const std::string& tag);

// The bursts of the times; no times give one empty burst.
std::vector<Times> Throttle(const Times& dateTimes, int millisecond);
std::vector<std::vector<std::int64_t>> Throttle(const std::vector<std::int64_t>& unixLongData, int millisecond);

template <class T>
std::vector<T> TakeLast(const std::vector<T>& source, int count) {
    return {source.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(source)), source.end()};
}

}  // namespace Quorvane::Utils::FrequentCheckUtil
