/*
 * Loads the progress rows and derives from them the draw tables and the lists of what is still
 * locked. The rows are shared pointers, so the root, the tables and the lists hold the same
 * objects, and an unlock edits the row that the next save writes. Since a read replaces the root,
 * ReadJsonData rebuilds the tables and lists that point into it. Unlocks set off others: a monster
 * can open an item, and items and monsters can earn achievements.
 */
#include "core/save/game_data_manager.h"

#include <algorithm>
#include <array>

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/save_file.h"
#include "core/tools/my_static_tools.h"
#include "core/tools/my_tools.h"

namespace Tessimar {
namespace {

// Ties a draw table to the configuration column that gives an item's weight in it. Without
// OnlyLevel a table takes items of any level.
struct DrawTable {
    SaveRows<JsonItem> GameDataManager::*Items;
    int ItemConfigData::*Weight;
    std::optional<int> OnlyLevel = std::nullopt;
};

// A level 2 item with a Ratecombo of 3 goes into TwoStarTable three times and into neither of the
// other star tables.
constexpr std::array<DrawTable, 9> DrawTables{{
    {&GameDataManager::MonsterItemTable, &ItemConfigData::Ratemonster},
    {&GameDataManager::StoneItemTable, &ItemConfigData::Ratestone},
    {&GameDataManager::StoreItemTable, &ItemConfigData::Ratestore},
    {&GameDataManager::ChestItemTable, &ItemConfigData::Ratechest},
    {&GameDataManager::FreshItemTable, &ItemConfigData::Ratefresh},
    {&GameDataManager::GiftItemTable, &ItemConfigData::Rategift},
    {&GameDataManager::OneStarTable, &ItemConfigData::Ratecombo, 1},
    {&GameDataManager::TwoStarTable, &ItemConfigData::Ratecombo, 2},
    {&GameDataManager::ThreeStarTable, &ItemConfigData::Ratecombo, 3},
}};

constexpr std::array<std::string_view, 4> ScholarsBooks{"bookFlash", "bookDragon", "bookFlower", "bookBalloon"};

// Unlocking this monster also unlocks the item of the same id.
constexpr std::string_view MonsterWithItem = "bullHorn";

// Throws for an id that the configuration lacks, so the rows have to be checked against it before
// the tables are built.
const ItemConfigData& ConfigOf(const JsonItem& item) {
    return GameConfigManager::GetInstance().ItemConfigDataDic.at(item.Id);
}

bool IsAlive(const JsonItem& item) {
    return ConfigOf(item).LIFESTATE == LifeState::Alive;
}

// Reconciliation leaves one row for each id, so the first match is the only one.
template <class Row>
std::shared_ptr<Row> RowWithId(const SaveRows<Row>& rows, const std::string& id) {
    const auto found = std::ranges::find(rows, id, &Row::Id);
    return found == rows.end() ? nullptr : *found;
}

// A null row counts as not locked, and so does NoSee; by this one test UnlockOneMonster and
// UnlockOneAchievement ignore an unknown id and a repeated call.
bool IsLocked(const auto& row) {
    return row && row->LockState == LockState::Lock;
}

// Takes the vector by value: erasing from the copy leaves the record's own list whole, while the
// rows stay shared.
template <class Row>
SaveRows<Row> LockedRowsOf(SaveRows<Row> rows) {
    std::erase_if(rows, [](const auto& row) { return !IsLocked(row); });
    return rows;
}

}  // namespace

void GameDataManager::ReadJsonDataToObj() {
    GameDataJsonRootobject = ProgressFile.Read();
    GameConfigManager::GetInstance().IndexSaveRows();
}

void GameDataManager::ReadJsonData() {
    // After a failed save, what is in memory is all there is of the latest progress.
    if (!ProgressFile.IsBehind()) ReadJsonDataToObj();

    // The file may have been lost or damaged since the start, and the tables below can't be built from rows that the
    // configuration doesn't know.
    GameConfigManager& config = GameConfigManager::GetInstance();
    if (!config.AreSavesComplete()) config.CheckConfig();

    RebuildItemTables();
    RebuildLockedLists();
    BuildFactories();
    // Also writes the progress that an earlier failed save left in memory only.
    SaveSetToJson();
}

void GameDataManager::SaveSetToJson() const {
    ProgressFile.Write(GameDataJsonRootobject);
}

void GameDataManager::RebuildItemTables() {
    LockedItemList.clear();
    // The loop below only adds, so without this a second read would double each item's weight.
    for (const DrawTable& table : DrawTables) (this->*table.Items).clear();
    for (const auto& item : GameDataJsonRootobject.JsonItem) {
        if (!IsAlive(*item)) continue;
        // A NoSee item joins the locked list, so it can't be drawn until it has been looked at.
        if (item->LockState == LockState::Unlock)
            AddJustUnlockItemToOutTable(item);
        else
            LockedItemList.push_back(item);
    }
}

void GameDataManager::RebuildLockedLists() {
    LockedAchievementList = LockedRowsOf(GameDataJsonRootobject.JsonAchievement);
    LockedMonsterunlockList = LockedRowsOf(GameDataJsonRootobject.JsonMonster);
}

void GameDataManager::AddJustUnlockItemToOutTable(const std::shared_ptr<JsonItem>& jsonItem) {
    const ItemConfigData& config = ConfigOf(*jsonItem);
    for (const DrawTable& table : DrawTables)
        if (!table.OnlyLevel || table.OnlyLevel == config.Level)
            MyStaticTools::AddWeighted(this->*table.Items, jsonItem, config.*table.Weight);
}

std::shared_ptr<JsonItem> GameDataManager::GetJsonItemByName(const std::string& name) const {
    return RowWithId(GameDataJsonRootobject.JsonItem, name);
}

std::shared_ptr<JsonAchievement> GameDataManager::GetAchievementViaName(const std::string& name) const {
    return RowWithId(GameDataJsonRootobject.JsonAchievement, name);
}

std::shared_ptr<JsonRole> GameDataManager::GetJsonRoleViaDataName(const std::string& dataName) const {
    return RowWithId(GameDataJsonRootobject.JsonRole, dataName);
}

bool GameDataManager::CheckAchievementLock(const std::string& name) const {
    return IsLocked(GetAchievementViaName(name));
}

// Asks the rows and not LockedItemList, which may still hold NoSee items when nothing is locked
// any more.
bool GameDataManager::IsAnyItemLocked() const {
    return std::ranges::any_of(GameDataJsonRootobject.JsonItem,
                               [](const auto& item) { return IsLocked(item) && IsAlive(*item); });
}

void GameDataManager::UnlockOneItem(const std::string& name) {
    const auto item = GetJsonItemByName(name);
    if (std::erase(LockedItemList, item) == 0) return;

    Game().IsNoticeUnlockItem = true;
    // The list also holds items that have been opened in the gallery since it was made, and those stay open.
    if (IsLocked(item)) item->LockState = LockState::NoSee;
    if (std::ranges::count(ScholarsBooks, name) > 0) JsonAchievement::AddUnlockTimes("boXue");
    // Comes after the change of state, or the item just opened would still count as locked.
    if (!IsAnyItemLocked()) UnlockOneAchievement("allItem");
}

void GameDataManager::UnlockOneMonster(const std::string& name) {
    const auto monster = RowWithId(GameDataJsonRootobject.JsonMonster, name);
    if (!IsLocked(monster)) return;

    // With three monsters locked, the first two calls ask for firstMonster and the third, which
    // empties the list, for allMonster. Asking for firstMonster again does nothing, as that
    // achievement is no longer locked.
    if (std::erase(LockedMonsterunlockList, monster) > 0)
        UnlockOneAchievement(LockedMonsterunlockList.empty() ? "allMonster" : "firstMonster");
    Game().IsNoticeUnlockMonster = true;
    monster->LockState = LockState::NoSee;
    if (name == MonsterWithItem) UnlockOneItem(name);
}

void GameDataManager::UnlockOneAchievement(const std::string& name) {
    const auto achievement = GetAchievementViaName(name);
    if (!IsLocked(achievement)) return;

    Game().IsNoticeUnlockAchievement = true;
    achievement->LockState = LockState::NoSee;
    std::erase(LockedAchievementList, achievement);
}

void GameDataManager::UnlockOneRandomItem() {
    if (const auto item = MyTools::GetOneRandomElement(LockedItemList)) UnlockOneItem(item->Id);
}

void GameDataManager::UnlockOneRandomLockedMonster() {
    const auto monster = MyTools::GetOneRandomElement(LockedMonsterunlockList);
    if (!monster) return;
    UnlockOneMonster(monster->Id);
    // UnlockOneMonster returns early for a row that has been opened since the list was made;
    // without this it would stay in the list and could be drawn again.
    std::erase(LockedMonsterunlockList, monster);
}

void GameDataManager::UnlockOneRandomAchievement() {
    if (const auto achievement = MyTools::GetOneRandomElement(LockedAchievementList, true))
        UnlockOneAchievement(achievement->Id);
}

}  // namespace Tessimar
