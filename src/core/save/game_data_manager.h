// The progress file in memory, and what follows from it: the draw tables of items, what is still locked, the unlocks,
// and the factories that turn the ids of its rows into items, monsters and roles.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "core/save/progress_data.h"
#include "world/grid/point.h"

namespace Tessimar {

class Item;
class Map;
class Monster;
class RoleFace;
class Rome;

using ItemDelegate = std::function<Handle<Item>(Point, Handle<Rome>, bool isHaveEnter)>;
using MonsterDelegate = std::function<Handle<Monster>(int y, int x, ObjectRef parent, Handle<Map>, Handle<Rome>)>;
using RoleFaceDelegate = std::function<std::unique_ptr<RoleFace>(std::shared_ptr<JsonRole>)>;

class GameDataManager {
public:
    // Replaces the root with the file's. A damaged file is set aside and gives the shipped default.
    void ReadJsonDataToObj();

    // The full read, as the player leaves the menu: reads the file, rebuilds all that follows from it, and saves.
    void ReadJsonData();

    // A failed write is logged and leaves the old file.
    void SaveSetToJson() const;
    std::string GetLocalVersion() const { return GameDataJsonRootobject.Version.value_or(""); }

    // Null when there is no such row.
    std::shared_ptr<JsonItem> GetJsonItemByName(const std::string& name) const;
    std::shared_ptr<JsonAchievement> GetAchievementViaName(const std::string& name) const;
    std::shared_ptr<JsonRole> GetJsonRoleViaDataName(const std::string& dataName) const;

    // Each turns a locked row into NoSee and awards what depends on it. None of them saves, and all ignore what is
    // not locked.
    void UnlockOneItem(const std::string& name);
    void UnlockOneMonster(const std::string& name);
    void UnlockOneAchievement(const std::string& name);
    void UnlockOneRandomItem();
    void UnlockOneRandomLockedMonster();
    void UnlockOneRandomAchievement();

    // Whether the achievement exists and is still to be earned.
    bool CheckAchievementLock(const std::string& name) const;

    // Lets an item into the draws, once the player has looked at it in the gallery.
    void AddJustUnlockItemToOutTable(const std::shared_ptr<JsonItem>& jsonItem);

    Tessimar::GameDataJsonRootobject GameDataJsonRootobject;

    std::map<std::string, ItemDelegate> ItemCreateDictionary;
    std::map<std::string, MonsterDelegate> MonsterCreateDictionary;
    std::map<std::string, RoleFaceDelegate> RoleFaceCreateDictionary;

    SaveRows<JsonItem> LockedItemList;  // NoSee items too
    SaveRows<JsonAchievement> LockedAchievementList;
    SaveRows<JsonMonster> LockedMonsterunlockList;

    // An item stands in each as many times as its rate there, so an even draw is the weighted one.
    SaveRows<JsonItem> MonsterItemTable;
    SaveRows<JsonItem> StoneItemTable;
    SaveRows<JsonItem> StoreItemTable;
    SaveRows<JsonItem> ChestItemTable;
    SaveRows<JsonItem> FreshItemTable;
    SaveRows<JsonItem> GiftItemTable;
    SaveRows<JsonItem> OneStarTable;
    SaveRows<JsonItem> TwoStarTable;
    SaveRows<JsonItem> ThreeStarTable;

    // The item whose weapon the role carries, and its id, which outlasts the level that the item lay in.
    Handle<Item> AttackItem;
    std::string AttackItemName;

private:
    void RebuildItemTables();
    void RebuildLockedLists();
    void BuildFactories();
    bool IsAnyItemLocked() const;
};

}  // namespace Tessimar
