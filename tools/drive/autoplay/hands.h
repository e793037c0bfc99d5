// All that the reference player can do to the game: press keys, and tap what a finger could hit.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "player/movement/direction.h"

namespace Drive::Autoplay {

using namespace Tessimar;

class Hands {
public:
    // Lifts what was pressed for the frame before. Call it once a frame, first.
    void BeginFrame();
    void LetGo();

    // For one frame.
    void Press(Key key);
    // Keeps that direction's key down until another direction, or none, is held.
    void Hold(DirectionNew direction);
    // Presses the key that sends the role that way, which is the opposite one while it is confused.
    void Steer(DirectionNew direction);

    // False, with nothing done, when the control is missing, hidden or covered, or the finger is still down.
    bool Tap(ObjectRef control);
    bool Tap(std::string_view name) { return Tap(GameObject::Find(name)); }

private:
    std::vector<Key> _pressed;
    std::optional<Key> _held;
    std::optional<Vec2> _finger;
    bool _hasJustLifted = false;
};

}  // namespace Drive::Autoplay
