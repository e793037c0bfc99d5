// Fingers and keys as of this frame. Controls get pointer events instead (ui/pointer.h); this is for gestures and
// the back key. Positions are pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Still, Ended };

struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position, Delta;
};

// Escape is the back key.
enum class Key { Up, Down, Left, Right, Space, X, Tab, Enter, Escape, Backspace, T };

namespace Input {

// The fingers on the screen, oldest first, those lifted in this frame included. The mouse is finger 0.
const std::vector<Touch>& Touches();
bool WasPressed(Key key);
bool IsHeld(Key key);
inline bool WasBackPressed() {
    return WasPressed(Key::Escape);
}

// Where the mouse or the latest finger is, and whether the right mouse button went down in this frame.
Vec2 PointerPosition();
bool WasSecondaryPressed();

// Raised during the input step, with true for a press.
Event<Key, bool>& KeyChanged();

// For the host: these queue up and take effect at the start of the next frame.
void QueueTouch(int finger, TouchPhase phase, Vec2 position);
void QueueHover(Vec2 position);
void QueueWheel(float notches);
void QueueSecondaryPress();
void QueueKey(Key key, bool down);
void QueueText(std::string utf8);

// For the runtime.
void Deliver();

}  // namespace Input
}  // namespace Engine
