// Directions on the grid, as the role's movement and the items that act along its heading use them.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// Each component is -1, 0 or 1; Y points up.
struct DirectionNew {
    int X = 0, Y = 0;

    constexpr int operator*(DirectionNew other) const { return X * other.X + Y * other.Y; }
    constexpr Vec2 operator*(float length) const { return {float(X) * length, float(Y) * length}; }
    bool operator==(const DirectionNew&) const = default;
};

enum class MoveActionState { Ready, Up, Down, Left, Right };

// The direction that the player is giving. The first five are also the cross pad's direction codes.
enum class MoveState { Ready, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

}  // namespace Tessimar
