#include "core/save/save_ranges.h"

#include <algorithm>
#include <cstdint>

#include "core/data_manager.h"
#include "core/save/progress_data.h"
#include "core/save/purchase_data.h"
#include "core/save/settings_data.h"

namespace Tessimar::SaveRanges {
namespace {

// The rate-app counter stops at this, once the prompt has been asked for.
constexpr int RateAppAsked = 4;
constexpr int LastHue = 359;
constexpr int LoudestStep = 2;

void Clamp(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}

void ClampCount(int& count) {
    Clamp(count, 0, LargestCount);
}

}  // namespace

int Added(int count, int change) {
    const std::int64_t sum = std::int64_t{count} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, LargestCount));
}

void KeepInRange(GameDataJsonRootobject& progress) {
    Clamp(progress.HighLevel, 0, DataManager::FinalLevel);
    ClampCount(progress.NormalCoin);
    Clamp(progress.CompleteGameTimeForRateApp, 0, RateAppAsked);
    for (const auto& row : progress.JsonAchievement) ClampCount(row->UnlockTimes);
    for (const auto& row : progress.JsonMonster) ClampCount(row->UnlockTimes);
    for (const auto& row : progress.JsonItem) ClampCount(row->UnlockTimes);
    for (const auto& row : progress.JsonRole) ClampCount(row->AdTimes);
}

void KeepInRange(GameSetRootobject& settings) {
    ClampCount(settings.TodayGameTimeMinute);
    ClampCount(settings.DurationMinute);
    Clamp(settings.Music, 0, LoudestStep);
    Clamp(settings.Sound, 0, LoudestStep);
    for (AllColor& slot : settings.AllColor) {
        Clamp(slot.ChangeHueValue, 0, LastHue);
        Clamp(slot.DisplayHueValue, 0, LastHue);
    }
}

void KeepInRange(MonetizeJsonData& purchases) {
    ClampCount(purchases.StarNum);
    ClampCount(purchases.PurchasedNum);
}

}  // namespace Tessimar::SaveRanges
