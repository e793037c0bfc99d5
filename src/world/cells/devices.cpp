/*
 * Runs the cells that act on the role's movement: wall portals, speed pads, and the switch with
 * its iron blocks. A portal moves the role to the opposite edge, and a flag on the speed system
 * keeps the arrival there from sending it back. Iron blocks add themselves to a list on the map as
 * they are built, and the switch walks that list.
 */
#include "world/cells/devices.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

// From either end of 0 .. count - 1 to the other; anything between stays.
int OtherEnd(int index, int count) {
    // With a count of 9, 0 becomes 8, 8 becomes 0 and 4 stays 4.
    return index == 0 || index == count - 1 ? count - 1 - index : index;
}

}  // namespace

void WallPortalEnterBehaviour::EnterBlock(Handle<Block> block) {
    RoleSpeedSystem& movement = *Game().RoleSpeedSystem;
    if (movement.IsSentByWallPortal) return;
    movement.MoveCtrl->ReEnterSiwtch = false;
    movement.IsSentByWallPortal = true;
    BridgeCombo(block);

    const Map& map = *block->Map;
    // Point takes the row first. On a map 9 by 9, a portal at row 4, column 0 leads to row 4,
    // column 8.
    const Point farSide(OtherEnd(block->IndexY, map.MaxNumY), OtherEnd(block->IndexX, map.MaxNumX));
    const ObjectRef role = Game().RoleGameObject;
    movement.MoveCtrl->SetNowPoint(farSide);
    role->SetPosition({Vec2(map.Blocks[farSide]->Position()), role->Position().z});
    // This follows the move, so that the jump leaves no streak across the room.
    movement.CleanTrail();
    PlaySfx("sfx_whoosh");
}

// A portal stays a cell that acts again while the role pushes out of it, so that a role that turns back on the far
// portal is always sent back.
// The picture is drawn for the left wall.
WallPortalBlock::WallPortalBlock(const CellSite& site) : Block(site, "Block/portal", Passage::Open) {
    SetBehaviour<WallPortalEnterBehaviour>();
    IsWallProtalBlock = IsRepeatEnterBlock = true;
    if (IndexX == 0) return;
    // Row 0 is tested before the right wall, so a portal in that corner turns by 90, not 180.
    if (IndexY == 0)
        Object->SetLocalRotation(90);
    else
        Object->SetLocalRotation(IndexX == Map->MaxNumX - 1 ? 180 : -90);
}

FloorPortalBlock::FloorPortalBlock(const CellSite& site) : Block(site, "Block/floorPortal", Passage::Open) {
    SetBehaviour<FloorPortalEnterBehaviour>();
}

void SpeedUpEnterBehaviour::EnterBlock(Handle<Block> block) {
    Game().RoleSpeedSystem->SpeedUp();
    const auto animator = block->Object->Get<Animator>();
    if (animator && animator->Enabled()) animator->Restart("SpeedUpBlockAnima");
    BridgeCombo(block);
}

SpeedUpBlock::SpeedUpBlock(const CellSite& site) : Block(site, "Block/speedUp", Passage::Open) {
    SetBehaviour<SpeedUpEnterBehaviour>();
}

IronBlock::IronBlock(const CellSite& site) : Block(site, "Block/ironSwitchBlock", Passage::Blocked) {
    NameByPlace();
    SetBehaviour<DoNothingEnterBehaviour>();
    Map->IronSwitchBlockList.emplace_back(this);
}

void IronBlock::Switch(bool isLowered) {
    // Passage, picture and collider change together, so that the grid and the physics agree on
    // whether the block is in the way.
    SetPassable(isLowered);
    GetSpriteRenderer()->Sprite = isLowered ? "StopBlockDown" : "StopBlockUp";
    GetBoxCollider()->SetEnabled(!isLowered);
    Instantiate("Partical/Dust", Position());
}

SwitchBlock::SwitchBlock(const CellSite& site) : Block(site, "Block/Switch", Passage::Open) {
    SetBehaviour<SwitchEnterBehaviour>();
}

void SwitchBlock::Switch() {
    // The flag starts false, so the first use lowers the iron.
    _isOpen = !_isOpen;
    GetSpriteRenderer()->Sprite = _isOpen ? "SwitchLock" : "SwitchUnlock";
    for (const Handle<IronBlock>& iron : Map->IronSwitchBlockList) iron->Switch(_isOpen);
    PlaySfx("sfx_thud");
}

void SwitchEnterBehaviour::EnterBlock(Handle<Block> block) {
    block.As<SwitchBlock>()->Switch();
    block->ToEmptyBlock();
}

}  // namespace Tessimar
