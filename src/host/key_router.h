// Keys and gamepad stand in for fingers. They play while the maze is what the player is looking at, and otherwise
// move the focus from control to control; never both.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/device/input.h"
#include "engine/scene/component.h"

namespace Host {

class KeyRouter {
public:
    KeyRouter();
    KeyRouter(const KeyRouter&) = delete;
    ~KeyRouter();

    // After every frame.
    void Update();

private:
    enum class Mode { Navigating, Steering, Stacking };

    Mode CurrentMode();
    std::optional<Engine::Vec2> PauseButtonPoint();
    void OnKey(Engine::Key key, bool down);
    void Navigate(Engine::Key key);
    void PressButton(Engine::Key key, Mode mode);
    void ReleaseButton(Engine::Key key);
    void Steer(std::optional<Engine::Key> arrow, bool isForced);

    Engine::ListenerId _listener;

    // Oldest first.
    std::vector<Engine::Key> _heldArrows;
    std::optional<Engine::Key> _steeredBy;
    std::map<Engine::Key, Engine::Vec2> _heldButtons;
    Engine::ObjectRef _pauseButton;

    // Where the pause button can be touched, as of that version of the interface.
    struct PauseLook {
        unsigned Version;
        std::optional<Engine::Vec2> Point;
    };
    std::optional<PauseLook> _pauseLook;
    bool _areKeysInUse = false, _didLastPressNavigate = false, _wasCameraGliding = false;
};

}  // namespace Host
