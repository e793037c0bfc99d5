// The shape that all shipped tables share, and their names. The rows are in config_rows.h.
#pragma once

#include <string>
#include <vector>

namespace Tessimar {

// Gives every table two names and a list of rows. The aliases below only declare their row
// structs, so this header does without config_rows.h; code that creates a table or touches its
// rows must include that one, because the vector then needs the complete row type.
template <class Row>
struct ConfigTable {
    std::string SheetName;
    std::string WorksheetName;
    // Order carries meaning for some tables: monsters, roles and skills are read by position, and
    // the first level row is level 1.
    std::vector<Row> dataArray;
};

using VersionConfig = ConfigTable<struct VersionConfigData>;
using DataFloatConfig = ConfigTable<struct DataFloatConfigData>;
using PriceTagConfig = ConfigTable<struct PriceTagConfigData>;
using CoinConfig = ConfigTable<struct CoinConfigData>;
using SkinConfig = ConfigTable<struct SkinConfigData>;
using IapProductConfig = ConfigTable<struct IapProductConfigData>;
using AchievementConfig = ConfigTable<struct AchievementConfigData>;
using ItemConfig = ConfigTable<struct ItemConfigData>;
using MonsterConfig = ConfigTable<struct MonsterConfigData>;
using RoleConfig = ConfigTable<struct RoleConfigData>;
using RoleSkillConfig = ConfigTable<struct RoleSkillConfigData>;
using LevelDifficulty = ConfigTable<struct LevelDifficultyData>;
using IrregularScreenConfig = ConfigTable<struct IrregularScreenConfigData>;

}  // namespace Tessimar
