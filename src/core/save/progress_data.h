// What "GD.json" holds: everything the player has earned across runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/states.h"

namespace Tessimar {

// Rows are shared: the game edits them in place, and the next save writes them.
template <class Row>
using SaveRows = std::vector<std::shared_ptr<Row>>;

// The home scene asks for a rating once this many runs have ended; the counter then goes one past it, and stops.
inline constexpr int RunsBeforeRating = 3;

struct JsonAchievement {
    // Counts one step towards the achievement, and awards it when the table's count is reached.
    static void AddUnlockTimes(const std::string& id);

    std::string GetAchievementNameTermId() const { return "achievement_name_" + Id; }
    std::string GetAchievementUnlockInfoTermId() const { return "achievement_unlockInfo_" + Id; }

    int Index = 0;
    std::string Id;
    Tessimar::LockState LockState = Tessimar::LockState::Lock;
    int UnlockTimes = 0;
};

struct JsonMonster {
    std::string GetMonsterNameTermId() const { return "monster_name_" + Id; }
    std::string GetMonsterSkillTermId() const { return "monster_skill_" + Id; }
    std::string GetMonsterMoveTermId() const;

    int Index = 0;
    std::string Id;
    Tessimar::LockState LockState = Tessimar::LockState::Lock;
    int UnlockTimes = 0;  // kills
};

struct JsonItem {
    std::string GetItemNameTermId() const { return "item_name_" + Id; }
    std::string GetItemInfoTermId() const { return "item_info_" + Id; }
    std::string GetItemUnlockMethodTermId() const { return "item_unlockInfo_" + Id; }

    int Index = 0;
    std::string Id;
    Tessimar::LockState LockState = Tessimar::LockState::Lock;
    bool Notice = false;  // the new-item panel may still introduce it
    int UnlockTimes = 0;
};

struct JsonRole {
    int Index = 0;
    std::string Id;
    int AdTimes = 0;  // trials left, one for each rewarded ad
    Tessimar::LockState LockState = Tessimar::LockState::Lock;
    bool GfLock = true;  // its friend is still waiting to be rescued
    std::optional<std::string> NowSkin;
};

struct JsonSkin {
    int Index = 0;
    std::string Id;
    Tessimar::LockState LockState = Tessimar::LockState::Lock;
};

struct GameDataJsonRootobject {
    std::optional<std::string> Version;  // the client version that last reconciled the lists
    int HighLevel = 0;
    int NormalCoin = 0;
    int CompleteGameTimeForRateApp = 0;
    SaveRows<Tessimar::JsonAchievement> JsonAchievement;
    SaveRows<Tessimar::JsonMonster> JsonMonster;
    SaveRows<Tessimar::JsonItem> JsonItem;
    SaveRows<Tessimar::JsonRole> JsonRole;
    SaveRows<Tessimar::JsonSkin> JsonSkin;

    // Part of the file format, and otherwise unused.
    std::string RealName;
    std::string IdCard;
    bool NoticeAutoSetAgeInfo = false;
    std::string PlayerAge0Date;
    int RealNameCallServerLeaveTimes = 5;
    std::string LastCallServerNetDate;
    bool IsFirstGame = false;
    bool IsHaveDanceLight = false;
    bool IsHaveMonsterLight = false;
    int ZeroItemNum = 0;
    int OneItemNum = 0;
    int TwoItemNum = 0;
};

}  // namespace Tessimar
