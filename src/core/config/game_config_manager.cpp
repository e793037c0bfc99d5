#include "core/config/game_config_manager.h"

#include <algorithm>
#include <set>

#include "common/util/order_id.h"
#include "core/config/shipped_data.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/save_fields.h"
#include "core/save/save_file.h"
#include "engine/process_state.h"
#include "platform/store/monetize_manager.h"

namespace Tessimar {
namespace {

using ShippedData::Table;

template <class Row>
RowsById<Row> IndexOf(const ConfigTable<Row>& table) {
    RowsById<Row> rows;
    for (const Row& row : table.dataArray)
        if (!rows.emplace(row.Id, row).second)
            throw std::runtime_error(fmt::format("two rows of one table have the id \"{}\"", row.Id));
    return rows;
}

template <class Row>
std::vector<Row> AliveRowsOf(const ConfigTable<Row>& table) {
    std::vector<Row> rows = table.dataArray;
    std::erase_if(rows, [](const Row& row) { return row.LIFESTATE != LifeState::Alive; });
    return rows;
}

// Which of two saved rows with one id counts: the one that the game's own lookups would find.
enum class Keep { First, Last };

template <class Row>
SaveRowsById<Row> IndexOf(const SaveRows<Row>& list, Keep keep) {
    SaveRowsById<Row> rows;
    for (const auto& row : list)
        if (keep == Keep::Last || !rows.contains(row->Id)) rows[row->Id] = row;
    return rows;
}

// How a saved row starts, from its table row.
void Start(JsonIapProduct& saved, const IapProductConfigData& row) {
    saved.IsBuy = row.Isbuy;
}

void Start(JsonRole& saved, const RoleConfigData& row) {
    saved.LockState = row.LOCKSTATE;
    saved.AdTimes = row.Adtimes;
    saved.NowSkin = row.Nowskin;
}

void Start(JsonItem& saved, const ItemConfigData& row) {
    saved.LockState = row.LOCKSTATE;
    saved.Notice = row.Notice;
}

void Start(auto& saved, const auto& row) {
    saved.LockState = row.LOCKSTATE;
}

// A row that stays although its table doesn't know it: a product that was bought, which a later version may sell (the
// player who goes back to an older one keeps it). Those follow the table's rows, by id.
bool IsKeptUnknown(const JsonIapProduct& saved) {
    return saved.IsBuy;
}

bool IsKeptUnknown(const auto&) {
    return false;
}

// However many a file holds, no more than this many products unknown to the table are kept, each with an id no longer
// than any product's: so a file full of them stays well within what is read back.
constexpr std::size_t MostUnknownProducts = 64, LongestUnknownId = 64;

template <class Saved>
constexpr bool MayKeepUnknown = std::is_same_v<Saved, JsonIapProduct>;

// The list as the table wants it: the saved row of each id where there is one, otherwise a new one.
template <class Saved, class Row>
SaveRows<Saved> Reconciled(const ConfigTable<Row>& table, const SaveRowsById<Saved>& savedRows) {
    SaveRows<Saved> list;
    std::set<std::string> known;
    for (const Row& row : table.dataArray) {
        known.insert(row.Id);
        if (row.LIFESTATE == LifeState::Dead) continue;
        const auto* kept = FindRow(savedRows, row.Id);
        list.push_back(kept ? *kept : std::make_shared<Saved>());
        if (kept) continue;
        list.back()->Id = row.Id;
        Start(*list.back(), row);
    }
    for (const auto& [id, saved] : savedRows)
        if (!known.contains(id) && IsKeptUnknown(*saved)) list.push_back(saved);
    return list;
}

// Calls visit(saved list, its table, its index, which duplicate counts, its key in the file) for each of the six
// saved lists.
void VisitSaveLists(auto& config, GameDataJsonRootobject& progress, MonetizeJsonData& purchases, const auto& visit) {
    visit(progress.JsonSkin, config.SkinConfig, config.JsonSkinDic, Keep::First, "JsonSkin");
    visit(purchases.JsonIapProduct, config.IapProductConfig, config.JsonIapProductDic, Keep::Last, "JsonIapProduct");
    visit(progress.JsonRole, config.RoleConfig, config.JsonRoleDic, Keep::Last, "JsonRole");
    visit(progress.JsonMonster, config.MonsterConfig, config.JsonMonsterDic, Keep::First, "JsonMonster");
    visit(progress.JsonAchievement, config.AchievementConfig, config.JsonAchievementDic, Keep::First,
          "JsonAchievement");
    visit(progress.JsonItem, config.ItemConfig, config.JsonItemDic, Keep::First, "JsonItem");
}

void VisitSaveLists(auto& config, const auto& visit) {
    VisitSaveLists(config, Game().Progress(), MonetizeManager::GetInstance().MonetizeJsonData, visit);
}

// The id of a saved row as reading would give it; none when reading would refuse it.
std::optional<std::string> IdOf(const RecordJson::Json& row) {
    const auto id = row.find("Id");
    if (id == row.end() || id->is_null()) return "";
    if (!id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

// What reading keeps of one saved list, chosen while the text is parsed: one row for each id that the table knows,
// the first or the last of them as the lookups find, and where the list allows, up to a bound, products bought that
// the table doesn't know. A row whose id reading refuses is kept, for reading to refuse. The first row of an id stays
// in place; the last one is only known at the end, so each row that may be it is kept aside, in place of the one before
// it, and the list is made of those once the text is read.
class SavedListCut {
public:
    SavedListCut(const auto& table, Keep keep, bool keepsUnknown) : _keep(keep), _keepsUnknown(keepsUnknown) {
        for (const auto& row : table.dataArray) _known.insert(row.Id);
    }

    RecordJson::ListCut Cut() {
        return {_known.size() + (_keepsUnknown ? MostUnknownProducts : 0),
                [this](const RecordJson::Json& row) { return Takes(row); }, [this] { Restart(); }};
    }

    // Reads the rows kept aside into the list, in the order of the text, as reading the list under `key` would.
    void PutLastRowsIn(auto& list, const char* key) const {
        if (_last.empty()) return;
        std::vector<const LastRow*> rows;
        for (const auto& [id, row] : _last) rows.push_back(&row);
        std::ranges::sort(rows, {}, &LastRow::Ordinal);
        RecordJson::Json last = RecordJson::Json::array();
        for (const LastRow* row : rows) last.push_back(row->Row);
        RecordJson::ReadMember(RecordJson::Json{{key, std::move(last)}}, key, list);
    }

private:
    struct LastRow {
        std::size_t Ordinal;
        RecordJson::Json Row;
    };

    // A list that comes again stands in place of the one before.
    void Restart() {
        _seen.clear();
        _last.clear();
        _unknownKept = 0;
    }

    bool Takes(const RecordJson::Json& row) {
        const std::optional<std::string> id = IdOf(row);
        if (!id) return true;
        const bool isKnown = _known.contains(*id);
        if (!isKnown && !IsWantedUnknown(row, *id)) return false;
        if (_keep == Keep::First) return _seen.insert(*id).second && MayKeep(isKnown);
        if (const auto kept = _last.find(*id); kept != _last.end()) {
            kept->second = {_ordinal++, row};
        } else if (MayKeep(isKnown)) {
            _last.emplace(*id, LastRow{_ordinal++, row});
        }
        return false;
    }

    // However few of the table's rows the list holds, no more than MostUnknownProducts others stay.
    bool MayKeep(bool isKnown) {
        if (isKnown) return true;
        if (_unknownKept >= MostUnknownProducts) return false;
        ++_unknownKept;
        return true;
    }

    bool IsWantedUnknown(const RecordJson::Json& row, const std::string& id) const {
        return _keepsUnknown && id.size() <= LongestUnknownId && row.value("IsBuy", false) == true;
    }

    Keep _keep;
    bool _keepsUnknown;
    std::set<std::string> _known, _seen;
    std::map<std::string, LastRow> _last;
    std::size_t _ordinal = 0, _unknownKept = 0;
};

// Visits the saved lists that `root`, one of the two records, holds.
template <class Root>
void VisitSaveListsOf(const GameConfigManager& config, Root& root, const auto& visit) {
    GameDataJsonRootobject progress;
    MonetizeJsonData purchases;
    if constexpr (std::is_same_v<Root, GameDataJsonRootobject>)
        VisitSaveLists(config, root, purchases, visit);
    else
        VisitSaveLists(config, progress, root, visit);
}

// Reads a record whose lists are cut, as it is parsed, to the rows that reconciling them would keep.
// `cuts` are those of the record's other lists.
template <class Root>
Root ParsedInLine(const GameConfigManager& config, std::string_view json, RecordJson::Cuts cuts = {}) {
    std::map<std::string, SavedListCut, std::less<>> lists;
    Root parsed;
    VisitSaveListsOf(config, parsed, [&](auto& list, const auto& table, const auto&, Keep keep, const char* key) {
        using Saved = typename std::remove_cvref_t<decltype(list)>::value_type::element_type;
        cuts[key] = lists.try_emplace(key, table, keep, MayKeepUnknown<Saved>).first->second.Cut();
    });
    parsed = RecordJson::Parse<Root>(json, cuts);
    VisitSaveListsOf(config, parsed, [&](auto& list, const auto&, const auto&, Keep, const char* key) {
        lists.find(key)->second.PutLastRowsIn(list, key);
    });
    return parsed;
}

// The two records as they stand once in line with the tables, without the numbering and the version stamp. They are
// copies, since the rows are shared.
std::string InLineText(const GameConfigManager& config, const GameDataJsonRootobject& savedProgress,
                       const MonetizeJsonData& savedPurchases) {
    auto progress = RecordJson::Parse<GameDataJsonRootobject>(RecordJson::Print(savedProgress));
    auto purchases = RecordJson::Parse<MonetizeJsonData>(RecordJson::Print(savedPurchases));
    VisitSaveLists(config, progress, purchases, [](auto& list, const auto& table, const auto&, Keep keep, auto) {
        list = Reconciled(table, IndexOf(list, keep));
        for (const auto& row : list) row->Index = 0;
    });
    progress.Version.reset();
    return RecordJson::Print(progress) + RecordJson::Print(purchases);
}

int UnlockTimesIn(const auto& rows, const std::string& id) {
    const auto* row = FindRow(rows, id);
    return row ? row->Unlocktimes : 0;
}

// Whether a saved list holds each live row of its table once, and no row that the table doesn't know but those kept
// for products bought.
bool IsListComplete(const auto& list, const auto& table) {
    std::set<std::string> saved, known;
    for (const auto& row : list) {
        if (!saved.insert(row->Id).second) return false;
        if (IsKeptUnknown(*row)) saved.erase(row->Id);
    }
    for (const auto& row : table.dataArray) {
        known.insert(row.Id);
        if (row.LIFESTATE != LifeState::Dead && !saved.contains(row.Id)) return false;
    }
    return std::ranges::includes(known, saved);
}

}  // namespace

GameConfigManager::GameConfigManager()
    : VersionConfig(Table<Tessimar::VersionConfig>()),
      DataFloatConfig(Table<Tessimar::DataFloatConfig>()),
      PriceTagConfig(Table<Tessimar::PriceTagConfig>()),
      ConicConfig(Table<CoinConfig>()),
      SkinConfig(Table<Tessimar::SkinConfig>()),
      IapProductConfig(Table<Tessimar::IapProductConfig>()),
      RoleConfig(Table<Tessimar::RoleConfig>()),
      MonsterConfig(Table<Tessimar::MonsterConfig>()),
      AchievementConfig(Table<Tessimar::AchievementConfig>()),
      ItemConfig(Table<Tessimar::ItemConfig>()),
      IrregularScreenConfig(Table<Tessimar::IrregularScreenConfig>()),
      DataFloatConfigDataDic(IndexOf(DataFloatConfig)),
      PriceTagConfigDataDic(IndexOf(PriceTagConfig)),
      CoinConfigDataDic(IndexOf(ConicConfig)),
      SkinConfigDataDic(IndexOf(SkinConfig)),
      IapProductConfigDataDic(IndexOf(IapProductConfig)),
      RoleConfigDataDic(IndexOf(RoleConfig)),
      MonsterConfigDataDic(IndexOf(MonsterConfig)),
      AchievementConfigDataDic(IndexOf(AchievementConfig)),
      ItemConfigDataDic(IndexOf(ItemConfig)),
      ConfigAliveSkinList(AliveRowsOf(SkinConfig)),
      ConfigAliveIapProductList(AliveRowsOf(IapProductConfig)),
      ConfigAliveRoleList(AliveRowsOf(RoleConfig)),
      ConfigAliveMonsterList(AliveRowsOf(MonsterConfig)) {}

GameConfigManager& GameConfigManager::GetInstance() {
    // Reading a save file comes back here to index its rows, so the instance is in place first.
    static Engine::ProcessState::Lazy<GameConfigManager> instance;
    return instance.Get([] { return new GameConfigManager; }, [](auto& made) { made.LoadConfig(); });
}

void GameConfigManager::LoadConfig() {
    Game().GameDataManager->ReadJsonDataToObj();
    MonetizeManager::GetInstance().ReadJsonData();
}

float GameConfigManager::GetFloatConfigDataViaId(const std::string& id, float ifNullDefaultValue) const {
    const DataFloatConfigData* row = FindRow(DataFloatConfigDataDic, id);
    return row ? row->Data : ifNullDefaultValue;
}

std::optional<std::string> GameConfigManager::GetConfigPriceTag(const std::string& iapId) const {
    const IapProductConfigData* row = FindRow(IapProductConfigDataDic, iapId);
    return row ? std::optional(row->Pricetagid) : std::nullopt;
}

int GameConfigManager::GetUnlockMaxUnlockTimes(ConfigType type, const std::string& id) const {
    switch (type) {
        case ConfigType::ItemConfig: return UnlockTimesIn(ItemConfigDataDic, id);
        case ConfigType::MonsterConfig: return UnlockTimesIn(MonsterConfigDataDic, id);
        case ConfigType::AchievementConfig: return UnlockTimesIn(AchievementConfigDataDic, id);
        default: return 0;
    }
}

const std::string& GameConfigManager::GetClientVersion() const {
    return VersionConfig.dataArray.at(0).Versionid;
}

void GameConfigManager::IndexSaveRows() {
    VisitSaveLists(*this,
                   [](const auto& list, const auto&, auto& index, Keep keep, auto) { index = IndexOf(list, keep); });
}

bool GameConfigManager::AreSavesComplete() const {
    bool areComplete = true;
    VisitSaveLists(*this, [&](const auto& list, const auto& table, const auto&, Keep, auto) {
        areComplete = areComplete && IsListComplete(list, table);
    });
    return areComplete;
}

bool GameConfigManager::IsAsShipped(const GameDataJsonRootobject& progress) const {
    return InLineText(*this, progress, {}) == InLineText(*this, ProgressFile.Default(), {});
}

bool GameConfigManager::IsAsShipped(const MonetizeJsonData& purchases) const {
    return InLineText(*this, {}, purchases) == InLineText(*this, {}, PurchaseFile.Default());
}

GameDataJsonRootobject GameConfigManager::ParseProgress(std::string_view json) const {
    return ParsedInLine<GameDataJsonRootobject>(*this, json);
}

// The granted orders are read entry by entry: what is no order id, and a repeat, is dropped before the cut, so that
// neither costs the file nor pushes a real id out.
MonetizeJsonData GameConfigManager::ParsePurchases(std::string_view json) const {
    std::set<std::string, std::less<>> seen;
    const RecordJson::ListCut granted{
        .Most = MostGrantedOrders,
        .Takes =
            [&](const RecordJson::Json& id) {
                return id.is_string() && Quorvane::OrderId::IsValid(id.get_ref<const std::string&>()) &&
                       seen.insert(id.get<std::string>()).second;
            },
        .Starts = [&] { seen.clear(); },
        .IsForgiving = true,
    };
    return ParsedInLine<MonetizeJsonData>(*this, json, {{"GrantedOrders", granted}});
}

void GameConfigManager::CheckConfig() {
    VisitSaveLists(*this, [](auto& list, const auto& table, const auto&, Keep keep, auto) {
        list = Reconciled(table, IndexOf(list, keep));
        for (int position = 0; const auto& row : list) row->Index = position++;
    });
    IndexSaveRows();
    MonetizeManager::GetInstance().SaveSetToJson();
}

}  // namespace Tessimar
