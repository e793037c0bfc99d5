/*
 * Speed effects write MoveCtrl->Speed as an absolute value around DefaultSpeed, so repeated
 * effects cannot pile up: a default of 1 gives 1.2 when boosted and 0.8 when poisoned. Each effect
 * has a timer object of its own that ends in RestoreSpeed, and a repeat of the same effect
 * restarts that timer.
 */
#include "player/movement/role_speed_system.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "player/controls/cross_ctrl.h"
#include "player/movement/move_ctrl.h"

namespace Tessimar {

namespace {

// What a boost adds and a slow-down takes away.
constexpr float PerUpSpeed = 0.2f;
constexpr float SpeedUpTime = 5;

}  // namespace

RoleSpeedSystem::RoleSpeedSystem(Handle<Tessimar::MoveCtrl> moveCtrl)
    : MoveCtrl(moveCtrl), _speedUpTimer(GameObject::Create("SpeedCtrlTweener")) {}

void RoleSpeedSystem::SpeedUp() {
    MoveCtrl->Speed = DefaultSpeed + PerUpSpeed;
    MoveCtrl->GeTrailRenderer()->SetEnabled(true);
    _speedUpTimer->Tweens().Kill();
    _speedUpTimer->After(SpeedUpTime, [this] { RestoreSpeed(); });
}

void RoleSpeedSystem::SpeedDownByPoison(float lastTime) {
    MoveCtrl->Speed = DefaultSpeed - PerUpSpeed;
    if (!_slowMark) _slowMark = MoveCtrl->AddStateMark("SpeedDownByPoison");
    _slowMark->Tweens().Kill();
    _slowMark->After(lastTime, [this] {
        RestoreSpeed();
        // The exchange empties _slowMark before the object goes, so the next poisoning finds no
        // mark and adds a new one.
        MyTools::KillGameObject(std::exchange(_slowMark, {}));
    });
}

void RoleSpeedSystem::RestoreSpeed() {
    MoveCtrl->Speed = DefaultSpeed;
    MoveCtrl->GeTrailRenderer()->SetEnabled(false);
    CleanTrail();
}

void RoleSpeedSystem::CleanTrail() {
    MoveCtrl->GeTrailRenderer()->Clear();
}

void RoleSpeedSystem::StopRoleMove() {
    Game().CrossCtrl->KeyMoveNo();
    MoveCtrl->Stop();
    MoveCtrl->StopToNowPoint();
}

}  // namespace Tessimar
