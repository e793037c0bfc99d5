// Tweens and timers. Each belongs to a target, through which it can be killed, paused and resumed, and with which it
// dies silently. Start values are read after the delay; nothing moves or completes inside the call that makes one.
//
//     Object->Tweens().ScaleY(0.8f, 0.2f).Ease(Ease::OutSine).OnComplete([this] { Land(); });
//     Object->After(1.5f, [this] { Wake(); });
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace Engine {

class GameObject;
struct TweenState;

enum class LoopMode { Restart, BackAndForth };
inline constexpr int Endless = -1;

// A weak reference to one tween. Every operation on an empty or finished one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // OutQuad unless set.
    Tween Ease(Engine::Ease ease) const;
    Tween Delay(float seconds) const;

    // Plays `count` passes in all, or Endless. Going there and back are two passes.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;

    // Runs on real time, also while the time scale is 0.
    Tween Unscaled(bool unscaled = true) const;
    Tween Target(Handle<Tracked> target) const;

    // Each of these replaces the callback set before. OnLoop runs at the end of every pass.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    // Never completes the tween.
    void Kill() const;
    void Pause() const;
    void Resume() const;

    // Neither completed nor killed; IsPlaying is also not paused.
    bool IsAlive() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

// Tweens played one after another. Those put in leave their own targets: only the sequence's target reaches them.
class Sequence : public Tween {
public:
    explicit Sequence(Handle<Tracked> target = {});

    Sequence Append(const Tween& tween) const;

    // Starts together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
};

// What can be done on any target. With no target, a tween lasts until the scene ends or everything is killed.
class TargetTweens {
public:
    explicit TargetTweens(Handle<Tracked> target = {}) : _target(target) {}

    // A timer: it writes nothing.
    Tween After(float seconds, Action action) const;
    Tween Value(float from, float to, float seconds, std::function<void(float)> write) const;

    // `begin` runs when the delay is over and returns what applies the eased progress, 0 to 1.
    using Applier = std::function<void(float)>;
    Tween Custom(float seconds, std::function<Applier()> begin) const;

    // These reach the tweens and timers that the target has at this moment.
    void Kill() const;
    void Pause() const;
    void Resume() const;
    bool IsAnyAlive() const;

private:
    Handle<Tracked> _target;
};

// Tweens of an object's placement. A single-axis tween writes that axis alone.
class ObjectTweens : public TargetTweens {
public:
    explicit ObjectTweens(GameObject* object);

    Tween Move(Vec3 to, float seconds) const;
    Tween MoveX(float to, float seconds) const;
    Tween MoveY(float to, float seconds) const;
    Tween MoveZ(float to, float seconds) const;
    Tween LocalMove(Vec3 to, float seconds) const;
    Tween LocalMoveX(float to, float seconds) const;
    Tween LocalMoveY(float to, float seconds) const;

    // At even speed from where the object is through the points, in straight segments.
    Tween Path(std::vector<Vec3> points, float seconds) const;
    Tween LocalPath(std::vector<Vec3> points, float seconds) const;

    // Jitters around the start position, `vibrato` times a second, fading out and ending where it began.
    Tween Shake(Vec2 strength, float seconds, int vibrato = 10) const;

    Tween Scale(Vec3 to, float seconds) const;
    Tween Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
    Tween ScaleX(float to, float seconds) const;
    Tween ScaleY(float to, float seconds) const;

    // Local rotations. Rotate and RotateY turn through the whole difference, past 360 if need be.
    Tween Rotate(float to, float seconds) const;
    Tween RotateShortest(float to, float seconds) const;
    Tween RotateY(float to, float seconds) const;

    // For interface objects.
    Tween AnchoredMove(Vec2 to, float seconds) const;
    Tween AnchoredMoveX(float to, float seconds) const;
    Tween AnchoredMoveY(float to, float seconds) const;
    Tween Resize(Vec2 to, float seconds) const;

private:
    GameObject* _object;
};

namespace Tweens {

// A timer with no target; add .Unscaled() for real time.
Tween DelayedCall(float seconds, Action action);
Tween Value(float from, float to, float seconds, std::function<void(float)> write);

// Also works inside a completion.
void KillAll();

// Multiplies the speed of every tween, on top of Time::Scale.
void SetTimeScale(float scale);

// For the runtime: one frame's advance, and the clean-up of a scene swap.
void Advance();
void KillUnless(const std::function<bool(Tracked& target)>& survives);

}  // namespace Tweens
}  // namespace Engine
