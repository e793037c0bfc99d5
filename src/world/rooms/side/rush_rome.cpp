/*
 * Sets up a locked arena where using a bomb brings the next one, until the door opens.
 */
#include "world/rooms/side/rush_rome.h"

#include "items/item.h"

namespace Tessimar {
namespace {

constexpr int RushCount = 5;

struct RushRomeMonters : ChallengeMonsters {
    explicit RushRomeMonters(Handle<Tessimar::Rome> rome) : ChallengeMonsters(rome, "rush", RushCount, Gait::Roaming) {}
};

}  // namespace

RushRome::RushRome(Handle<Rome> backRome) {
    UseMap<SellerBossRomeMap>();
    Attach(backRome, Steps::Right);
    UseSpawner<RushRomeMonters>();
    LockUntilCleared();
    // Has to follow LockUntilCleared: with the door unlocked, SupplyBomb returns at once and the
    // chain of bombs never starts.
    SupplyBomb();
    CreateFloorPanel();
    AddDecoration("arenaRing", GetMap()->Centre());
}

void RushRome::SupplyBomb() {
    if (!BackDoorBlock->IsLocked()) return;
    if (const Handle<Item> bomb = PlaceItem("boomber")) bomb->AfterUseItemDoAction = [this] { SupplyBomb(); };
}

}  // namespace Tessimar
