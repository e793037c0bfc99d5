#include "engine/device/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/device/back_key.h"
#include "engine/process_state.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"

namespace Engine::Input {
namespace {

using KeySet = std::bitset<static_cast<int>(Key::T) + 1>;

// Each queued change applies itself, or returns false to wait, with all behind it, for the next frame.
std::deque<std::function<bool()>> queue;

std::vector<Touch> touches;
KeySet held, pressed;
Vec2 pointerPosition;
bool wasSecondaryPressed = false;

const ProcessState::Resets resets([] {
    queue.clear();
    touches.clear();
    held.reset();
    pressed.reset();
    pointerPosition = {};
    wasSecondaryPressed = false;
    BackKeyInterceptor = nullptr;
    KeyChanged().Clear();
});

bool ApplyTouch(int finger, TouchPhase phase, Vec2 position) {
    auto touch = std::ranges::find(touches, finger, &Touch::Finger);
    if (touch == touches.end()) {
        if (phase != TouchPhase::Began) return true;
        touch = touches.insert(touch, {finger, phase, position});
    } else if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) {
        // However quick a tap is, its press and its release are each seen for a frame.
        return false;
    } else if (phase == TouchPhase::Began) {
        phase = TouchPhase::Moved;
    }

    const Vec2 step = position - touch->Position;
    *touch = {finger, phase, position, touch->Delta + step};
    pointerPosition = position;
    Pointer::Dispatch({finger, phase, position, step});
    return true;
}

// The field being edited takes the keys; any that it has no use for ends the editing.
bool IsTakenByTextField(Key key) {
    const Handle<TextField> field = TextField::Editing();
    if (!field) return false;
    if (key == Key::Backspace)
        field->Backspace();
    else if (key != Key::Space && key != Key::X)
        field->EndEditing();
    return key != Key::Up && key != Key::Down;
}

void ApplyKey(Key key, bool down) {
    const int bit = static_cast<int>(key);
    if ((down && IsTakenByTextField(key)) || (!down && !held[bit])) return;
    if (down && key == Key::Escape && BackKeyInterceptor && BackKeyInterceptor()) return;
    held[bit] = down;
    if (down) pressed[bit] = true;
    KeyChanged().Raise(key, down);
}

void Queue(Action change) {
    queue.push_back([change = std::move(change)] {
        change();
        return true;
    });
}

}  // namespace

const std::vector<Touch>& Touches() {
    return touches;
}

bool WasPressed(Key key) {
    return pressed[static_cast<int>(key)];
}

bool IsHeld(Key key) {
    return held[static_cast<int>(key)];
}

Vec2 PointerPosition() {
    return pointerPosition;
}

bool WasSecondaryPressed() {
    return wasSecondaryPressed;
}

Event<Key, bool>& KeyChanged() {
    static Event<Key, bool> event;
    return event;
}

void QueueTouch(int finger, TouchPhase phase, Vec2 position) {
    queue.push_back([=] { return ApplyTouch(finger, phase, position); });
}

void QueueHover(Vec2 position) {
    Queue([=] { Pointer::Hover(pointerPosition = position); });
}

void QueueWheel(float notches) {
    Queue([=] { Pointer::Wheel(pointerPosition, notches); });
}

void QueueSecondaryPress() {
    Queue([] { wasSecondaryPressed = true; });
}

void QueueKey(Key key, bool down) {
    Queue([=] { ApplyKey(key, down); });
}

void QueueText(std::string utf8) {
    Queue([text = std::move(utf8)] {
        if (const Handle<TextField> field = TextField::Editing()) field->Insert(text);
    });
}

void Deliver() {
    std::erase_if(touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch = {touch.Finger, TouchPhase::Still, touch.Position};
    pressed.reset();
    wasSecondaryPressed = false;
    while (!queue.empty() && queue.front()()) queue.pop_front();
}

}  // namespace Engine::Input
