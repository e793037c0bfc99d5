/*
 * Changes one cell in place and keeps its room's map in step: the code grid, the path finder, the
 * ball count and the lists of cells by kind. A cell has a scene object that is seen and touched,
 * and a code and enter behaviour that the rules go by; turning a wall to rubble or floor to a ball
 * updates both sides. Doors compare the role's heading with their own direction from the room's
 * centre before changing rooms.
 */
#include "world/grid/block.h"

#include <algorithm>
#include <span>

#include "core/data_manager.h"
#include "core/object_pool.h"
#include "items/item.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "world/cells/balls.h"
#include "world/cells/eggs.h"
#include "world/cells/floor.h"
#include "world/cells/runes.h"
#include "world/grid/stone_resource.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float LootDelay = 0.3f;

}  // namespace

std::string FloorSpriteName(std::string_view piece) {
    return fmt::format("l{}{}", Game().FloorNum, piece);
}

Block::Block(const CellSite& site, std::string_view templatePath, Passage passage, float z)
    : IndexY(site.At.Y), IndexX(site.At.X), Rome(site.Rome), Map(site.Map), _enterable(passage == Passage::Open) {
    const ObjectRef room = Rome->RomeGameObject;
    Object = ObjectPool::GetInstance().GetObeject(std::string(templatePath), room->Position() + CellOffset(site.At, z),
                                                  room);
}

void Block::NameByPlace() {
    Object->SetName(fmt::format("{},{}", IndexX, IndexY));
}

// This is a reference into the map's grid, so it shows later changes by SetCode; copy it to keep
// the old code.
const std::string& Block::Code() const {
    return Map->BlocksData[GetPoint()];
}

void Block::SetCode(std::string_view code) {
    Map->BlocksData[GetPoint()] = code;
}

void Block::SetIsEnterable(bool enterable) {
    // Without this, a repeated call would list the cell twice.
    if (enterable == _enterable) return;
    _enterable = enterable;
    std::erase(enterable ? Map->DisEnterableBlockList : Map->EnterableBlockList, Handle(this));
    (enterable ? Map->EnterableBlockList : Map->DisEnterableBlockList).emplace_back(this);
}

void Block::SetPassable(bool passable) {
    SetIsEnterable(passable);
    // Runs even when the cell's own flag already had this value, which brings the path finder into
    // line.
    Map->AStarPath.SetEnabled(GetPoint(), passable);
}

void Block::SetIsBloodBig(bool big) {
    if (big == _isBloodBig) return;
    _isBloodBig = big;
    const float scale = big ? BloodBlock::BigBloodScaleNum : 1;
    Object->SetLocalScale({scale, scale, 1});
    if (big)
        Map->BigBloodBlockList.emplace_back(this);
    else
        std::erase(Map->BigBloodBlockList, Handle(this));
}

void Block::Enter() {
    if (EnterBlockBehaviour) EnterBlockBehaviour->EnterBlock(this);
}

void Block::SetItem(Handle<Tessimar::Item> item) {
    Item = item;
    IsHaveItem = true;
}

void Block::Vacate() {
    SetCode(CellCode::Empty);
    SetBehaviour<EmptyEnterBehaviour>();
    Map->FreeCell(GetPoint());
}

void Block::ChangeBlock(Handle<Block> newBlock) {
    Handle<Block>& slot = newBlock->Map->Blocks[newBlock->GetPoint()];
    // The depth is set before the position is copied, so the new cell takes it over. `slot` still
    // means the old cell until the last line.
    slot->Object->SetZ(DoorPositionZ);
    slot->Object->SetActive(false);
    newBlock->Object->SetPosition(slot->Position());
    slot = newBlock;
}

// The tag stays "stone" after a break, so the flag is what stops a second hit from breaking the
// wall again.
bool Block::IsStandingStone() const {
    return GetBoxCollider() && Object->Tag() == CellTag::Stone && !_hasBreakIfStone;
}

// Leaves the code and the enter behaviour alone; BlockBreak resets them itself,
// BlockSelfBoomForDoor does not.
void Block::ClearStone() {
    _hasBreakIfStone = true;
    GetSpriteRenderer()->Sprite = {};
    GetBoxCollider()->IsTrigger = true;
    GetBoxCollider()->SetEnabled(false);
    std::erase(Map->StoneBlocks, Handle(this));
    SetPassable(true);
}

void Block::BlockBreak() {
    if (!IsStandingStone()) return;
    GenerateBoomPartical();
    ClearStone();
    SetBehaviour<EmptyEnterBehaviour>();
    SetCode(CellCode::Empty);
    BlockInfo = BlockLabel::Rubble;
    // Set at once, though the loot is created 0.3 seconds later, so the flag runs ahead of the
    // item.
    IsHaveItem = true;
    Tweens::DelayedCall(LootDelay, [this] { Tessimar::Item::CreateBlockOutRandomItem(GetPoint(), Rome); });
}

void Block::BlockSelfBoom() {
    BlockBreak();
    Map->FreshPartStoneDisplay(GetFreshStoneBlocks());
}

void Block::BlockSelfBoomForDoor() {
    if (IsStandingStone()) ClearStone();
    Map->FreshPartStoneDisplay(GetFreshStoneBlocks());
}

// Diagonal neighbours count as well. Points outside the grid must fail CheckIsStone, since reading
// Blocks there throws.
std::vector<Handle<Block>> Block::GetFreshStoneBlocks() const {
    std::vector<Handle<Block>> walls;
    for (const auto& steps : {std::span(Steps::Sides), std::span(Steps::Diagonals)})
        for (const Point step : steps)
            if (StoneResource::CheckIsStone(GetPoint() + step, *Map)) walls.push_back(Map->Blocks[GetPoint() + step]);
    return walls;
}

// A used cell object may be scaled, blank or animated, so it never goes back to the pool for the next room to find.
void Block::ReplaceObject(ObjectRef object) {
    // Must come before the swap, or it would rescale the new object instead of the old one.
    SetIsBloodBig(false);
    Object->Destroy();
    Object = object;
}

void Block::ToBloodBlock(ObjectRef ball) {
    // A ball that lands on a fire rune puts it out, or the rune would burn on under the ball, in its picture.
    if (FireRuneEnterBehaviour) {
        FireRuneEnterBehaviour = {};
        std::erase(Map->FireRuneBlocks, Handle(this));
    }
    ReplaceObject(ball);
    SetCode(CellCode::Ball);
    // Needs the new object in place, because it sets the material on that object's renderer.
    MakeBall();
    Map->allBallList.push_back(GetPoint());
}

void Block::MakeBall() {
    BlockInfo = BlockLabel::Ball;
    IsSingleBloodBall = false;
    GetSpriteRenderer()->Material = Game().TweenBloodBallMaterial;
    SetBehaviour<BloodEnterBehaviour>();
    Map->SetBallNum(Map->BallNum() + 1);
    Map->BloodBlocksList.emplace_back(this);
}

void Block::ToEmptyBlock() {
    // The argument is evaluated first, so the position is read before the old object is destroyed.
    ReplaceObject(Instantiate("Block/empty", Position(), Rome->RomeGameObject));
    Vacate();
}

void Block::DataBloodToEggBlock() {
    // After the first call the code is EggOnBall, so a second one cannot lower the ball count
    // again.
    if (Code() != CellCode::Ball) return;
    SetCode(CellCode::EggOnBall);
    SetBehaviour<EmptyEnterBehaviour>();
    std::erase(Map->BloodBlocksList, Handle(this));
    Map->SetBallNum(Map->BallNum() - 1);
}

void Block::DisplayBloodToEggBlock() {
    const Handle<Animator> animator = GetAnimator();
    animator->SetEnabled(true);
    animator->SetController(EggController);
    animator->Restart("BloodToEggAnima");
}

void Block::CheckSingleBloodBall(Point at, Handle<Tessimar::Rome> rome) {
    const Tessimar::Map& map = *rome->GetMap();
    // Also keeps `at + step` below inside the grid.
    if (!map.Blocks.IsInterior(at)) return;
    const bool isOnTheWay = std::ranges::any_of(Steps::Sides, [&](Point step) {
        const std::string& code = map.BlocksData[at + step];
        return code == CellCode::Ball || code == CellCode::SpeedUp || code == CellCode::Thorn;
    });
    const Handle<Block> block = map.Blocks[at];
    if (isOnTheWay || std::ranges::count(map.BloodBlocksList, block) == 0) return;
    // Set before Enter, so the flag is already true when the ball's behaviour runs.
    block->IsSingleBloodBall = true;
    block->Enter();
}

void Block::FireBallArrival(int xDirection, int yDirection) {
    if (Code() == CellCode::Empty && !Item && Map->Blocks.IsInterior(GetPoint()))
        Tessimar::FireRuneEnterBehaviour::LayOn(this);
    // Not an `else`: if LayOn has just made the cell a fire rune, it burns in the same call.
    if (Code() == CellCode::FireRune && FireRuneEnterBehaviour) FireRuneEnterBehaviour->Burn(xDirection, yDirection);
}

Vec2 Block::GetDoorDirection() const {
    const Point outward = GetPoint() - Map->Centre();
    return {outward.X, outward.Y};
}

bool Block::CheckCanEnterDoor() const {
    constexpr float StraightOut = 0.9999f;
    if (!EnterBlockBehaviour || !EnterBlockBehaviour->Rome || !_enterable) return false;
    const Vec2 heading = Game().RoleSpeedSystem->MoveCtrl->TargetDirection;
    // Both vectors are scaled to length 1, so the dot product is the cosine of the angle between
    // them. The limit of 0.9999 allows about 0.8 degrees, while a heading 45 degrees off gives
    // only about 0.71.
    return glm::dot(Normalized(GetDoorDirection()), Normalized(heading)) > StraightOut;
}

void Block::EnterDoor() {
    if (!CheckCanEnterDoor()) return;
    Game().RoleSpeedSystem->MoveCtrl->ReEnterSiwtch = false;
    Tessimar::Rome::ChangeRome(Rome, EnterBlockBehaviour->Rome);
    Game().LastEnterDoor = this;
}

}  // namespace Tessimar
