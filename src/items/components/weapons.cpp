/*
 * Drives the weapons that the role carries. RepeatingWeapon aims every frame and fires on a beat,
 * and its subclasses choose the aim and the shot: at a monster for bow, wand and snowman, along
 * the role's heading for the tank. The shoot gun stands apart and runs a chain of its own, from
 * Centering to Shoot to AfterShoot and back, until its shots are spent. Shield and flower only
 * time the end of a flag in Carried().
 */
#include "items/components/weapons.h"

#include "core/audio_manager.h"
#include "core/save/game_data_manager.h"
#include "items/item_tools.h"
#include "items/kinds/attack_items.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/movement/camera.h"
#include "player/movement/move_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float PullTime = 0.125f;
constexpr float MuzzleDistance = 0.4f, ShellRange = 10, ShellTime = 5;

constexpr int GunShots = 5, KillsForAchievement = 3;
constexpr float OpenRingScale = 6, DelayCenterTime = 0.5f, CenteringTime = 1.5f;
constexpr float Recoil = 0.08f, ShootShakeTime = 0.03f;
constexpr int RecoilPasses = 4;
constexpr float SteerSpeed = 2;

// Made of constants alone, so the bonus that Item adds to an object's life doesn't lengthen the
// protection.
constexpr float ProtectionTime = ShieldItem::LiveTime + 2 * ShieldItem::shakeTime * Item::ShakeNum;

// Weapons and shots are drawn pointing up.
void PointAlong(ObjectRef object, Vec2 way) {
    object->SetRotation(MyTools::GetRotateAngleVector2({0, 1}, way));
}

void ShowCount(ObjectRef gun, const char* counter, int count) {
    gun->RequireChild(counter)->Get<Text>()->SetContent(std::to_string(count));
}

// Which way the controls steer the sight, unless it has reached that edge of the room.
Vec2 Steering(Vec2 position, Vec2 roomSize) {
    switch (MoveCtrl::State) {
        // A sight past the edge loses only the way further out, so the player can still steer it
        // back.
        case MoveState::Up: return position.y <= roomSize.y ? MoveCtrl::DirectionUp : Vec2(0);
        case MoveState::Down: return position.y >= 0 ? MoveCtrl::DirectionDown : Vec2(0);
        case MoveState::Left: return position.x >= 0 ? MoveCtrl::DirectionLeft : Vec2(0);
        case MoveState::Right: return position.x <= roomSize.x ? MoveCtrl::DirectionRight : Vec2(0);
        default: return Vec2(0);
    }
}

}  // namespace

void RepeatingWeapon::OnUpdate() {
    if (!Game().NowRome) return;
    Aim();
    _forTicTime += Time::Delta();
    if (_forTicTime < RepeateTime) return;
    // Set to zero rather than lowered by RepeateTime, so the excess of a frame is dropped and two
    // beats never follow at once after a long one.
    _forTicTime = 0;
    Fire();
}

void AimedWeapon::FindTarget() {
    _targetMonster = MyTools::FindAttackMonster();
}

bool AimedWeapon::HasTarget() const {
    // The monster may outlive its game object, so both are tested before a position is read.
    return _targetMonster && _targetMonster->GameObject;
}

void AimedWeapon::Aim() {
    // The target is sought anew each frame, so the weapon turns to another monster as soon as the
    // choice changes.
    FindTarget();
    if (HasTarget()) PointAlong(Object, Vec2(_targetMonster->GameObject->Position() - Object->Position()));
}

void AimedWeapon::Shoot() {
    if (!HasTarget()) return;
    // The end takes the shot's own depth, so the distance below is flat and the shot doesn't sink
    // or rise on its way.
    const Vec3 start = Object->Position(), end(Vec2(_targetMonster->GameObject->Position()), start.z);
    const ObjectRef shot = Item::GenerateGameObject(_shot, start, CurrentRoomObject());
    PointAlong(shot, Vec2(end - start));
    // Time follows from distance, which keeps the speed even: 3.5 units at speed 7 take 0.5 s.
    shot->Tweens().Move(end, glm::distance(start, end) / _arrowSpeed).OnComplete(Removing(shot));
    AudioManager::GetInstance().PlayNewSound(shot, "sfx_shoot");
}

void bowCtrl::PullBow() {
    if (!HasTarget()) return;
    Object->Get<Animator>()->Restart("bowShoot");
    // The arrow leaves a moment after the string is drawn. Shoot tests the target again, since it
    // may have gone by then.
    Object->After(PullTime, [this] { Shoot(); });
}

void tankCtrl::Aim() {
    const Vec2 heading = Game().RoleGameObject->Get<MoveCtrl>()->NowDirectionNew * 1.0f;
    // A role without a heading of length 1, such as a zero one, makes the tank point up, so the
    // shell has a way to fly.
    _heading = glm::length(heading) == 1 ? heading : MoveCtrl::DirectionUp;
    PointAlong(Object, _heading);
}

void tankCtrl::Fire() {
    const Vec3 muzzle = Object->Position() + Vec3(_heading * MuzzleDistance, -0.1f);
    const ObjectRef shell = Item::GenerateGameObject("bulite", muzzle);
    PointAlong(shell, _heading);
    shell->Tweens()
        .Move(muzzle + Vec3(_heading * ShellRange, 0), ShellTime)
        .Ease(Ease::OutSine)
        .OnComplete(Removing(shell));
    AudioManager::GetInstance().PlayNewSound(shell, "sfx_shoot");
}

// Static, so the role can be let go without a gun at hand. The stop flag and the camera belong
// together: freeing one alone would leave the role stuck or out of view.
void shootGunCtrl::ReleaseRole() {
    Carried().SetIsForceStopByShootGun(false);
    Game().CameraLerpFollow->TargetGameObject = Game().RoleGameObject;
}

void shootGunCtrl::OnStart() {
    Object->Add<AudioSource>()->Clip = AudioManager::GetInstance().GetSoundClip("sfx_shoot_gun");
    SetKillNumber(0);
    // Must come before Centering, which does nothing while no shots are left.
    SetShootTime(GunShots);
    Centering();
}

void shootGunCtrl::OnUpdate() {
    if (!Game().NowRome) return;
    const Map& map = *Game().NowRome->GetMap();
    // One less than the cell count, as it spans from the first cell's position to the last one's:
    // 9 cells make 8 pitches.
    const Vec2 roomSize = Vec2(map.MaxNumX - 1, map.MaxNumY - 1) * CellPitch;
    const Vec3 position = Object->LocalPosition();
    Object->SetLocalPosition(position + Vec3(Steering(Vec2(position), roomSize) * SteerSpeed * Time::Delta(), 0));
}

void shootGunCtrl::Centering() {
    // After the last shot SetShootTime has already destroyed the gun, and AfterShoot still calls
    // this; the test keeps the ring from starting again.
    if (_shootTime <= 0) return;
    const ObjectRef ring = Object->RequireChild("shootOut");
    ring->SetLocalScale({OpenRingScale, OpenRingScale, 1});
    // The wait and the closing make 2 s before each shot.
    ring->Tweens().Scale(1, CenteringTime).Ease(Ease::Linear).Delay(DelayCenterTime).OnComplete([this] { Shoot(); });
}

void shootGunCtrl::Shoot() {
    AudioManager::GetInstance().PlaySoundSource(Object->Get<AudioSource>());
    // Kills count only from here until the recoil ends, 4 passes of 0.03 s or about 0.12 s.
    _canShootKillMonster = true;
    const Vec3 kick{Random::Range(-Recoil, Recoil), Random::Range(-Recoil, Recoil), 0};
    Object->Tweens()
        .Move(Object->Position() + kick, ShootShakeTime)
        .Loops(RecoilPasses, LoopMode::BackAndForth)
        .OnComplete([this] { AfterShoot(); });
}

void shootGunCtrl::AfterShoot() {
    _canShootKillMonster = false;
    SetShootTime(_shootTime - 1);
    Centering();
}

// Stay rather than enter, because a monster may have been in the sight long before the shot.
void shootGunCtrl::OnTriggerStay(ObjectRef other) {
    if (!_canShootKillMonster || (other->Tag() != "monster" && other->Tag() != "spiderBody")) return;
    const auto ctrl = other->GetInParents<monsterCtrl>();
    if (!ctrl || !ctrl->thisMonster->isAlive) return;
    ctrl->thisMonster->Die();
    // Die need not end a monster, so the kill is counted only if it is no longer alive.
    if (!ctrl->thisMonster->isAlive) SetKillNumber(_killNumber + 1);
}

void shootGunCtrl::SetKillNumber(int kills) {
    _killNumber = kills;
    ShowCount(Object, "killNumber", kills);
    if (kills >= KillsForAchievement) Game().GameDataManager->UnlockOneAchievement("shoot");
}

void shootGunCtrl::SetShootTime(int shotsLeft) {
    _shootTime = shotsLeft;
    ShowCount(Object, "leftBulite", shotsLeft);
    if (shotsLeft > 0) return;
    // The role is released before the gun goes, since nothing else in this class would do it.
    ReleaseRole();
    Object->Destroy();
}

void shieldCtrl::OnStart() {
    Object->After(ProtectionTime, [] { Carried().IsHaveShield = false; });
}

void flowerCtrl::OnStart() {
    Object->After(ProtectionTime, [] { Carried().IsHaveFlower = false; });
}

}  // namespace Tessimar
