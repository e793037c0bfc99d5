/*
 * Turns elapsed time into a pose and, for states with frames, a sprite on the object's Picture.
 * Enter sets both the running state and the one to rewind to, while follow-ups in OnLateUpdate
 * change only the running one. A newly entered state reaches the picture when Show next runs.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/device/time.h"
#include "engine/render/animation.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

const std::string NoName;

}  // namespace

Animator::Animator(std::string_view controller) {
    SetController(controller);
}

void Animator::SetController(std::string_view path) {
    _controller = path.empty() ? nullptr : Animations::Find(path);
    if (!_controller && !path.empty()) Log::Error("there is no animation controller \"{}\"", path);
    Enter(_controller ? _controller->Find(_controller->Default) : nullptr);
}

const std::string& Animator::Controller() const {
    return _controller ? _controller->Path : NoName;
}

void Animator::Play(std::string_view state) {
    // A state that does not loop stops at exactly its length, so playing it once it has finished
    // starts it again.
    const bool isRunning = _state && _state->Name == state && _time < _state->Length;
    if (!isRunning) Restart(state);
}

void Animator::Restart(std::string_view state) {
    if (HasState(state))
        Enter(_controller->Find(state));
    else
        Log::Error("the animation controller \"{}\" has no state \"{}\"", Controller(), state);
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->Find(state);
}

const std::string& Animator::State() const {
    return _state ? _state->Name : NoName;
}

bool Animator::HasController(std::string_view path) {
    return Animations::Find(path) != nullptr;
}

void Animator::OnStart() {
    Show();
}

void Animator::OnLateUpdate() {
    if (!_state) return;
    // A negative speed holds the state still instead of running it backwards.
    _time += std::max(Speed, 0.0f) * (IsUnscaled ? Time::RealDelta() : Time::Delta());
    // Time left over carries into the follow-up: 0.9 s in a state of 0.5 s leaves 0.4 s, which a
    // next state looping at 0.3 s folds to 0.1 s.
    while (_time >= _state->Length && !_state->Loops && !_state->Next.empty()) {
        _time -= _state->Length;
        _state = _controller->Find(_state->Next);
    }
    _time = _state->Loops ? std::fmod(_time, _state->Length) : std::min(_time, _state->Length);
    Show();
}

void Animator::OnDisable() {
    if (_picture) _picture->Pose = {};
    if (!Object->IsActiveInScene()) Enter(_entered);
}

void Animator::Enter(const AnimationState* state) {
    _state = _entered = state;
    _time = 0;
    // Show does nothing without a state, so the last pose has to be dropped here.
    if (!state && _picture) _picture->Pose = {};
}

void Animator::Show() {
    if (!_state) return;
    if (!_picture) _picture = Object->Get<Picture>();
    if (!_picture) return;

    const float progress = _time / _state->Length;
    _picture->Pose = _state->PoseAt(progress);
    if (!_state->Frames.empty()) _picture->Sprite = _state->SpriteAt(progress);
}

}  // namespace Engine
