// Keeps the role's speed: the room's normal pace, and the timed boost and slow-down. They do not add up; the last
// writer wins, and either timer's end restores the normal pace.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class MoveCtrl;

class RoleSpeedSystem : public Tracked {
public:
    explicit RoleSpeedSystem(Handle<Tessimar::MoveCtrl> moveCtrl);

    Handle<Tessimar::MoveCtrl> MoveCtrl;
    // World units per second, before and after the adjustment to the room's size.
    float BaseSpeed = 1, DefaultSpeed = 1;
    // Keeps the far end of a tunnel from sending the role straight back.
    bool IsSentByWallPortal = false;

    void SpeedUp();
    void SpeedDownByPoison(float lastTime);
    void CleanTrail();
    // The role glides to the centre of its cell and waits there for a new direction.
    void StopRoleMove();

private:
    void RestoreSpeed();

    ObjectRef _speedUpTimer, _slowMark;
};

}  // namespace Tessimar
