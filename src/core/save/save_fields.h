// The format of the three save files: the keys of each record, in the order they are written.
#pragma once

#include "core/json/record_json.h"
#include "core/save/progress_data.h"
#include "core/save/purchase_data.h"
#include "core/save/settings_data.h"

namespace Tessimar {

// The visitor is called with each key and a reference to its member, so one listing can serve
// reading as well as writing. The auto parameter makes Fields a template, which lets several
// source files include this header without a clash of definitions. The key is a string of its own:
// renaming a member leaves the file format alone, while renaming a key cuts it off from files
// already written.
void Fields(auto& field, JsonAchievement& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("LockState", row.LockState);
    field("UnlockTimes", row.UnlockTimes);
}

void Fields(auto& field, JsonMonster& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("LockState", row.LockState);
    field("UnlockTimes", row.UnlockTimes);
}

void Fields(auto& field, JsonItem& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("LockState", row.LockState);
    field("Notice", row.Notice);
    field("UnlockTimes", row.UnlockTimes);
}

// AdTimes is the one value of this row that KeepInRange limits; the others are not checked there.
void Fields(auto& field, JsonRole& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("AdTimes", row.AdTimes);
    field("LockState", row.LockState);
    field("GfLock", row.GfLock);
    field("NowSkin", row.NowSkin);
}

void Fields(auto& field, JsonSkin& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("LockState", row.LockState);
}

// A counter added here gets no range by itself: KeepInRange for this record names each member that
// it limits, such as HighLevel and NormalCoin.
void Fields(auto& field, GameDataJsonRootobject& root) {
    field("RealName", root.RealName);
    field("IdCard", root.IdCard);
    field("NoticeAutoSetAgeInfo", root.NoticeAutoSetAgeInfo);
    field("PlayerAge0Date", root.PlayerAge0Date);
    field("RealNameCallServerLeaveTimes", root.RealNameCallServerLeaveTimes);
    field("LastCallServerNetDate", root.LastCallServerNetDate);
    field("Version", root.Version);
    field("HighLevel", root.HighLevel);
    field("NormalCoin", root.NormalCoin);
    field("IsFirstGame", root.IsFirstGame);
    field("CompleteGameTimeForRateApp", root.CompleteGameTimeForRateApp);
    field("IsHaveDanceLight", root.IsHaveDanceLight);
    field("IsHaveMonsterLight", root.IsHaveMonsterLight);
    field("ZeroItemNum", root.ZeroItemNum);
    field("OneItemNum", root.OneItemNum);
    field("TwoItemNum", root.TwoItemNum);
    field("JsonAchievement", root.JsonAchievement);
    field("JsonMonster", root.JsonMonster);
    field("JsonItem", root.JsonItem);
    field("JsonRole", root.JsonRole);
    field("JsonSkin", root.JsonSkin);
}

void Fields(auto& field, JsonIapProduct& row) {
    field("Index", row.Index);
    field("Id", row.Id);
    field("IsBuy", row.IsBuy);
}

void Fields(auto& field, MonetizeJsonData& root) {
    field("DateTagForMonetize", root.DateTagForMonetize);
    field("PurchasedNum", root.PurchasedNum);
    field("StarNum", root.StarNum);
    field("JsonIapProduct", root.JsonIapProduct);
    // A list of plain strings, not of rows; KeepInRange drops from it what is no order id, and
    // repeats.
    field("GrantedOrders", root.GrantedOrders);
}

void Fields(auto& field, AllColor& slot) {
    field("Index", slot.Index);
    field("LowHueValue", slot.LowHueValue);
    field("ChangeHueValue", slot.ChangeHueValue);
    field("DisplayHueValue", slot.DisplayHueValue);
}

// KeepInReach matches a control to the shipped one by its place in the list, not by Index, so the
// order of a layout's controls has to stay the same.
void Fields(auto& field, CtrlData& control) {
    field("Index", control.Index);
    field("X", control.X);
    field("Y", control.Y);
    field("Scale", control.Scale);
}

// HoldsOnlyDefaults compares settings by their printed text, so a setting that is not listed here
// could differ from the default without being noticed.
void Fields(auto& field, GameSetRootobject& root) {
    field("AllowPrivacy", root.AllowPrivacy);
    // The key differs from the member's name. The key is what existing files hold, so it is the
    // one that has to stay.
    field("IsTutorial", root.TutorialPassed);
    field("IsGX", root.IsGX);
    field("LanguageIndex", root.LanguageIndex);
    field("TodayGameTimeMinute", root.TodayGameTimeMinute);
    field("DateTagForGameLastTime", root.DateTagForGameLastTime);
    field("DurationMinute", root.DurationMinute);
    field("Age0DurationMinute", root.Age0DurationMinute);
    // This key and the three layout keys below are repeated as strings in Parsed, which cuts those
    // lists by name; a key changed here has to be changed there too.
    field("AllColor", root.AllColor);
    field("ChangedHue", root.ChangedHue);
    field("NowColorIndex", root.NowColorIndex);
    field("Light", root.Light);
    field("Music", root.Music);
    field("Sound", root.Sound);
    field("WholeModeCtrlData", root.WholeModeCtrlData);
    field("ScatterModeCtrlData", root.ScatterModeCtrlData);
    field("SlideModeCtrlData", root.SlideModeCtrlData);
    field("CtrlModeIndex", root.CtrlModeIndex);
}

}  // namespace Tessimar
