/*
 * Turns what the host queues into the touches, keys and pointer position of one frame. The Queue
 * functions store changes as closures; Deliver first ages the last frame's state, then applies the
 * changes in order until one asks to wait. Touches pass on to Pointer, text goes to the field
 * being edited, and keys reach KeyChanged unless a text field or back key taker claims them.
 */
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

struct State {
    // Each queued change applies itself, or returns false to wait, with all behind it, for the next frame.
    std::deque<std::function<bool()>> Queue;

    std::vector<Touch> Touches;
    KeySet Held, Pressed;
    Vec2 PointerPosition;
    bool WasSecondaryPressed = false;

    std::vector<BackKeyTaker> BackKeyTakers;  // the latest last
} state;

const ProcessState::Resets resets([] { state = {}; });

bool IsBackKeyTaken() {
    // A copy, so that a taker that adds another while it runs can't invalidate the iterators. The
    // latest is asked first, and the first to return true ends the search.
    const auto takers = state.BackKeyTakers;
    return std::any_of(takers.rbegin(), takers.rend(), [](BackKeyTaker taker) { return taker(); });
}

// Press, release and press of one finger, queued together, take three frames: the release waits
// until Deliver turns Began into Still, the second press until it drops the Ended touch.
bool ApplyTouch(int finger, TouchPhase phase, Vec2 position) {
    auto touch = std::ranges::find(state.Touches, finger, &Touch::Finger);
    if (touch == state.Touches.end()) {
        if (phase != TouchPhase::Began) return true;
        touch = state.Touches.insert(touch, {finger, phase, position});
    } else if (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended) {
        // However quick a tap is, its press and its release are each seen for a frame.
        return false;
    } else if (phase == TouchPhase::Began) {
        phase = TouchPhase::Moved;
    }

    // Delta sums the frame's moves while Pointer gets each step: moves from x 10 to 14 and then to
    // 20 dispatch 4 and 6, and leave a Delta of 10.
    const Vec2 step = position - touch->Position;
    *touch = {finger, phase, position, touch->Delta + step};
    state.PointerPosition = position;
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
    // A release counts only for a held key, so when a press was taken, its release is dropped too.
    if ((down && IsTakenByTextField(key)) || (!down && !state.Held[bit])) return;
    if (down && key == Key::Escape && IsBackKeyTaken()) return;
    // Set before the event is raised, so that listeners asking IsHeld or WasPressed see the
    // change.
    state.Held[bit] = down;
    if (down) state.Pressed[bit] = true;
    KeyChanged().Raise(key, down);
}

void Queue(Action change) {
    state.Queue.push_back([change = std::move(change)] {
        change();
        return true;
    });
}

}  // namespace

void AddBackKeyTaker(BackKeyTaker taker) {
    if (std::ranges::find(state.BackKeyTakers, taker) == state.BackKeyTakers.end())
        state.BackKeyTakers.push_back(taker);
}

const std::vector<Touch>& Touches() {
    return state.Touches;
}

bool WasPressed(Key key) {
    return state.Pressed[static_cast<int>(key)];
}

bool IsHeld(Key key) {
    return state.Held[static_cast<int>(key)];
}

Vec2 PointerPosition() {
    return state.PointerPosition;
}

bool WasSecondaryPressed() {
    return state.WasSecondaryPressed;
}

Event<Key, bool>& KeyChanged() {
    static StaticEvent<Key, bool> event;
    return event;
}

void QueueTouch(int finger, TouchPhase phase, Vec2 position) {
    state.Queue.push_back([=] { return ApplyTouch(finger, phase, position); });
}

void QueueHover(Vec2 position) {
    Queue([=] { Pointer::Hover(state.PointerPosition = position); });
}

void QueueWheel(float notches) {
    // The position is read when the change is applied, so hovers queued earlier count.
    Queue([=] { Pointer::Wheel(state.PointerPosition, notches); });
}

void QueueSecondaryPress() {
    Queue([] { state.WasSecondaryPressed = true; });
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
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    // Rebuilding the touch also drops its last Delta.
    for (Touch& touch : state.Touches) touch = {touch.Finger, TouchPhase::Still, touch.Position};
    state.Pressed.reset();
    state.WasSecondaryPressed = false;
    while (!state.Queue.empty() && state.Queue.front()()) state.Queue.pop_front();
}

}  // namespace Engine::Input
