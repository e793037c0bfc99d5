// Turns the window system's events (mouse, real touches, keyboard, gamepad, focus) into the engine's input.
#pragma once

#include <array>
#include <optional>

#include "engine/base/event.h"
#include "engine/device/input.h"

union SDL_Event;

namespace Host {

class WindowInput {
public:
    WindowInput();
    WindowInput(const WindowInput&) = delete;
    ~WindowInput();

    Engine::Event<> Closed;
    Engine::Event<bool> FocusChanged;

    // Takes all waiting events. The game's screen lies in the middle of a surface of that many pixels, each of which
    // is `pixelsPerPoint` to one of the window's own units.
    void Poll(Engine::Vec2 surface, float pixelsPerPoint);

private:
    void Translate(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    void TranslateStick(int axis, int value);
    Engine::Vec2 ToScreen(Engine::Vec2 surfacePixel) const;

    Engine::Vec2 _surface;
    float _pixelsPerPoint = 1;

    // The arrow that each axis of the left stick holds.
    std::array<std::optional<Engine::Key>, 2> _stick;
    bool _hasLostFocus = false;
};

}  // namespace Host
