// Pointer events, for several fingers at once. A press goes to the nearest object with a PointerHandler at or above
// the graphic that was hit, and that object keeps the finger until it lifts.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Touch;

// The finger of a press that Enter or the gamepad made.
inline constexpr int KeyFinger = -1;

struct PointerEvent {
    int Finger = 0;

    // Screen pixels.
    Vec2 Position, Delta, PressPosition;
};

class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    // After the up, when the finger lifts over the object it pressed and no parent has dragged it away.
    virtual void OnPointerClick(const PointerEvent&) {}

    // Told to every handler at or above the graphic under the finger.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // A drag goes to the nearest handler, from the pressed one up, that takes drags.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // The focus of keys and gamepad came to this object, stays for another frame, or left.
    virtual void OnSelect() {}
    virtual void OnUpdateSelected() {}
    virtual void OnDeselect() {}
};

namespace Pointer {

// The frontmost object that stops a finger at that screen position, or none.
ObjectRef HitTest(Vec2 screen);

// The object that a press there would go to, or none.
ObjectRef PressTargetAt(Vec2 screen);

// For the input step.
void Dispatch(const Touch& touch);
void Hover(Vec2 screen);
void Wheel(Vec2 screen, float notches);
void Reset();

}  // namespace Pointer
}  // namespace Engine
