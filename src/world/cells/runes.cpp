/*
 * Runs two hazards by changing pictures and object tags. An entered fire rune kindles, burns and
 * goes out through delayed calls, and a burn with a direction passes to neighbouring runes through
 * the block's FireRuneEnterBehaviour handle. Thorns have no timer of their own: RomeCtrl's ticker
 * walks the map's ThornRuneBlocks and applies one change to the listed cells. Code that adds or
 * removes a hazard must keep these handles and lists in step.
 */
#include "world/cells/runes.h"

#include <cmath>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/last_item_manager.h"
#include "player/stats/heart_system.h"
#include "world/cells/floor.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float KindleTime = 0.6f, FireLastTime = 1, SpreadTime = 0.2f, ShotTime = 0.25f;
constexpr float ThornLoweredTime = 1.5f, ThornWarningTime = 0.5f, ThornRaisedTime = 0.3f;

}  // namespace

Handle<FireRuneEnterBehaviour> FireRuneEnterBehaviour::LayOn(Handle<Block> block) {
    // The cell may once have held a big ball, and still have its size.
    block->SetIsBloodBig(false);
    block->Object->SetActive(true);
    block->GetSpriteRenderer()->Material = Game().DefaultSpriteMaterial;
    block->GetSpriteRenderer()->Tint = Colors::White;
    block->GetAnimator()->SetController("Block/BrickFireCtrl");
    block->GetAnimator()->SetEnabled(true);

    // Kept on the block too, because CheckDirection finds a neighbour's fire by this handle.
    block->FireRuneEnterBehaviour = block->SetBehaviour<FireRuneEnterBehaviour>(block);
    block->SetCode(CellCode::FireRune);
    block->Map->ClaimCell(block->GetPoint());
    block->Map->FireRuneBlocks.push_back(block);
    return block->FireRuneEnterBehaviour;
}

void FireRuneEnterBehaviour::EnterBlock(Handle<Block>) {
    const LastItemManager& carried = *Game().LastItemManager;
    if (!carried.CanFireRune) {
        PutOutForGood();
        CountEmptySteps(1, _block);
    } else if (!carried.isFlying && !_isOnBrun) {
        _block->GetAnimator()->Play("Kindle");
        Tweens::DelayedCall(KindleTime, [this] { Burn(0, 0); });
    }
}

void FireRuneEnterBehaviour::Burn(int xDirection, int yDirection) {
    // The kindling delay can end after PutOutForGood has run; without this test the emptied cell
    // would catch fire.
    if (_isPutOut) return;
    _isOnBrun = true;
    _block->GetAnimator()->Play("BurnFire");
    _block->Object->SetTag(CellTag::Fire);
    _block->Object->Tweens().Kill();
    _block->Object->After(FireLastTime, [this] { Extinguish(); });
    if (xDirection != 0 || yDirection != 0)
        Tweens::DelayedCall(SpreadTime, [=, this] { CheckDirection(xDirection, yDirection); });
}

void FireRuneEnterBehaviour::CheckDirection(int xDirection, int yDirection) {
    // Row comes first, column second: x 1 and y 0 lead from (4, 5) to (4, 6). Each hop waits 0.2
    // seconds, and the run ends at the map's edge or at the first cell without a live fire rune.
    const Point next = _block->GetPoint() + Point(yDirection, xDirection);
    if (!_block->Map->Contains(next)) return;
    if (const auto fire = _block->Map->Blocks[next]->FireRuneEnterBehaviour) fire->Burn(xDirection, yDirection);
}

void FireRuneEnterBehaviour::Extinguish() {
    _isOnBrun = false;
    _block->Object->SetTag(CellTag::None);
    if (_block->GetAnimator()->IsLive()) _block->GetAnimator()->Play("FireRuneState");
}

void FireRuneEnterBehaviour::PutOutForGood() {
    _isPutOut = true;
    _block->GetAnimator()->SetEnabled(false);
    _block->GetSpriteRenderer()->Sprite = "empty";
    _block->Object->SetTag(CellTag::None);
    _block->BlockInfo = BlockLabel::Emptied;
    // Emptying the handle makes a spreading flame stop at this cell.
    _block->FireRuneEnterBehaviour = {};
    _block->Vacate();
}

FireRuneBlock::FireRuneBlock(const CellSite& site) : Block(site, "Block/brickFire", Passage::Open) {
    // The qualifier picks the class, as Block has a member of the same name that would hide it.
    Tessimar::FireRuneEnterBehaviour::LayOn(this);
}

void FireRuneBlock::CastFireRune(Handle<Block> block) {
    const ObjectRef shot = MyTools::CreateGameObject("fireBulite", block->Position());
    // Read once, so the shot flies to where the role stood at launch.
    const Vec3 target = Game().RoleGameObject->Position();
    const Vec3 way = target - shot->Position();
    // The added 90 suits a picture that points down: a shot straight down gets -90 + 90 = 0, one
    // to the right gets 90.
    shot->SetRotation(Degrees(std::atan2(way.y, way.x)) + 90);
    AudioManager::GetInstance().PlayNewSound(shot, "sfx_fire_Rune");
    shot->Tweens().Move(target, ShotTime).OnComplete([shot] {
        MyTools::KillGameObject(shot);
        if (Game().HeartSystem) Game().HeartSystem->MinusOneBlood();
    });
}

void ThornRuneEnterBehaviour::EnterBlock(Handle<Block> block) {
    const LastItemManager& carried = *Game().LastItemManager;
    if (!carried.CanThornRune && !carried.isFlying) {
        block->GetSpriteRenderer()->Sprite = "empty";
        block->GetSpriteRenderer()->Tint = Colors::White;
        block->SetBehaviour<EmptyEnterBehaviour>();
        // Off the list, the cell is passed over by the ticker, which would otherwise paint thorns
        // on it again.
        std::erase(block->Map->ThornRuneBlocks, block);
        block->Map->FreeCell(block->GetPoint());
    }
    BridgeCombo(block);
}

void ThornRuneEnterBehaviour::NoticeRed(Handle<Block> block) {
    block->GetSpriteRenderer()->Tint = Colors::Red;
}

void ThornRuneEnterBehaviour::ToRed(Handle<Block> block) {
    block->GetSpriteRenderer()->Tint = Colors::White;
    block->GetSpriteRenderer()->Sprite = "thornRed";
    block->Object->SetTag(CellTag::RaisedThorn);
}

void ThornRuneEnterBehaviour::ToWhite(Handle<Block> block) {
    block->GetSpriteRenderer()->Sprite = "thornWhite";
    block->Object->SetTag(CellTag::None);
}

ThornRuneBlock::ThornRuneBlock(const CellSite& site) : Block(site, "Block/thorn", Passage::Open) {
    ThornRuneEnterBehaviour = SetBehaviour<Tessimar::ThornRuneEnterBehaviour>();
    Map->ThornRuneBlocks.emplace_back(this);
}

RomeCtrl::RomeCtrl(Handle<Tessimar::Rome> rome) : Rome(rome), ThornTickerSystem(CreateThornMyTicker()) {}

// A ticker entry pairs a wait with the change made at its end and the name of the next entry.
// Lowered for 1.5 seconds, warning for 0.5 and raised for 0.3 make a cycle of 2.3 seconds.
TickerSystem RomeCtrl::CreateThornMyTicker() {
    // The lambdas hold `this`, so the RomeCtrl must stay at the same address while its ticker
    // runs.
    const auto onAllThorns = [this](void (*change)(Handle<Block>)) {
        return [this, change] {
            for (const Handle<Block>& thorn : Rome->GetMap()->ThornRuneBlocks) change(thorn);
        };
    };
    return TickerSystem(std::vector<TickerSystem::Ticker>{
        {"thornPreUp", ThornLoweredTime, onAllThorns(ThornRuneEnterBehaviour::NoticeRed), "thornUp"},
        {"thornUp", ThornWarningTime, onAllThorns(ThornRuneEnterBehaviour::ToRed), "thornDown"},
        {"thornDown", ThornRaisedTime, onAllThorns(ThornRuneEnterBehaviour::ToWhite), "thornPreUp"},
    });
}

void RomeCtrl::OnUpdate() {
    // While the room is inactive no time is passed on, so the cycle resumes where it paused.
    if (Rome->IsActive) ThornTickerSystem.FrameTicker(Time::Delta());
}

void BuildFireRuneShot(ObjectRef object) {
    object->Add<TrailRenderer>(0.1f, 0.15f, Palette::Danger);
    object->Add<SpriteRenderer>("fireRuneShot");
}

}  // namespace Tessimar
