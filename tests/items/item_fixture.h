// A level without monsters and with some free floor, and the steps that item tests take in it.
#pragma once

#include "core/save/game_data_manager.h"
#include "items/item.h"
#include "items/item_tools.h"
#include "monsters/core/monster.h"
#include "player/movement/move_ctrl.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "support/game_test.h"
#include "world/rooms/rome.h"

namespace Tessimar {

// The tests share one pattern: Start clears a level, Lay or Use brings an item, and the readers
// below tell what changed. They ask Game() afresh on each call, so they follow the role into the
// next level; a reference kept from Grid() does not.
class ItemTest : public GameTest {
protected:
    // From the pick-up until just after the effect.
    static constexpr float UseTime = 0.65f;

    void Start(const std::string& options = "2") {
        Run("start " + options + "\nremove monsters");
        // Entering a ball takes it off the list and leaves its cell free, so front() is a new one
        // each time. The level needs at least twelve.
        for (int i = 0; i < 12; ++i) Grid().BloodBlocksList.front()->Enter();
        Wait(1);
        // Goes through a copy, because EatByMonster takes the item off the room's list.
        for (const auto& item : std::vector(Room()->UnUseItemList)) item->EatByMonster();
        // Comes last, to wipe what the cleared balls and items may have given.
        Run("set diamonds 0\nset bombs 0");
    }

    static Handle<Rome> Room() { return Game().NowRome; }
    static Map& Grid() { return *Room()->GetMap(); }
    static GameDataManager& Data() { return *Game().GameDataManager; }
    static Point RoleCell() { return Game().RoleGameObject->Get<MoveCtrl>()->GetNowPoint(); }
    static int Blood() { return Game().HeartSystem->GetBloodNum(); }
    static int Hearts() { return static_cast<int>(Game().HeartSystem->HeartList.size()); }
    static int Diamonds() { return Game().MoneySystem->MoneyNum(); }
    static ObjectRef Made(const std::string& name) { return GameObject::Find(MyTools::PathOfItemPrefab + name); }

    // Works on a copy without the role's cell. It gives the same cell until something changes, and
    // at(0) throws when none is left.
    static Point FreeCell() {
        std::vector<Point> cells = Grid().realEmptyPointsList;
        std::erase(cells, RoleCell());
        return cells.at(0);
    }

    // Ready to be taken.
    static Handle<Item> Lay(const std::string& id) {
        const Handle<Item> item = Item::CreateOneItemByName(id, FreeCell(), Room());
        item->IsActive = true;
        return item;
    }

    void Use(const std::string& id) {
        Lay(id)->GetItem();
        Wait(UseTime);
    }

    Handle<Monster> AddStillMonster(Point cell) {
        Run(fmt::format("place monster fish {} {}", cell.Y, cell.X));
        // Relies on the newest monster being last in the list. The stun of 1000 outlasts the
        // tests.
        const Handle<Monster> monster = LivingMonsters().back();
        monster->Stun(1000);
        return monster;
    }

    // Stands the role on something with that tag for a moment, as if it had walked onto it.
    void StandOn(const char* tag) {
        const ObjectRef ground = GameObject::Create("ground");
        ground->SetTag(tag);
        ground->SetPosition(RolePosition());
        ground->Add<CircleCollider>(0.1f);
        Wait(0.1f);
        ground->Destroy();
    }

    void Teleport(Point cell) { Run(fmt::format("teleport {} {}", cell.Y, cell.X)); }

    void Die() { Game().HeartSystem->ForceToDie(); }

    // Unlike Start, leaves diamonds and bombs as they are, and the two extra seconds let the new
    // level arrive before its monsters are removed.
    void NextLevel() {
        Use("nextLevel");
        Wait(2);
        Run("remove monsters");
        for (int i = 0; i < 4; ++i) Grid().BloodBlocksList.front()->Enter();
    }
};

}  // namespace Tessimar
