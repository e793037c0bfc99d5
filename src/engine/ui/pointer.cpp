/*
 * Turns touches, mouse movement and wheel steps into calls on pointer handlers. Dispatch finds the
 * finger's record, renews its event and the objects it is over, then leads to Press, Drag or
 * Release. Press chooses who gets the press and who may drag; the later steps work from that
 * choice. Hit tests go through the layers, and the children in each, from last to first, and stop
 * at the first hit.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "engine/device/input.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus.h"
#include "engine/ui/handlers.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/window.h"

namespace Engine::Pointer {
namespace {

// In interface units.
constexpr float DragThreshold = 6, WheelStep = 48;

// Dragged is chosen at the press, but hears nothing of a drag until IsDragging is set. It may be
// the same object as Pressed.
struct Finger {
    PointerEvent Event;
    ObjectRef Pressed, Dragged;
    bool IsDragging = false;

    // The graphic under the finger and its parents.
    std::vector<ObjectRef> Entered;
};

// A lifted finger leaves an empty record here. Hover uses number 0, so a touch of that number
// shares the mouse's record.
std::map<int, Finger> fingers;

bool Catches(const GameObject& object, Vec2 localPoint) {
    const auto graphic = object.Get<Graphic>();
    const auto text = object.Get<Text>();
    return (graphic && graphic->IsLive() && graphic->CatchesPointer && graphic->IsHit(localPoint)) ||
           (text && text->IsLive() && text->CatchesPointer);
}

ObjectRef HitIn(const ObjectRef& object, Vec2 screen) {
    if (!object->IsActive() || object->WorldTransform().IsCollapsed()) return {};
    if (const auto group = object->Get<CanvasGroup>(); group && !group->CatchesPointer) return {};

    const Handle<RectTransform> rect = object->Rect();
    // An object without a rectangle can't be hit itself, but its children can, unless it has a
    // Clip.
    const Vec2 local = rect ? rect->ScreenToLocal(screen) : Vec2(0);
    const bool isInside = rect && rect->LocalBounds().Contains(local);
    // Children may stick out of their parent and still be hit; only a Clip cuts them off at its
    // rectangle.
    if (!isInside && object->Get<Clip>()) return {};
    for (int child = object->ChildCount() - 1; child >= 0; --child) {
        const ObjectRef below = object->ChildAt(child);
        if (Window::IsLifted(*below)) continue;
        if (const ObjectRef hit = HitIn(below, screen)) return hit;
    }
    return isInside && Catches(*object, local) ? object : ObjectRef();
}

template <class Predicate>
ObjectRef NearestWithHandler(ObjectRef object, Predicate accepts) {
    while (object && std::ranges::none_of(LiveHandlers(object), accepts)) object = object->Parent();
    return object;
}

// Moving from one button to another in the same panel tells the first exit and the second enter,
// while the panel hears nothing. The new list is stored before any handler runs. An empty hit
// makes the finger leave everything.
void UpdateEntered(Finger& finger, ObjectRef hit) {
    std::vector<ObjectRef> now;
    for (; hit; hit = hit->Parent()) now.push_back(hit);
    const std::vector<ObjectRef> before = std::exchange(finger.Entered, now);
    for (const ObjectRef& object : before)
        if (std::ranges::count(now, object) == 0) TellHandlers(object, &PointerHandler::OnPointerExit, finger.Event);
    for (const ObjectRef& object : now)
        if (std::ranges::count(before, object) == 0)
            TellHandlers(object, &PointerHandler::OnPointerEnter, finger.Event);
}

void Press(Finger& finger) {
    finger.Event.PressPosition = finger.Event.Position;
    finger.Pressed = PressTargetAt(finger.Event.Position);
    finger.Dragged = NearestWithHandler(finger.Pressed, [](const auto& handler) { return handler->TakesDrags(); });
    finger.IsDragging = false;
    Focus::Hide();
    if (const auto field = TextField::Editing(); field && field->Object != finger.Pressed) field->EndEditing();
    TellHandlers(finger.Pressed, &PointerHandler::OnPointerDown, finger.Event);
}

void Drag(Finger& finger) {
    const PointerEvent& event = finger.Event;
    if (!finger.Dragged) return;
    if (!finger.IsDragging) {
        // Measured from the press, not from the last event: after moves of 4 and 3 units the same
        // way, the drag begins at 7. The first OnDrag still carries just the latest delta.
        if (glm::distance(ScreenToInterface(event.Position), ScreenToInterface(event.PressPosition)) < DragThreshold)
            return;
        finger.IsDragging = true;

        // A list that starts to scroll takes the finger away from the button it was pressed on.
        if (finger.Dragged != finger.Pressed)
            TellHandlers(std::exchange(finger.Pressed, {}), &PointerHandler::OnPointerUp, event);
        TellHandlers(finger.Dragged, &PointerHandler::OnBeginDrag, event);
    }
    TellHandlers(finger.Dragged, &PointerHandler::OnDrag, event);
}

void Release(Finger& finger) {
    // Decided before any handler runs, since one may move or close what lies under the finger. If
    // a drag took the press away, Pressed is empty, and telling an empty object does nothing.
    const bool isClick = finger.Pressed == PressTargetAt(finger.Event.Position);
    TellHandlers(finger.Pressed, &PointerHandler::OnPointerUp, finger.Event);
    if (isClick) TellHandlers(finger.Pressed, &PointerHandler::OnPointerClick, finger.Event);
    if (finger.IsDragging) TellHandlers(finger.Dragged, &PointerHandler::OnEndDrag, finger.Event);
    // Must come before the record is cleared, which would lose the objects that are still owed an
    // exit.
    UpdateEntered(finger, {});
    finger = {};
}

}  // namespace

ObjectRef HitTest(Vec2 screen) {
    const auto layers = Canvas::Layers();
    for (const InterfaceLayer& layer : layers | std::views::reverse)
        if (const ObjectRef hit = layer.CatchesPointer ? HitIn(layer.Root, screen) : nullptr) return hit;
    return {};
}

// What is hit in front still blocks what lies behind it, even when no handler is found at or above
// it: the answer is then none.
ObjectRef PressTargetAt(Vec2 screen) {
    return NearestWithHandler(HitTest(screen), [](const auto&) { return true; });
}

void Dispatch(const Touch& touch) {
    Finger& finger = fingers[touch.Finger];
    finger.Event = {touch.Finger, touch.Position, touch.Delta, finger.Event.PressPosition};
    // Enter is told before down. A touch that moves as it ends is dragged first and then released.
    UpdateEntered(finger, HitTest(touch.Position));
    if (touch.Phase == TouchPhase::Began)
        Press(finger);
    else if (touch.Delta != Vec2(0))
        Drag(finger);
    if (touch.Phase == TouchPhase::Ended) Release(finger);
}

void Hover(Vec2 screen) {
    Finger& mouse = fingers[0];
    mouse.Event.Position = screen;
    UpdateEntered(mouse, HitTest(screen));
}

void Wheel(Vec2 screen, float notches) {
    const ObjectRef hit = HitTest(screen);
    // ScrollBy counts downwards, hence the sign: 2 notches scroll up by 96 units.
    if (const auto view = hit ? hit->GetInParents<ScrollView>() : nullptr) view->ScrollBy(-notches * WheelStep);
}

// Drops the fingers without telling any handler of an up, an exit or the end of a drag.
void Reset() {
    fingers.clear();
}

}  // namespace Engine::Pointer
