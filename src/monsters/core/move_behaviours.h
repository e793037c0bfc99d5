// The way of moving that a kind was made for. It is only a label: the walk follows the kind's table row.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Monster;

class MonsterMoveBehaviour : public Tracked {
public:
    explicit MonsterMoveBehaviour(Handle<Tessimar::Monster> monster = {}) : Monster(monster) {}

    virtual void MoveToTarget() {}

    Handle<Tessimar::Monster> Monster;
};

class RandomMoveBehaviour final : public MonsterMoveBehaviour {
    using MonsterMoveBehaviour::MonsterMoveBehaviour;
};

class FollowMoveBehaviour final : public MonsterMoveBehaviour {
    using MonsterMoveBehaviour::MonsterMoveBehaviour;
};

class FrontMoveBehaviour final : public MonsterMoveBehaviour {
    using MonsterMoveBehaviour::MonsterMoveBehaviour;
};

class NoMoveBehaviour final : public MonsterMoveBehaviour {};

}  // namespace Tessimar
