/*
 * Forwards pointer, drag and selection events to whichever actions were registered, passing along
 * the object, and for presses and drags the screen position. Every forward goes through Call, so
 * an event without an action is simply dropped.
 */
#include "scenes/ui/event_components.h"

namespace Tessimar {
namespace {

// Takes a copy, because an action may replace itself.
template <class Slot, class... Args>
void Call(Slot slot, const Args&... args) {
    // Calling an empty std::function would throw, hence the test.
    if (slot) slot(args...);
}

}  // namespace

void ClickEventComponent::OnPointerDown(const PointerEvent&) {
    Call(PointDownAction);
}

void ClickEventComponent::OnPointerUp(const PointerEvent&) {
    Call(PointUpAction);
}

void ClickEventComponent::OnPointerClick(const PointerEvent&) {
    Call(PointClickAction);
}

void ClickEventComponent::OnPointerEnter(const PointerEvent&) {
    Call(PointEnterAction);
}

void ClickEventComponent::OnPointerExit(const PointerEvent&) {
    Call(PointExitAction);
}

// A null object is logged and gives an empty handle, so the caller must check before setting
// actions on it.
Handle<MyEventerLisener> MyEventerLisener::Get(ObjectRef go) {
    if (go) return go->GetOrAdd<MyEventerLisener>();
    Log::Error("EventTriggerListener_go_is_NULL");
    return {};
}

void MyEventerLisener::OnPointerDown(const PointerEvent& event) {
    Call(onDown, Object, event.Position);
}

void MyEventerLisener::OnPointerUp(const PointerEvent&) {
    Call(onUp, Object);
}

void MyEventerLisener::OnPointerClick(const PointerEvent&) {
    Call(onClick, Object);
}

void MyEventerLisener::OnPointerEnter(const PointerEvent&) {
    Call(onEnter, Object);
}

void MyEventerLisener::OnPointerExit(const PointerEvent&) {
    Call(onExit, Object);
}

void MyEventerLisener::OnDrag(const PointerEvent& event) {
    Call(onDrag, Object, event.Position);
}

void MyEventerLisener::OnEndDrag(const PointerEvent&) {
    Call(onDragOut, Object);
}

void MyEventerLisener::OnSelect() {
    Call(onSelect, Object);
}

void MyEventerLisener::OnUpdateSelected() {
    Call(onUpdateSelect, Object);
}

void MyPannelItemEventerLisener::OnSelect() {
    // Pointer entry arrives here too, so one action serves both ways of reaching the icon.
    Call(onEnter, JsonItem);
}

void ButtonPressEfComponent::SetPressed(bool isPressed) {
    // Leaving the object clears the flag, so a finger that slides off and back does not bring the
    // picture up again until the next press. The flag is kept even when there is no picture.
    IsPress = isPressed;
    if (PressImage) PressImage->SetEnabled(isPressed);
}

}  // namespace Tessimar
