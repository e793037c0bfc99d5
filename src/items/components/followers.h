// Things that trail the role or run to it.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Monster;

// The bunch of balloons.
class ballonCtrl final : public Component {
public:
    void OnUpdate() override;
};

// The small dragon. Sent at a monster, it kills that one and is spent.
class dragonFollowCtrl final : public Component {
public:
    void AttackMonster(Handle<Monster> monster);
    void OnUpdate() override;

private:
    void Attack();

    bool _isAttack = false;
    Handle<Monster> _targetMonster;
};

// Grows and gathers diamonds until it reaches the role.
class diamondGremlinGtrl final : public Component {
public:
    float speed = 2;

    void OnStart() override;
    void OnUpdate() override;

private:
    void LevelUp();

    int _diamondNum = 0;
};

// A chiZao pill that chases the role for a while.
class FlyingPillCtrl final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
};

// Keeps eating the balls around the role.
class OctopusCtrl final : public Component {
public:
    void OnUpdate() override;

private:
    float _time = 0;
};

// A wagon of the train mode.
class trainBodyCtrl final : public Component {
public:
    // Its place in the train, from 1.
    int distanceNum = 1;

    void OnUpdate() override;
};

}  // namespace Tessimar
