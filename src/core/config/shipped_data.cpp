/*
 * Finds the text of shipped resources and keeps each config table once it is parsed. Table takes
 * the path from Resource, and Read fetches the text through ReadText and parses it. ReadText
 * throws when neither the profile nor the assets hold the file.
 */
#include "core/config/shipped_data.h"

#include "core/config/config_fields.h"
#include "core/config/shipped_json.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/process_state.h"

namespace Tessimar::ShippedData {
namespace {

// A table type needs both a path here and an instantiation at the end of the file; this null
// default names no file.
template <class Table>
constexpr const char* Resource = nullptr;

// clang-format off
template <> constexpr const char* Resource<VersionConfig> = "_a_config/VersionConfig";
template <> constexpr const char* Resource<DataFloatConfig> = "_a_config/DataFloatConfig";
template <> constexpr const char* Resource<PriceTagConfig> = "_a_config/PriceTagConfig";
template <> constexpr const char* Resource<CoinConfig> = "_a_config/CoinConfig";
template <> constexpr const char* Resource<SkinConfig> = "_a_config/SkinConfig";
template <> constexpr const char* Resource<IapProductConfig> = "_a_config/IapProductConfig";
template <> constexpr const char* Resource<AchievementConfig> = "_a_config/AchievementConfig";
template <> constexpr const char* Resource<ItemConfig> = "_a_config/ItemConfig";
template <> constexpr const char* Resource<MonsterConfig> = "_a_config/MonsterConfig";
template <> constexpr const char* Resource<RoleConfig> = "_a_config/RoleConfig";
template <> constexpr const char* Resource<RoleSkillConfig> = "_a_config/RoleSkillConfig";
template <> constexpr const char* Resource<LevelDifficulty> = "_a_config/LevelDifficulty";
template <> constexpr const char* Resource<IrregularScreenConfig> = "_a_config/IrregularScreenConfig";
// clang-format on

}  // namespace

std::string ReadText(std::string_view resource) {
    // "_a_config/RoleConfig" becomes "RoleConfig.json". Without a slash, rfind gives npos, and
    // adding 1 wraps it to 0, so the whole name stays.
    const std::string file = std::string(resource.substr(resource.rfind('/') + 1)) + ".json";
    // The profile comes first, and its file replaces the shipped one whole: rows of the two are
    // not merged.
    if (auto text = Engine::Files::ReadShipped(Engine::Device::ProfileFolder() + "/" + file)) return *text;
    if (auto text = Engine::Files::ReadAsset("tables/" + file)) return *text;
    throw std::runtime_error(fmt::format("the shipped file tables/{} is missing", file));
}

// Kept from the first use on; the profile, which may replace a table, is the same for the whole game.
template <class ConfigTableType>
const ConfigTableType& Table() {
    // Each table type has its own static here. Callers such as GameConfigManager hold references
    // to the table, so it must not be replaced while they live.
    static Engine::ProcessState::Lazy<const ConfigTableType> table;
    return table.Get([] { return new ConfigTableType(Read<ConfigTableType>(Resource<ConfigTableType>)); });
}

// The template's body is in this file, so other source files can link only to the tables named
// here. The type argument is deduced from the return type.
template const VersionConfig& Table();
template const DataFloatConfig& Table();
template const PriceTagConfig& Table();
template const CoinConfig& Table();
template const SkinConfig& Table();
template const IapProductConfig& Table();
template const AchievementConfig& Table();
template const ItemConfig& Table();
template const MonsterConfig& Table();
template const RoleConfig& Table();
template const RoleSkillConfig& Table();
template const LevelDifficulty& Table();
template const IrregularScreenConfig& Table();

}  // namespace Tessimar::ShippedData
