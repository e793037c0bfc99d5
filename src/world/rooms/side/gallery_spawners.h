// Spawners for rooms that the game does not build at present.
#pragma once

#include "world/rooms/monsters_behaviour.h"

namespace Tessimar {

using HeartRomeMonster = ZeroMonsterRomeMonster;

// The sleeping friend alone, by the right-hand wall.
class BedRomeMonster : public MonstersBehaviour {
public:
    explicit BedRomeMonster(Handle<Tessimar::Rome> rome);
};

// One caged monster of every kind that the player has unlocked.
class MonsterRomeMonters : public MonstersBehaviour {
public:
    explicit MonsterRomeMonters(Handle<Tessimar::Rome> rome);
};

}  // namespace Tessimar
