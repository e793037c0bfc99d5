#include "drive/autoplay/hands.h"

#include "core/data_manager.h"
#include "engine/ui/pointer.h"
#include "items/last_item_manager.h"

namespace Drive::Autoplay {
namespace {

constexpr int Finger = 0;

std::optional<Key> KeyOf(DirectionNew direction) {
    if (direction.Y != 0) return direction.Y > 0 ? Key::Up : Key::Down;
    if (direction.X != 0) return direction.X > 0 ? Key::Right : Key::Left;
    return {};
}

}  // namespace

void Hands::BeginFrame() {
    for (const Key key : std::exchange(_pressed, {})) Input::QueueKey(key, false);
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

bool Hands::CanTap(ObjectRef control) {
    if (!control || !control->Rect() || control->WorldTransform().IsCollapsed()) return false;
    const Vec2 centre = control->Rect()->ScreenBounds().Center();
    if (!Bounds{Vec2(0), Device::ScreenSize()}.Contains(centre)) return false;
    const ObjectRef target = Pointer::PressTargetAt(centre);
    return target && target->IsInside(control);
}

bool Hands::Tap(ObjectRef control) {
    if (_finger || _hasJustLifted || !CanTap(control)) return false;
    _finger = control->Rect()->ScreenBounds().Center();
    Input::QueueTouch(Finger, TouchPhase::Began, *_finger);
    return true;
}

}  // namespace Drive::Autoplay
