/*
 * Hatches monsters from two kinds of egg, which share the jump animation and the breaking of the
 * shell. An egg cell waits for the role's first move, counts down, jumps for a second and asks the
 * room for a random monster. A thrown egg is an object of its own: it flies to a ball cell, gives
 * that cell the look of an egg, and brings back the monster it was given. It starts to break when
 * its timer ends or the player touches it, whichever comes first.
 */
#include "world/cells/eggs.h"

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster.h"
#include "world/cells/floor.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float AnimationLastTime = 1;
constexpr int ShortestWait = 2, LongestWait = 4;

// From the landing until the egg can be touched.
constexpr float EggGrowTime = 1.5f;
constexpr float EggRadius = 0.08f, TrailWidth = 0.12f, TrailTime = 0.4f;

void ShowJump(Handle<Block> block) {
    const Handle<Animator> animator = block->GetAnimator();
    block->Object->SetActive(true);
    animator->SetEnabled(true);
    // The jump clip is played through this controller, so it has to be in place before Play.
    if (animator->Controller() != EggController) animator->SetController(EggController);
    animator->Play("EggJump");
}

void BreakShell(Handle<Block> block) {
    MyTools::CreateGameObject("Partical/MonsterEggFragment", {Vec2(block->Position()), Block::DebrisPositionZ});
    // An egg may break in a room the role is not in, and then it makes no sound.
    if (block->Rome->IsActive) PlaySfx("sfx_pop");
    block->GetAnimator()->SetEnabled(false);
    block->GetSpriteRenderer()->Sprite = {};
    block->SetIsBloodBig(false);
    block->Object->SetActive(false);

    // The exit may have taken the egg's place in the grid meanwhile.
    if (block->Map->Blocks[block->GetPoint()] == block) block->Vacate();
}

}  // namespace

MonsterEggBlock::MonsterEggBlock(const CellSite& site)
    : Block(site, "Block/monsterEggBlock", Passage::Open),
      _becomMonsterUseTime(AnimationLastTime + static_cast<float>(Random::Range(ShortestWait, LongestWait + 1))) {
    SetBehaviour<MonsterEggEnterBehaviour>();
    if (Rome->RoleMoved)
        DelayCallEggJump();
    else
        Rome->AfterRoleMovedDo.Add([this] { DelayCallEggJump(); });
}

void MonsterEggBlock::DelayCallEggJump() {
    // A countdown that is already running, or an egg already stepped on, is left alone.
    if (!_hasCountdownStarted) ReSetBecomeMonsterUseTime(_becomMonsterUseTime);
}

void MonsterEggBlock::ReSetBecomeMonsterUseTime(float time) {
    // The jump is part of the given time: 4 seconds means 3 of waiting and 1 of jumping.
    StartHatchTimer(time - AnimationLastTime, [this] { EggJump(); });
}

void MonsterEggBlock::EggJump() {
    ShowJump(this);
    StartHatchTimer(AnimationLastTime, [this] { BecomeMonster(); });
}

void MonsterEggBlock::StartHatchTimer(float seconds, Action action) {
    _hasCountdownStarted = true;
    // The role's step can start the jump during the wait. Killing the old timer keeps one egg from
    // hatching twice.
    _hatchTimer.Kill();
    _hatchTimer = Tweens::DelayedCall(seconds, std::move(action));
}

void MonsterEggBlock::BecomeMonster() {
    // The shell goes first, so that the monster is added on a vacated cell.
    BreakShell(this);
    CreateOneMonsterFromEgg();
}

void MonsterEggBlock::CreateOneMonsterFromEgg() {
    const Handle<Monster> monster = Rome->MonstersBehaviour->AddRandomMonster(GetPoint());
    if (!monster) return;
    monster->Active = true;
    monster->Fsm->ChangeState(MonsterState::Normal);
}

void MonsterEggEnterBehaviour::EnterBlock(Handle<Block> block) {
    block.As<MonsterEggBlock>()->EggJump();
}

void MonsterEggCtrl::CreateEgg(Vec3 from, Handle<Block> targetBlock) {
    NowBlock = targetBlock;
    NowBlock->DataBloodToEggBlock();

    // In flight there is only the trail to see.
    const Vec3 to = NowBlock->Position();
    Object->SetPosition(from);
    SetTouchable(false);
    Object->Get<TrailRenderer>()->SetEnabled(true);
    // Depth is left out of the distance. At 1 unit a second, a throw over 3 units lands after 3
    // seconds and can be touched from 4.5.
    Object->Tweens().Move(to, glm::distance(Vec2(from), Vec2(to)) / EggMoveSpeed).OnComplete([this] {
        PlayEggAnima();
    });

    _breakTimer = GameObject::Create("eggTimer", Object);
    // This counts from the throw, not the landing, so a 3-second flight leaves 4 seconds on the
    // floor.
    _breakTimer->After(EggTime, [this] { BreakEgg(); });
    NowBlock->Rome->ShouldPauseGameObjectList.push_back(_breakTimer);
    // A room the role is not in gets its new timer paused by hand.
    if (Game().NowRome != NowBlock->Rome) _breakTimer->Tweens().Pause();
}

void MonsterEggCtrl::SetTouchable(bool touchable) {
    Object->Get<SpriteRenderer>()->SetEnabled(touchable);
    Object->Get<Collider>()->SetEnabled(touchable);
}

void MonsterEggCtrl::PlayEggAnima() {
    NowBlock->GetSpriteRenderer()->Material = Game().DefaultSpriteMaterial;
    NowBlock->DisplayBloodToEggBlock();
    Object->Get<TrailRenderer>()->SetEnabled(false);
    Object->After(EggGrowTime, [this] { SetTouchable(true); });
}

void MonsterEggCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() == "Player") BreakEgg();
}

void MonsterEggCtrl::BreakEgg() {
    if (std::exchange(_isBreaking, true)) return;
    auto& paused = NowBlock->Rome->ShouldPauseGameObjectList;
    std::erase(paused, _breakTimer);
    _breakTimer->Tweens().Kill();

    SetTouchable(false);
    ShowJump(NowBlock);
    // The kill must come before After, or it would cancel the hatch call too.
    Object->Tweens().Kill();
    Object->After(EggJumpTime, [this] { RealBreakEgg(); });
    // The egg takes its timer's place in the list, since the remaining wait now runs on the egg
    // itself.
    paused.push_back(Object);
}

void MonsterEggCtrl::RealBreakEgg() {
    // The egg leaves the list before it is destroyed, so that the room keeps no dead entry.
    std::erase(NowBlock->Rome->ShouldPauseGameObjectList, Object);
    BreakShell(NowBlock);
    Monster->HatchOn(NowBlock);
    Object->Destroy();
}

void BuildThrownEgg(ObjectRef object) {
    object->Add<SpriteRenderer>("monsterEgg");
    object->Add<Animator>(EggController);
    object->Add<TrailRenderer>(TrailWidth, TrailTime, Palette::Lavender);
    object->Add<CircleCollider>(EggRadius);
    object->Add<MonsterEggCtrl>();
}

}  // namespace Tessimar
