// The shipped tables, indexed by id, and the saved rows that belong to them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_rows.h"
#include "core/save/purchase_data.h"

namespace Tessimar {

enum class ConfigType { ItemConfig, MonsterConfig, AchievementConfig, RoleConfig };

template <class Row>
using RowsById = std::map<std::string, Row>;

template <class Row>
using SaveRowsById = RowsById<std::shared_ptr<Row>>;

// The row with that id, or null.
template <class Row>
const Row* FindRow(const RowsById<Row>& rows, const std::string& id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

class GameConfigManager {
public:
    // The first call loads the tables and reads the progress and purchase files.
    static GameConfigManager& GetInstance();

    float GetFloatConfigDataViaId(const std::string& id, float ifNullDefaultValue) const;

    // The id of a product's price tag.
    std::optional<std::string> GetConfigPriceTag(const std::string& iapId) const;

    // The count at which an item, monster or achievement unlocks; 0 for anything else.
    int GetUnlockMaxUnlockTimes(ConfigType type, const std::string& id) const;
    const std::string& GetClientVersion() const;

    // Brings the saved lists in line with the tables, keeping all progress, and saves them.
    void CheckConfig();

    // Whether each saved list has one row, and only one, for each row of its table that is not dead, and none whose
    // id the table lacks: what the game's lookups by id need of the lists, whatever their order.
    bool AreSavesComplete() const;

    // Whether a record, once brought in line with the tables, is what a first start makes of the shipped one.
    bool IsAsShipped(const GameDataJsonRootobject& progress) const;
    bool IsAsShipped(const MonetizeJsonData& purchases) const;

    // Parse the JSON of the progress or purchase file. Each list is cut as it is read to the rows that bringing it in
    // line with the tables keeps, so that no padding of a file inside its bound takes more memory than its rows.
    GameDataJsonRootobject ParseProgress(std::string_view json) const;
    MonetizeJsonData ParsePurchases(std::string_view json) const;

    // Points the Json...Dic indexes at the rows now in memory. Every read of a save file ends with this.
    void IndexSaveRows();

    const Tessimar::VersionConfig& VersionConfig;
    const Tessimar::DataFloatConfig& DataFloatConfig;
    const Tessimar::PriceTagConfig& PriceTagConfig;
    const Tessimar::CoinConfig& ConicConfig;
    const Tessimar::SkinConfig& SkinConfig;
    const Tessimar::IapProductConfig& IapProductConfig;
    const Tessimar::RoleConfig& RoleConfig;
    const Tessimar::MonsterConfig& MonsterConfig;
    const Tessimar::AchievementConfig& AchievementConfig;
    const Tessimar::ItemConfig& ItemConfig;
    const Tessimar::IrregularScreenConfig& IrregularScreenConfig;

    RowsById<DataFloatConfigData> DataFloatConfigDataDic;
    RowsById<PriceTagConfigData> PriceTagConfigDataDic;
    RowsById<CoinConfigData> CoinConfigDataDic;
    RowsById<SkinConfigData> SkinConfigDataDic;
    RowsById<IapProductConfigData> IapProductConfigDataDic;
    RowsById<RoleConfigData> RoleConfigDataDic;
    RowsById<MonsterConfigData> MonsterConfigDataDic;
    RowsById<AchievementConfigData> AchievementConfigDataDic;
    RowsById<ItemConfigData> ItemConfigDataDic;

    // In table order.
    std::vector<SkinConfigData> ConfigAliveSkinList;
    std::vector<IapProductConfigData> ConfigAliveIapProductList;
    std::vector<RoleConfigData> ConfigAliveRoleList;
    std::vector<MonsterConfigData> ConfigAliveMonsterList;

    SaveRowsById<JsonSkin> JsonSkinDic;
    SaveRowsById<JsonIapProduct> JsonIapProductDic;
    SaveRowsById<JsonRole> JsonRoleDic;
    SaveRowsById<JsonMonster> JsonMonsterDic;
    SaveRowsById<JsonAchievement> JsonAchievementDic;
    SaveRowsById<JsonItem> JsonItemDic;

private:
    GameConfigManager();

    void LoadConfig();
};

}  // namespace Tessimar
