// What the role's weapons do while they last.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class Monster;

// A weapon that fires at a steady beat.
class RepeatingWeapon : public Component {
public:
    static constexpr float RepeateTime = 0.6f;

    void OnUpdate() override;

protected:
    // Every frame, and on every beat. A beat with nothing to shoot at is lost.
    virtual void Aim() = 0;
    virtual void Fire() = 0;

private:
    float _forTicTime = 0;
};

// Shoots at where the monster nearest to the role is; the shot does not follow it.
class AimedWeapon : public RepeatingWeapon {
protected:
    AimedWeapon(std::string shot, float arrowSpeed) : _shot(std::move(shot)), _arrowSpeed(arrowSpeed) {}

    void Aim() override;
    void Fire() override { Shoot(); }
    void Shoot();
    bool HasTarget() const;
    void FindTarget();

private:
    std::string _shot;
    float _arrowSpeed;
    Handle<Monster> _targetMonster;
};

class bowCtrl final : public AimedWeapon {
public:
    bowCtrl() : AimedWeapon("bowBulite", 7) {}

private:
    void Fire() override { PullBow(); }
    void PullBow();
};

class diamondWandCtrl final : public AimedWeapon {
public:
    diamondWandCtrl() : AimedWeapon("diamondWandBulite", 7) {}
};

// Stays upright, whichever way it throws.
class snowManCtrl final : public AimedWeapon {
public:
    snowManCtrl() : AimedWeapon("snowBall", 2) {}

private:
    void Aim() override { FindTarget(); }
};

// Fires the way the role is heading.
class tankCtrl final : public RepeatingWeapon {
private:
    void Aim() override;
    void Fire() override;

    Vec2 _heading{0, 1};
};

// A sight that the player steers while the role stands still. It fires each time its ring has closed.
class shootGunCtrl final : public Component {
public:
    // Lets the role go, and gives it the camera back.
    static void ReleaseRole();

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerStay(ObjectRef other) override;

private:
    void Centering();
    void Shoot();
    void AfterShoot();
    void SetKillNumber(int kills);
    void SetShootTime(int shotsLeft);

    bool _canShootKillMonster = false;
    int _killNumber = 0, _shootTime = 0;
};

// These end a protection after a fixed time, however long their object lasts.
class shieldCtrl final : public Component {
public:
    void OnStart() override;
};

class flowerCtrl final : public Component {
public:
    void OnStart() override;
};

}  // namespace Tessimar
