/*
 * Queues input events and remembers what is still down, so that each press gets its release: a
 * pressed key and a tapping finger are lifted by the next BeginFrame, a held key once Hold is
 * given another direction.
 */
#include "drive/autoplay/hands.h"

#include "core/data_manager.h"
#include "host/touch_point.h"
#include "items/last_item_manager.h"

namespace Drive::Autoplay {
namespace {

constexpr int Finger = 0;

std::optional<Key> KeyOf(DirectionNew direction) {
    // The vertical axis wins when both are set: {1, -1} gives Down.
    if (direction.Y != 0) return direction.Y > 0 ? Key::Up : Key::Down;
    if (direction.X != 0) return direction.X > 0 ? Key::Right : Key::Left;
    return {};
}

}  // namespace

void Hands::BeginFrame() {
    for (const Key key : std::exchange(_pressed, {})) Input::QueueKey(key, false);
    // Must be read before the exchange below empties _finger; it makes Tap refuse during the frame
    // that lifts the finger, so a new touch begins a frame later at the earliest.
    _hasJustLifted = _finger.has_value();
    if (const auto finger = std::exchange(_finger, {})) Input::QueueTouch(Finger, TouchPhase::Ended, *finger);
}

void Hands::LetGo() {
    BeginFrame();
    Hold({});
}

void Hands::Press(Key key) {
    Input::QueueKey(key, true);
    _pressed.push_back(key);
}

void Hands::Hold(DirectionNew direction) {
    const std::optional<Key> key = KeyOf(direction);
    if (key == _held) return;
    if (_held) Input::QueueKey(*_held, false);
    if (key) Input::QueueKey(*key, true);
    _held = key;
}

void Hands::Steer(DirectionNew direction) {
    if (Game().LastItemManager->isMess) direction = {-direction.X, -direction.Y};
    if (const auto key = KeyOf(direction)) Press(*key);
}

bool Hands::Tap(ObjectRef control) {
    if (_finger || _hasJustLifted) return false;
    _finger = Host::TouchPointOf(control);
    if (_finger) Input::QueueTouch(Finger, TouchPhase::Began, *_finger);
    return _finger.has_value();
}

}  // namespace Drive::Autoplay
