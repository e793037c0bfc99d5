// The few steps that item effects keep needing.
#pragma once

#include <optional>
#include <vector>

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/last_item_manager.h"
#include "world/grid/point.h"

namespace Tessimar {

class Map;

// Items and their effects are drawn in front of the role and the monsters.
inline constexpr float ItemDepth = -4;
// What an ordinary monster dies of when it touches it.
inline constexpr const char* DeadlyTag = "monsterTouchDie";

inline LastItemManager& Carried() {
    return *Game().LastItemManager;
}

inline Vec3 RolePosition() {
    return Game().RoleGameObject->Position();
}

// The objects of the current room hang here; none between two levels.
ObjectRef CurrentRoomObject();
Vec3 CellPosition(Handle<Rome> rome, Point cell, float depth = ItemDepth);
// It stays in the free-cell list. None when the room is full.
std::optional<Point> DrawFreeCell(Handle<Rome> rome);
// A copy of the current room's list, which deaths don't disturb.
std::vector<Handle<Monster>> LivingMonsters();
// Sends them all toward a cell.
void LureMonsters(Point cell);

bool TossCoin();
void Heal(int units);
// Hurts in a row. Each can burst a balloon, but the first that lands makes the role invulnerable to the rest.
void Hurt(int times = 1);

// Kills the object's tweens and removes it.
void StopAndRemove(ObjectRef object);
// A completion that removes the object.
Action Removing(ObjectRef object);

}  // namespace Tessimar
