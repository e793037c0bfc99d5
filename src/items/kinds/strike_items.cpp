/*
 * Strikes at monsters or sends things across the room, with effects that go on after the item is
 * used. Handlers that need a target or a free cell do nothing more when there is none; the rest is
 * left to tweens and timers whose callbacks finish the job. Since time passes between aim and hit,
 * the callbacks check isAlive before they kill. Several callbacks use this or hang on the item, so
 * it must stay alive after RemoveObject until they have run.
 */
#include "items/kinds/strike_items.h"

#include <cmath>
#include <numeric>

#include "core/audio_manager.h"
#include "core/save/progress_data.h"
#include "items/components/strikes.h"
#include "items/item_tools.h"
#include "monsters/bosses/thorn.h"
#include "player/movement/role_speed_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// The scarecrow outlives its 15 seconds of attacks by one, so it is removed after 16.
constexpr float ScarecrowDepth = -2, AttackPerTime = 0.5f, AttackLastTime = 15, ScarecrowLifeTime = AttackLastTime + 1;
constexpr float HammerHeight = 15 * CellPitch, HammerDownTime = 0.6f, DizzyTime = 2;
constexpr float CannonPerBlockTime = 0.03f;

constexpr int FishCount = 5, FishRows = 11, FishLooks = 11;
// Fish start at column 15, turn at column 1 and are removed at column 25.
constexpr int FishStartColumn = 15, FishTurnColumn = 1, FishEndColumn = 25;
constexpr float FishMoveTime = 3.5f;

constexpr float ShockWaveScale = 19, ShockWaveTime = 1.5f;
// The dagger is drawn pointing down and to the left.
constexpr float DaggerPictureTurn = 125, DaggerPerBlockTime = 0.02f;

// Straight-line distance, by which flight times grow: from (1, 2) to (4, 6) is 5 cells, which
// takes the cannon 0.15 seconds and the dagger 0.1.
float CellsBetween(Point a, Point b) {
    return glm::length(Vec2(a.X - b.X, a.Y - b.Y));
}

// Draws from a list that holds each number once: first 1 and range 11 offer 1 to 11. The count
// must not exceed the range.
std::vector<int> DistinctNumbers(int first, int range, int count) {
    std::vector<int> numbers(range);
    std::iota(numbers.begin(), numbers.end(), first);
    return MyTools::GetListRandomElement(numbers, count);
}

// Undoes what CannonItem set before the flight, the stop flag and the deadly tag. The role flew
// over the cells in between, so its current cell is set by hand.
void AfterArrive(Handle<Rome> rome, Point target) {
    Carried().SetIsForceStopByCannon(false);
    Game().RoleGameObject->SetTag("Player");
    rome->NowOnBlock = rome->BlockAt(target);
    Game().RoleSpeedSystem->StopRoleMove();
}

}  // namespace

void ScarecrowItem::RealUseItem() {
    RemoveObject();
    const auto cell = DrawFreeCell(Rome);
    if (!cell) return;
    const ObjectRef scarecrow =
        GenerateGameObject("scarecrow", CellPosition(Rome, *cell, ScarecrowDepth), Rome->RomeGameObject);
    Rome->ShouldPauseGameObjectList.push_back(scarecrow);
    scarecrow->Get<scarecrowCtrl>()->beginSkill(AttackPerTime, AttackLastTime, *cell);
    scarecrow->After(ScarecrowLifeTime, [this, scarecrow] {
        // Off the list before it is destroyed, so the list keeps no reference to a dead object.
        std::erase(Rome->ShouldPauseGameObjectList, scarecrow);
        MyTools::KillGameObject(scarecrow);
    });
}

void HammerItem::RealUseItem() {
    RemoveObject();
    const Handle<Monster> target = MyTools::GetOneRandomElement(LivingMonsters());
    if (!target) return;
    // The same 0.6 seconds time the fall and the blow, so the target dies as the hammer lands.
    TargetTweens(this).After(HammerDownTime, [target] { OnTheFloor(target); });
    GenerateGameObject("hammer", {0, 0, ItemDepth})
        ->Add<HammerCtrl>()
        ->BeginMove(target->GameObject, HammerHeight, HammerDownTime);
}

void HammerItem::OnTheFloor(Handle<Monster> target) {
    PlaySfx("sfx_thud");
    // The target may have died in some other way during the fall.
    if (target->isAlive) target->Die();
    // Asked for anew after the kill, so the stun goes to the monsters living now.
    for (const auto& monster : LivingMonsters()) DizzyMonster(monster);
}

// Ordinary monsters walk frame by frame and bosses by tweens, so both ways are stopped.
void HammerItem::DizzyMonster(Handle<Monster> monster) {
    const ObjectRef body = monster->GameObject;
    monster->Stun(DizzyTime);
    body->Tweens().Pause();
    body->After(DizzyTime, [body] { body->Tweens().Resume(); });
}

void CannonItem::RealUseItem() {
    RemoveObject();
    const Handle<Tessimar::Rome> rome = Game().NowRome;
    const auto target = DrawFreeCell(rome);
    if (!target) return;
    const ObjectRef role = Game().RoleGameObject;
    // Set only once a cell is found, since the landing in AfterArrive is what clears it.
    Carried().SetIsForceStopByCannon(true);
    role->SetTag(DeadlyTag);
    PlaySfx("sfx_exp_boom");
    // The flight is the item's: a death on the way kills the role's own tweens, and must not keep it from landing.
    role->Tweens()
        .Move(CellPosition(rome, *target, RolePosition().z), CannonPerBlockTime * CellsBetween(Point, *target))
        .Ease(Ease::Linear)
        .Target(this)
        .OnComplete([rome, target] { AfterArrive(rome, *target); });
}

void FishComeItem::RealUseItem() {
    RemoveObject();
    JsonAchievement::AddUnlockTimes("fishKing");
    // Five different rows and five different looks, so no two fish share a lane or a picture.
    const auto rows = DistinctNumbers(1, FishRows, FishCount), looks = DistinctNumbers(0, FishLooks, FishCount);
    for (int i = 0; i < FishCount; ++i) {
        const Vec3 start = CellPosition(Rome, {0, 0}) + Vec3(FishStartColumn, rows[i], 0) * CellPitch;
        const ObjectRef fish = GenerateGameObject("fishBulite", start, Rome->RomeGameObject);
        // One of the four numbers means small, so on average three fish in four are drawn at scale
        // 2.
        const bool isSmall = Random::Range(0, 4) == 1;
        if (!isSmall) fish->SetLocalScale({2, 2, 1});
        fish->Get<SpriteRenderer>()->Sprite = fmt::format("fish_{}", looks[i]);
        // Random delays of 0.1 to 0.9 seconds keep the fish from swimming in step.
        SwimTo(fish, FishTurnColumn).Delay(Random::Range(0.1f, 0.9f)).OnComplete([this, fish] {
            TurnAroundFishBulite(fish);
        });
    }
}

void FishComeItem::TurnAroundFishBulite(ObjectRef fish) const {
    fish->Get<SpriteRenderer>()->FlipX = true;
    // From column 1 to 25 is 24 columns in 3.5 seconds, almost 7 a second.
    SwimTo(fish, FishEndColumn).OnComplete(Removing(fish));
}

Tween FishComeItem::SwimTo(ObjectRef fish, int column) const {
    const float x = Rome->RomeGameObject->Position().x + CellPitch * float(column);
    return fish->Tweens().MoveX(x, FishMoveTime).Ease(Ease::Linear);
}

void NuclearItem::RealUseItem() {
    const ObjectRef wave = GenerateGameObject("nuclearCircle", G->Position(), Rome->RomeGameObject);
    // Only after the wave is made, as that starts at the item's position.
    RemoveObject();
    wave->Tweens().Scale(ShockWaveScale, ShockWaveTime).OnComplete(Removing(wave));
    // InCubic holds the fade back: halfway through, only an eighth of it is done.
    wave->Get<SpriteRenderer>()->Tweens().Fade(0, ShockWaveTime).Ease(Ease::InCubic);
    AudioManager::GetInstance().PlayNewSound(wave, "sfx_exp_nuclear");
}

// It flies to where the monster is now, and kills it even when it has walked on.
void ThrowSwordItem::RealUseItem() {
    const Handle<Monster> target = MyTools::GetOneRandomElement(LivingMonsters());
    if (!target) {
        RemoveObject();
        return;
    }
    // The item itself is the dagger, so with a target it is removed on arrival and not at the
    // start.
    const Vec3 aim(Vec2(target->GameObject->Position()), ItemDepth), way = aim - G->Position();
    G->SetLocalScale(1);
    G->SetRotation(Degrees(std::atan2(way.y, way.x)) + DaggerPictureTurn);
    PlaySfx("sfx_whoosh");
    G->Tweens().Move(aim, DaggerPerBlockTime * CellsBetween(Point, target->NowPoint())).OnComplete([this, target] {
        if (target->isAlive) target->Die();
        RemoveObject();
    });
}

void DiamondGremlinItem::RealUseItem() {
    RemoveObject();
    const Handle<Tessimar::Rome> rome = Game().NowRome;
    // Draws from the whole grid, occupied cells included; the point below takes the row first.
    const int column = Random::Range(0, rome->GetMap()->MaxNumX), row = Random::Range(0, rome->GetMap()->MaxNumY);
    GenerateGameObject("diamondGremlin", CellPosition(rome, {row, column}))->SetName("diamondGremlin");
}

void ScissorsItem::RealUseItem() {
    RemoveObject();
    ItemFunc();
}

void ScissorsItem::ItemFunc() {
    // Without a living thorn boss the scissors are used up with no effect.
    if (ThornBoss && ThornBoss->isAlive) ThornBoss->FirstSkillCast();
}

}  // namespace Tessimar
