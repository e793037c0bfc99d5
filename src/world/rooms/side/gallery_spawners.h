// Spawners for rooms that the game does not build at present.
#pragma once

#include "world/rooms/monsters_behaviour.h"

namespace Tessimar {

using HeartRomeMonster = ZeroMonsterRomeMonster;

// One caged monster of every kind that the player has unlocked.
class MonsterRomeMonters : public MonstersBehaviour {
public:
    explicit MonsterRomeMonters(Handle<Tessimar::Rome> rome);
};

}  // namespace Tessimar
