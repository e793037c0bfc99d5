// Where a finger would have to land to press an interface object.
#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace Host {

// The object's middle on the screen; none when that is off the screen, hidden or covered.
std::optional<Engine::Vec2> TouchPointOf(Engine::ObjectRef object);

}  // namespace Host
