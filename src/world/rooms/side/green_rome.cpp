/*
 * Sets up a locked room whose plants reward each death through the room itself. The constructor
 * passes GreenRomeDieLeaveItem to the spawner, which makes it the plants' death action, and a
 * first entry places a sword before any plant has died.
 */
#include "world/rooms/side/green_rome.h"

#include "core/data_manager.h"
#include "items/kinds/passive_items.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/stats/heart_system.h"

namespace Tessimar {
namespace {

constexpr Point PlantCells[] = {{3, 3}, {3, 6}, {7, 3}, {7, 6}};

struct GreenRomeMap : MapBehaviour {
    explicit GreenRomeMap(Handle<Rome> rome) { BuildWalled(rome, CellCode::TreeWall); }
};

struct GreenRomeMonters : MonstersBehaviour {
    GreenRomeMonters(Handle<Tessimar::Rome> rome, const Action& onDeath) : MonstersBehaviour(rome) {
        for (const Point cell : PlantCells) {
            const auto plant = AddMonster("plant", cell);
            if (!plant) continue;
            plant->GetSpriteRender()->Tint = Colors::Green;
            plant->IsRandom = true;
            // Clearing first means that the room's reward replaces the actions set so far instead
            // of joining them.
            plant->DieLeaveItemAction.Clear();
            plant->DieLeaveItemAction.Add(onDeath);
            rome->GetMap()->ClaimCell(cell);
        }
    }
};

}  // namespace

GreenRome::GreenRome(Handle<Rome> backRome) {
    UseMap<GreenRomeMap>();
    Attach(backRome, Steps::Right, "PlantRomeBackDoor");
    UseSpawner<GreenRomeMonters>([this] { GreenRomeDieLeaveItem(); });
    LockUntilCleared();
    AfterInRomeDoSth.Add([this] {
        if (isNewRome) PlaceItem("throwSword");
    });
    CreateFloorPanel();
    AddWeather("Floor/leaves");
}

void GreenRome::GreenRomeDieLeaveItem() {
    PlaceItem("throwSword");
    const LastItemManager& carried = *Game().LastItemManager;
    if (carried.IsHaveCrazyBlood) Game().HeartSystem->AddOneblood();
    // One chance in RateNum, rolled only for a role who has the tooth. Both items count
    // separately, so one death can give two hearts.
    if (carried.IsHaveBloodTooth && Random::Range(0, BloodToothItem::RateNum) == 0) Game().HeartSystem->AddOneblood();
}

}  // namespace Tessimar
