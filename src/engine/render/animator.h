// Plays the states of an animation controller (assets/animations) on its object's Picture, in scaled time.
// While it is disabled the picture keeps its frame, loses its pose, and code may set another sprite.
// When its object is deactivated it rewinds to the state asked for last, so a reused effect plays again.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

class Picture;
struct AnimationController;
struct AnimationState;

class Animator final : public Component {
public:
    explicit Animator(std::string_view controller = {});

    float Speed = 1;
    bool IsUnscaled = false;

    // Starts the controller's default state. "" takes the controller away; a missing one is an error.
    void SetController(std::string_view path);
    const std::string& Controller() const;

    // Play lets a state that is already running go on; Restart begins it anew. A missing state is an error.
    void Play(std::string_view state);
    void Restart(std::string_view state);
    bool HasState(std::string_view state) const;
    const std::string& State() const;

    static bool HasController(std::string_view path);

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Enter(const AnimationState* state);
    void Show();

    const AnimationController* _controller = nullptr;

    // The state that runs, and the one asked for last, from which follow-up states have led to it.
    const AnimationState *_state = nullptr, *_entered = nullptr;
    float _time = 0;
    Handle<Picture> _picture;
};

}  // namespace Engine
