/*
 * Judges how crowded the taps of a tag are. CheckFrequent adds the current time to the tag's
 * record, trims it, has Throttle cut it into bursts and compares the largest with the configured
 * limit, then saves the record and works out the freeze. All of this shares one state of maps
 * keyed by tag, of which only the tap record is also written to the data store. FreshFreezeTime
 * has to run for a tag before CheckFrequent, whose lookups with at() otherwise throw
 * std::out_of_range.
 */
#include "common/time/frequent_check_util.h"

#include <map>

#include "common/data/json.h"
#include "common/log/log_helper.h"
#include "common/time/time_util.h"
#include "engine/process_state.h"

namespace Quorvane::Utils::FrequentCheckUtil {
namespace {

// FreezeTimeDic holds the length that the next freeze will get, already grown by the earlier ones.
struct State {
    std::map<std::string, Times> ClickData;
    std::map<std::string, FrequentCheckConfig> FrequentCheckConfigDic;
    std::map<std::string, float> FreezeTimeDic;
    std::map<std::string, DateTime> UnFreezeTimeDic;
} state;

// After this reset every tag needs FreshFreezeTime again, while its taps are reloaded from the
// store on first use.
const Engine::ProcessState::Resets resets([] { state = {}; });

std::string CacheKey(const std::string& tag) {
    return "FrequentCheckCache_" + tag;
}

// A damaged entry counts as an empty record; the next tap rewrites it.
Times LoadCache(const std::string& tag) {
    const std::string text = Data::DataHelper::Instance().GetString(CacheKey(tag), "");
    LogInfo("{} cache is {}", tag, text);
    try {
        return JsonHelper::Instance().ParseJson<Times>(text).value_or(Times{});
    } catch (const std::exception& failure) {
        LogWarning("{} cache is damaged: {}", tag, failure.what());
        return {};
    }
}

void SaveCache(const std::string& tag, const Times& data) {
    Data::DataHelper::Instance().SetString(CacheKey(tag), JsonHelper::Instance().ToJson(data, false));
}

std::string Join(const Times& times, std::string_view separator) {
    std::vector<std::string> texts;
    for (const DateTime time : times) texts.push_back(time.ToString());
    return fmt::to_string(fmt::join(texts, separator));
}

// The limit itself is still allowed: with CheckLockCount 5, a burst of 5 passes and one of 6
// freezes. Throttle returns at least one burst, so max never gets an empty range.
bool HasCrowdedBurst(const std::string& tag, const Times& record, const FrequentCheckConfig& config) {
    std::vector<std::ptrdiff_t> counts;
    for (const Times& burst : Throttle(record, config.ThrottleMillSeconds)) counts.push_back(std::ssize(burst));
    LogInfo("{} throttleData is {}", tag, fmt::join(counts, " "));
    return std::ranges::max(counts) > config.CheckLockCount;
}

}  // namespace

void FreshFreezeTime(const std::string& tag, const FrequentCheckConfig& config) {
    state.FrequentCheckConfigDic[tag] = config;
    state.FreezeTimeDic[tag] = config.FreezeTime;
}

Verdict CheckFrequent(const std::string& tag) {
    const FrequentCheckConfig& config = state.FrequentCheckConfigDic.at(tag);
    const DateTime now = DateTime::Now();
    // A reference into the map, so the trimming below changes the stored record itself.
    Times& record = AddDateCache(tag, now);
    ClearDateCache(record, config.CacheCount);

    const bool frozen = HasCrowdedBurst(tag, record, config);
    if (frozen) {
        // Keeping exactly the permitted number means that one more tap within the same burst
        // freezes the tag again.
        record = TakeLast(record, config.CheckLockCount);
        LogInfo("{} saveData is {}", tag, Join(record, " "));
    }
    SaveCache(tag, record);

    const float seconds = GetFreezeTime(tag, frozen);
    state.UnFreezeTimeDic[tag] = now + std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
    return {frozen, frozen ? seconds : 0};
}

Times& GetDateCache(const std::string& tag) {
    if (!state.ClickData.contains(tag)) state.ClickData[tag] = LoadCache(tag);
    return state.ClickData[tag];
}

Times& AddDateCache(const std::string& tag, DateTime dateTime) {
    Times& record = GetDateCache(tag);
    record.push_back(dateTime);
    LogInfo("clickData  {0}, add value is-{1}", Join(record, ","), dateTime.ToString());
    return record;
}

void ClearDateCache(Times& data, int cacheCount) {
    // Trims only past double the count, so not every tap causes a cut: with 10, a record of 20
    // stays and the 21st tap leaves 10.
    if (std::ssize(data) > 2 * std::ptrdiff_t{cacheCount}) data = TakeLast(data, cacheCount);
}

// Returns the length before growing it: a FreezeTime of 10 and a Factorial of 5 give freezes of
// 10, 15 and 20 seconds.
float GetFreezeTime(const std::string& tag, bool addFactorial) {
    const float seconds = state.FreezeTimeDic.at(tag);
    if (addFactorial) state.FreezeTimeDic[tag] += state.FrequentCheckConfigDic.at(tag).Factorial;
    return seconds;
}

std::optional<DateTime> GetUnFreezeTime(const std::string& tag) {
    const auto found = state.UnFreezeTimeDic.find(tag);
    return found == state.UnFreezeTimeDic.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Times> Throttle(const Times& dateTimes, int millisecond) {
    const std::chrono::milliseconds length{millisecond};
    std::vector<Times> bursts(1);
    for (const DateTime time : dateTimes) {
        // A burst is measured from its first tap, not from the previous one: at 1000 ms, taps at
        // 0, 600, 1000 and 1200 ms give {0, 600, 1000} and {1200}.
        if (!bursts.back().empty() && time - bursts.back().front() > length) bursts.emplace_back();
        bursts.back().push_back(time);
    }
    return bursts;
}

// The numbers are whole seconds: 10, 11 and 12 at 1500 ms give {10, 11} and {12}. One outside the
// calendar makes ToDateTime throw.
std::vector<std::vector<std::int64_t>> Throttle(const std::vector<std::int64_t>& unixLongData, int millisecond) {
    Times times;
    std::ranges::transform(unixLongData, std::back_inserter(times), TimeUtil::ToDateTime);
    std::vector<std::vector<std::int64_t>> bursts;
    for (const Times& burst : Throttle(times, millisecond)) {
        std::ranges::transform(burst, std::back_inserter(bursts.emplace_back()), TimeUtil::Unix);
    }
    return bursts;
}

}  // namespace Quorvane::Utils::FrequentCheckUtil
