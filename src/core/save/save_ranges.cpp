/*
 * Turns the JSON of a save file into a record whose checked values lie within what play can reach.
 * Each Parsed first parses, with the lists cut on the way, and then calls the KeepInRange for its
 * record, which corrects values in place instead of rejecting the file. Text that does not parse
 * throws, and SaveFile::Read then treats the file as damaged. Added keeps sums made during play
 * within the same limits as the counts read from disk.
 */
#include "core/save/save_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "common/util/order_id.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/save_fields.h"
#include "core/save/save_file.h"
#include "player/controls/control_layout.h"
#include "scenes/start/menu_gate.h"

namespace Tessimar::SaveRanges {
namespace {

// The rate-app counter stops one past the runs before rating, once the prompt has been asked for.
constexpr int RateAppAsked = RunsBeforeRating + 1;
// The hue slider and the slots' own hues never reach the range itself.
constexpr int LastHue = ColorPalette::HueRange - 1;
// The default volume step is also the highest one allowed.
constexpr int LoudestStep = MenuGate::DefaultAudioNum;

// std::clamp requires that lowest is not above highest.
void Clamp(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}

// For example, -5 becomes 0 and 2,000,000,000 becomes 999,999,999.
void ClampCount(int& count) {
    Clamp(count, 0, LargestCount);
}

// Where the layout editor can put a control. One that the shipped layout keeps out of sight, the editor never shows,
// so it stays where the shipped layout has it.
void KeepInReach(std::vector<CtrlData>& layout, const std::vector<CtrlData>& shipped) {
    for (std::size_t place = 0; place < layout.size(); ++place) {
        CtrlData& control = layout[place];
        // Controls are paired by place, and a shipped X beyond HalfWidth on either side marks one
        // as out of sight. Clamping it like the others would pull it to the edge of the screen.
        if (place < shipped.size() && std::abs(shipped[place].X) > ControlReach::HalfWidth) {
            // Only Index is kept from the save; position and scale come from the shipped layout.
            control = {control.Index, shipped[place].X, shipped[place].Y, shipped[place].Scale};
            continue;
        }
        control.X = std::clamp(control.X, -ControlReach::HalfWidth, ControlReach::HalfWidth);
        control.Y = std::clamp(control.Y, 0.0f, ControlReach::HighestY);
        control.Scale = std::clamp(control.Scale, ControlReach::SmallestScale, ControlReach::LargestScale);
    }
}

}  // namespace

// Root appears only in the return type, and that is how this specialization is matched to its
// record.
template <>
GameSetRootobject Parsed(std::string_view json) {
    const RecordJson::ListCut layout{ControlCount};
    auto settings = RecordJson::Parse<GameSetRootobject>(json, {{"AllColor", {ColorPalette::ColorCount}},
                                                                {"WholeModeCtrlData", layout},
                                                                {"ScatterModeCtrlData", layout},
                                                                {"SlideModeCtrlData", layout}});
    KeepInRange(settings);
    return settings;
}

template <>
GameDataJsonRootobject Parsed(std::string_view json) {
    auto progress = GameConfigManager::GetInstance().ParseProgress(json);
    KeepInRange(progress);
    return progress;
}

template <>
MonetizeJsonData Parsed(std::string_view json) {
    auto purchases = GameConfigManager::GetInstance().ParsePurchases(json);
    KeepInRange(purchases);
    return purchases;
}

// The sum is made in 64 bits, as two large ints could overflow before the clamp. 999,999,990 + 20
// gives 999,999,999, and 5 - 8 gives 0. A cost above the balance therefore ends at 0 without an
// error, so a caller that must refuse it has to compare first.
int Added(int count, int change) {
    const std::int64_t sum = std::int64_t{count} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, LargestCount));
}

// The rows are reached through pointers that are not checked, so the lists must hold no null row.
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
    // Each mode is compared with its own shipped layout, since a control may be out of sight in
    // one and shown in another.
    const GameSetRootobject shipped = SettingsFile.Default();
    KeepInReach(settings.WholeModeCtrlData, shipped.WholeModeCtrlData);
    KeepInReach(settings.ScatterModeCtrlData, shipped.ScatterModeCtrlData);
    KeepInReach(settings.SlideModeCtrlData, shipped.SlideModeCtrlData);
}

void KeepInRange(MonetizeJsonData& purchases) {
    ClampCount(purchases.StarNum);
    ClampCount(purchases.PurchasedNum);
    // What is no order id, and a repeat, is dropped, whichever way the record came.
    std::set<std::string> seen;
    // The first of equal ids stays: A, B, A becomes A, B. An invalid id is dropped before it
    // reaches the set.
    std::erase_if(purchases.GrantedOrders,
                  [&](const std::string& id) { return !Quorvane::OrderId::IsValid(id) || !seen.insert(id).second; });
}

}  // namespace Tessimar::SaveRanges
