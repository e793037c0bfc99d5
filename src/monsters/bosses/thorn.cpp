/*
 * Runs the thorn boss's fight as a loop of iron balls, scissors, cut and rage. A timer set in the
 * constructor fires volleys of darts for as long as the boss's tweens run. Iron balls count
 * ironBallleft down, and at zero a pair of scissors is laid. FirstSkillCast then takes off a
 * round, starts the rage and launches a big thorn, whose Spend lays the next balls. The flag
 * _canCreateIronBall ties these together: each launch opens it for one set of balls. Darts and big
 * thorn share thornBuliteCtrl and differ only in the fields set at launch.
 */
#include "monsters/bosses/thorn.h"

#include <cmath>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/tools/my_tools.h"
#include "items/kinds/strike_items.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_parts.h"
#include "world/cells/boss_cells.h"
#include "world/cells/runes.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr BossKind Thorn{"thorn", "thornBoss", "boss_thorn_leave", "ThornMultiple_11"};
constexpr float BodyRadius = 0.17f;
constexpr const char* SplintersName = "lastBloodPartical";

constexpr float DefaultFightDelay = 2.5f, BetweenPerShootTime = 1.2f;

// A dart is sent further than any room reaches: only a wall or the role ends it.
constexpr float DartCells = 20, thornBuliteSpeedPerBlockTime = 0.4f;

constexpr float firstHalfTime = 10, RageTimePerCell = 0.2f, RageAnimationSpeed = 2, RageSplinterRate = 10;
// Kept one second shorter than the rage (10 - 1 = 9), so the next balls are on the floor before
// the boss calms down.
constexpr float BigThornLifetime = firstHalfTime - 1, BigThornSpeed = 1;
constexpr Vec3 BigThornScale{2, 2, 1};
constexpr int BigThornDamage = 2;

// Thorns are drawn pointing up.
void SetRotate(ObjectRef thorn, Vec2 way) {
    // Up, (0, 1), gives 90 - 90 = 0 and leaves the sprite as drawn; right, (1, 0), gives -90.
    thorn->SetRotation(Degrees(std::atan2(way.y, way.x)) - 90);
}

void BuildThornBoss(ObjectRef object) {
    BuildCreature(object, "thorn_boss5", "Thorn", "thornBoss", BodyRadius);
    GameObject::Create(SplintersName, object)
        ->Add<Particles>(
            ParticleStyle{.Sprite = "fx_shard", .StartColor = Palette::Danger, .Size = {0.08f, 0.14f}, .Spin = 300});
}

// Both thorns start out as plain darts, with no target, no boss and one point of damage.
// CreateFollowBigThron fills in those fields for the big one.
Template FlyingThorn(const char* path, const char* sprite) {
    return {path, [sprite](ObjectRef object) {
                object->Add<SpriteRenderer>(sprite);
                object->Add<CircleCollider>(ShotRadius);
                object->Add<thornBuliteCtrl>();
            }};
}

}  // namespace

ThornBoss::ThornBoss(const MonsterSite& site) : Boss(Thorn, site) {
    // roundNum is still 5 here, so the bar starts at 6 of 6: one point for each cut, the fatal one
    // included.
    CreatBossBloodBar(roundNum + 1, roundNum + 1);
    CreateIronball(ironBallleft);
    const float delay = GameConfigManager::GetInstance().GetFloatConfigDataViaId("BossFightDelay", DefaultFightDelay);
    GameObject->After(BetweenPerShootTime, {}).Delay(delay).Loops(Endless).OnLoop([this] { ShootThorn(); });
}

// A room that is frozen before it has started is never resumed, and the volleys would stay paused.
void ThornBoss::OnSetOff() {
    GameObject->Tweens().Resume();
    Boss::OnSetOff();
}

// It is drawn facing left.
void ThornBoss::Face(Vec2 way) {
    Boss::Face(-way);
}

// FirstSkillCast tests this flag, so a cut that comes later costs no bar point and starts no rage.
void ThornBoss::OnDying() {
    isAlive = false;
}

void ThornBoss::ShootThorn() {
    if (!_isShoot8Direction) PlaySfx("sfx_boss_shoot");
    const Vec3 from = GameObject->Position();
    for (const Point step : _isShoot8Direction ? Steps::Diagonals : Steps::Sides) {
        const Vec2 cells = Vec2(step.X, step.Y) * DartCells;
        const ObjectRef dart = ObjectPool::GetInstance().GetObeject("smallThornBulite", from, Rome->RomeGameObject);
        SetRotate(dart, cells);
        // A pooled dart may still carry the tween of its last flight, which would pull against the
        // new one.
        dart->Tweens().Kill();
        // The time grows with the length of the path, so all darts fly equally fast: 20 cells
        // straight take 20 * 0.4 = 8 seconds, and a diagonal of (20, 20) takes about 11.3.
        dart->Tweens()
            .Move(from + Vec3(cells * CellPitch, 0), glm::length(cells) * thornBuliteSpeedPerBlockTime)
            .Ease(Ease::Linear);
    }
}

void ThornBoss::CreateIronball(int n) {
    // Closing the flag before laying makes repeated calls harmless until the next big thorn is
    // launched. A boss that is dying or out of rounds gets no more balls.
    if (!_canCreateIronBall || roundNum < 0 || IsDying()) return;
    _canCreateIronBall = false;
    for (const Point cell : MyTools::GetListRandomElement(Map->realEmptyPointsList, n))
        LayOnCell(cell, "ironBall")->SetBehaviour<IronBallEnterBehaviour>([this] {
            SetIronBallLeft(ironBallleft - 1);
        });
}

void ThornBoss::SetIronBallLeft(int left) {
    // With three balls the count goes 3, 2, 1, and the last ball passes 0, which stores 3 again
    // for the next round and lays the scissors.
    ironBallleft = left > 0 ? left : PerRoundIronBallNum;
    if (left <= 0) CreateScissors();
}

void ThornBoss::CreateScissors() {
    const auto scissors = Item::CreateOneItemByName(ScissorsItem::ItemDataName, Map->RandomFreeCell(), Rome);
    scissors.As<ScissorsItem>()->ThornBoss = this;
}

void ThornBoss::FirstSkillCast() {
    if (!isAlive) return;
    LoseBarPoint();
    // The first cut takes roundNum from 5 to 4. The sixth takes it from 0 to -1 and ends the fight
    // here, before an animation is picked by a negative number.
    if (--roundNum < 0) return Die();
    Animator->Play("thornRun" + std::to_string(roundNum));
    CreateFollowBigThron();
    SetRage(true);
    GameObject->After(firstHalfTime, [this] { SetRage(false); });
}

void ThornBoss::SetRage(bool isRaging) {
    // Everything that marks the rage is switched here, so that it starts and ends together.
    // RealBlockTime holds the normal pace to return to.
    _isShoot8Direction = isRaging;
    PerBlockTime = isRaging ? RageTimePerCell : RealBlockTime;
    Animator->Speed = isRaging ? RageAnimationSpeed : 1;
    GameObject->RequireChild(SplintersName)->Get<Particles>()->Style.Rate = isRaging ? RageSplinterRate : 0;
}

// The next iron balls come when the big thorn ends, whichever way it does.
void ThornBoss::CreateFollowBigThron() {
    const ObjectRef thorn = MyTools::CreateGameObject("thornBulite", GameObject->Position(), Rome->RomeGameObject);
    thorn->SetName("thornBulite1");
    thorn->SetLocalScale(BigThornScale);
    const auto control = thorn->Get<thornBuliteCtrl>();
    control->ParentFlowerGameObject = Game().RoleGameObject;
    control->MinnusBloodNum = BigThornDamage;
    control->ThornBoss = this;
    // Must be open before the thorn can end, or its Spend would lay nothing and the fight would
    // have no way to the next scissors.
    _canCreateIronBall = true;
    // A hit may end the thorn sooner; Spend then kills this timer with the thorn's other tweens.
    thorn->After(BigThornLifetime, [control] { control->Spend(); });
}

void ThornBoss::ChangeAllEmptyBlockToThornRune() {
    for (const Point cell : Map->realEmptyPointsList) {
        const Handle<Block> block = Map->Blocks[cell];
        block->GetSpriteRenderer()->Sprite = "thornWhite";
        block->Object->SetActive(true);
        block->SetBehaviour<ThornRuneEnterBehaviour>();
    }
}

void thornBuliteCtrl::OnUpdate() {
    // Darts of a volley have no target and are moved by their tween alone.
    if (!ParentFlowerGameObject) return;
    const Vec3 here = Object->Position(), there = ParentFlowerGameObject->Position();
    SetRotate(Object, there - here);
    Object->SetPosition(MoveTowards(here, there, BigThornSpeed * Time::Delta()));
}

void thornBuliteCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() == MonsterTag::Role) {
        // One call for each point of damage: two for the big thorn, one for a dart.
        for (int i = 0; i < MinnusBloodNum; ++i) HurtRole();
        return Spend();
    }
    if (!IsObstacle(other)) return;
    // Only the big thorn knows its boss, so only it breaks stones. The cell is read from the
    // stone's name, and the interior test keeps the room's border whole.
    if (ThornBoss && ThornBoss->RoundNum() >= 0) {
        const Point cell = MyTools::GetPointByStoneName(other->Name());
        if (ThornBoss->Map->Blocks.IsInterior(cell)) ThornBoss->Map->Blocks[cell]->BlockSelfBoom();
    }
    Spend();
}

void thornBuliteCtrl::Spend() {
    // Does nothing for a dart, which has no boss.
    if (ThornBoss) ThornBoss->CreateIronball(Tessimar::ThornBoss::PerRoundIronBallNum);
    Object->Tweens().Kill();
    MyTools::KillGameObject(Object);
}

void thornCtrl::OnTriggerEnter(ObjectRef other) {
    if (!isRed || other->Tag() != MonsterTag::Role || !Game().HeartSystem) return;
    // The touch counts toward the unlock even when CanThornRune is off and the role is not hurt.
    if (Game().LastItemManager->CanThornRune) HurtRole();
    Item::AddUnlockTimes("ironShoe");
}

void RegisterThornTemplates() {
    RegisterTemplates({
        {Thorn.Template, BuildThornBoss},
        FlyingThorn("smallThornBulite", "thorn_dart"),
        FlyingThorn("thornBulite", "thorn_hunter"),
    });
}

}  // namespace Tessimar
