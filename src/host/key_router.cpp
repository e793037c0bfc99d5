/*
 * Turns keys into pad directions, made-up touches or moves of the focus, by what the game shows at
 * that moment. OnKey runs on a key event, keeps what is held, and acts on it; Update follows the
 * frame and brings the pad and the focus into line when the mode has changed without a key. Both
 * ask CurrentMode anew, and both steer through Steer, which remembers the last arrow given.
 */
#include "host/key_router.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "engine/ui/focus.h"
#include "engine/ui/interface_version.h"
#include "host/touch_point.h"
#include "player/controls/cross_ctrl.h"

namespace Host {

using namespace Tessimar;

namespace {

// Each key that presses a button is a finger of its own, numbered well above the real ones.
constexpr int FirstKeyFinger = 1000;

struct Binding {
    Key Pressed;
    const char* Button;
};

constexpr Binding MazeButtons[] = {
    {Key::Space, "FirstSkillButton"}, {Key::X, "BoomberButton"}, {Key::Tab, "SwitchSkillButton"}};
constexpr Binding BrickButtons[] = {{Key::Up, "BrickCtrlRotate"},
                                    {Key::Down, "BrickCtrlDown"},
                                    {Key::Left, "BrickCtrlLeft"},
                                    {Key::Right, "BrickCtrlRight"},
                                    {Key::X, "BrickCtrlExit"}};

// Holds only while the arrows come first in Key, with Right the last of them; Steer picks from its
// table by the same order.
bool IsArrow(Key key) {
    return key <= Key::Right;
}

int FingerOf(Key key) {
    return FirstKeyFinger + static_cast<int>(key);
}

}  // namespace

KeyRouter::KeyRouter() : _listener(Input::KeyChanged().Add([this](Key key, bool down) { OnKey(key, down); })) {}

KeyRouter::~KeyRouter() {
    Input::KeyChanged().Remove(_listener);
}

KeyRouter::Mode KeyRouter::CurrentMode() {
    if (Scenes::ActiveName() != SceneName::Game || Time::Scale() == 0 || !Game().CrossCtrl) return Mode::Navigating;

    // Every panel and window lays a sheet over the whole screen, so one look at the pause button finds them all.
    if (Game().IsLifeUiCenter || !PauseButtonPoint()) return Mode::Navigating;
    if (!Game().CrossCtrl->IsHidenCtrls) return Mode::Steering;
    return TouchPointOf(GameObject::Find("BrickCtrlRotate")) ? Mode::Stacking : Mode::Navigating;
}

// The hit test walks the whole interface: its answer is kept until something there changes.
std::optional<Vec2> KeyRouter::PauseButtonPoint() {
    if (!_pauseButton) {
        _pauseButton = GameObject::Find("PauseButton");
        // The kept point belonged to the former button, and the version alone would not show that.
        _pauseLook.reset();
    }
    const unsigned version = Interface::Version();
    if (!_pauseLook || _pauseLook->Version != version) _pauseLook = {version, TouchPointOf(_pauseButton)};
    return _pauseLook->Point;
}

void KeyRouter::OnKey(Key key, bool down) {
    _areKeysInUse = true;
    // Asked before the lists change: once the arrow is added below, its first press would look
    // like a repeat.
    const bool isRepeat = down && (std::ranges::count(_heldArrows, key) > 0 || _heldButtons.contains(key));
    if (!down) {
        std::erase(_heldArrows, key);
        // Done whatever the mode is now, so that a touch begun in the maze still ends after a
        // panel has opened.
        ReleaseButton(key);
    } else if (IsArrow(key) && !isRepeat) {
        _heldArrows.push_back(key);
    }

    // An arrow that is still held when a panel opens must not run through the panel's controls.
    const Mode mode = CurrentMode();
    // Left pressed in the maze leaves this false; when a panel then opens, the repeats of Left
    // don't set it anew, so they move nothing until a fresh press.
    if (down && !isRepeat) _didLastPressNavigate = mode == Mode::Navigating;
    if (mode == Mode::Navigating) {
        if (down && _didLastPressNavigate) Navigate(key);
    } else if (mode == Mode::Steering && IsArrow(key)) {
        // The newest arrow leads: with Left and then Up held, letting go of Up steers Left again.
        Steer(_heldArrows.empty() ? std::nullopt : std::optional(_heldArrows.back()), down && !isRepeat);
    } else if (down && !isRepeat) {
        PressButton(key, mode);
    }
}

void KeyRouter::Navigate(Key key) {
    if (IsArrow(key))
        Focus::Move(static_cast<Direction>(key));
    else if (key == Key::Enter)
        Focus::Submit();
}

void KeyRouter::PressButton(Key key, Mode mode) {
    const auto bindings = mode == Mode::Stacking ? std::span<const Binding>(BrickButtons) : MazeButtons;
    const auto binding = std::ranges::find(bindings, key, &Binding::Pressed);
    if (binding == bindings.end()) return;
    if (const auto point = TouchPointOf(GameObject::Find(binding->Button))) {
        _heldButtons[key] = *point;
        Input::QueueTouch(FingerOf(key), TouchPhase::Began, *point);
    }
}

void KeyRouter::ReleaseButton(Key key) {
    if (const auto held = _heldButtons.extract(key)) Input::QueueTouch(FingerOf(key), TouchPhase::Ended, held.mapped());
}

void KeyRouter::Steer(std::optional<Key> arrow, bool isForced) {
    // The new arrow is stored even when the call goes no further. Forcing gives the pad a
    // direction again that it has been given already.
    if (std::exchange(_steeredBy, arrow) == arrow && !isForced) return;
    const Handle<CrossCtrl> pad = Game().CrossCtrl;
    if (!pad) return;
    constexpr void (CrossCtrl::*moves[])() = {&CrossCtrl::KeyMoveUp, &CrossCtrl::KeyMoveDown, &CrossCtrl::KeyMoveLeft,
                                              &CrossCtrl::KeyMoveRight};
    ((*pad).*(arrow ? moves[static_cast<int>(*arrow)] : &CrossCtrl::KeyMoveNo))();
}

void KeyRouter::Update() {
    for (const Touch& touch : Input::Touches())
        if (touch.Phase == TouchPhase::Began && touch.Finger < FirstKeyFinger) _areKeysInUse = false;
    if (!_areKeysInUse && _heldArrows.empty()) return;

    const Mode mode = CurrentMode();
    if (mode == Mode::Navigating && _areKeysInUse)
        Focus::Show();
    else
        Focus::Hide();

    // The pad takes no direction while the camera glides, so a held arrow is given again when it arrives.
    const bool isSteering = mode == Mode::Steering && !_heldArrows.empty();
    // The exchange stores this frame's state before the right side reads it, so this is true only
    // on the first frame after a glide: gliding, gliding, still gives false, false, true. Losing
    // the steering in mid-glide counts as an end too, and the pad is then told to stop.
    const bool hasGlideEnded =
        std::exchange(_wasCameraGliding, isSteering && Game().IsMovingCamera) && !_wasCameraGliding;
    Steer(isSteering ? std::optional(_heldArrows.back()) : std::nullopt, hasGlideEnded);
}

}  // namespace Host
