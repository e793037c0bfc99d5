/*
 * Builds the doors between rooms and, for a side door, the room behind it. Each side door passes a
 * look and a room builder to a shared constructor, which hands the new room to the door's
 * behaviour; the behaviour then holds the target. Being locked is not stored on its own: it is the
 * opposite of being enterable.
 */
#include "world/cells/doors.h"

#include "core/data_manager.h"
#include "world/rooms/bricks/brick_rome.h"
#include "world/rooms/side/christmas_rome.h"
#include "world/rooms/side/green_rome.h"
#include "world/rooms/side/hazard_romes.h"
#include "world/rooms/side/poker_rome.h"
#include "world/rooms/side/rush_rome.h"
#include "world/rooms/side/store_rome.h"
#include "world/rooms/side/zao_xing_rome.h"

namespace Tessimar {
namespace {

template <class Kind>
Handle<Rome> Build(Handle<Rome> backRome) {
    return MakeForScene<Kind>(backRome);
}

Handle<Rome> BuildChallenge(Handle<Rome> backRome) {
    // The array holds builders, not rooms, so only the drawn room is made. Range leaves out its
    // upper bound: six entries give an index from 0 to 5.
    constexpr std::array Kinds{Build<RushRome>,  Build<GreenRome>, Build<ChristmasRome>,
                               Build<BrickRome>, Build<ThornRome>, Build<FireDragonRome>};
    return Kinds[Random::Range(0, static_cast<int>(Kinds.size()))](backRome);
}

}  // namespace

void InstantDoorEnterBehaviour::EnterBlock(Handle<Block>) {
    if (Rome) Tessimar::Rome::ChangeRome(Game().NowRome, Rome);
}

DoorBlock::DoorBlock(const CellSite& site, std::string_view templatePath, Passage passage)
    : Block(site, templatePath, passage, DoorPositionZ) {
    // The door acts again while the role stands in it, so a role that turns outwards only after
    // arriving still gets through.
    IsRepeatEnterBlock = true;
    NameByPlace();
    SetCode(CellCode::Door);
}

void DoorBlock::SetLook(const std::string& look) {
    LockedSprite = look + "Closed";
    OpenSprite = look + "Open";
    // Applying the current state again puts the new picture on screen at once.
    SetIsLocked(IsLocked());
}

Handle<Rome> DoorBlock::Target() const {
    return EnterBlockBehaviour ? EnterBlockBehaviour->Rome : nullptr;
}

void DoorBlock::SetIsLocked(bool locked) {
    SetIsEnterable(!locked);
    GetSpriteRenderer()->Sprite = locked ? LockedSprite : OpenSprite;
    // An open door's collider only reports contact, while a locked one is solid.
    if (const auto collider = GetBoxCollider()) collider->IsTrigger = !locked;
}

DoorOfBackBlock::DoorOfBackBlock(const CellSite& site) : DoorBlock(site, "Block/back", Passage::Open) {}

SideDoorBlock::SideDoorBlock(const CellSite& site, std::string_view look, RoomBuilder buildRoom, Passage passage)
    : DoorBlock(site, "Block/hidenDoor", passage) {
    // The column is stored before the builder runs, because the builder is given this same room.
    Rome->LastRomeDoorX = IndexX;
    SetBehaviour<DoorEnterBehaviour>(buildRoom(Rome));
    SetLook(FloorSpriteName(look));
}

DoorOfZaoXingBlock::DoorOfZaoXingBlock(const CellSite& site)
    : SideDoorBlock(site, SideWallDoor, Build<ZaoXingRome>, Passage::Blocked) {}

DoorOfStoreBlock::DoorOfStoreBlock(const CellSite& site)
    : SideDoorBlock(site, TopWallDoor, Build<StoreRome>, Passage::Blocked) {}

DoorOfChallengeBlock::DoorOfChallengeBlock(const CellSite& site)
    : SideDoorBlock(site, SideWallDoor, BuildChallenge, Passage::Blocked) {}

DoorOfPokerBlock::DoorOfPokerBlock(const CellSite& site)
    : SideDoorBlock(site, TopWallDoor, Build<PokerRome>, Passage::Open) {}

DoorOfKengBlock::DoorOfKengBlock(const CellSite& site)
    : SideDoorBlock(site, SideWallDoor, Build<KengRome>, Passage::Blocked) {}

}  // namespace Tessimar
