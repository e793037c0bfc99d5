/*
 * Runs tweens, timers and sequences. `running` owns the states, while a Tween holds only a weak
 * reference. Once a frame Advance adds the time step to each free tween and calls Seek, which
 * starts it, finishes the passes due and makes the callbacks. Show eases the share of a pass,
 * applies it and, for a sequence, seeks its members in turn. A tween put in a sequence is owned by
 * that sequence and no longer advanced by itself. Kill only sets IsOver, and the state is dropped
 * at the end of Advance.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/time.h"
#include "engine/scene/game_object.h"

namespace Engine {

struct TweenState {
    struct Member {
        // Seconds from the start of the sequence's pass; the member's own delay counts from here.
        double Start;
        std::shared_ptr<TweenState> State;
    };

    // The subject is what the tween writes to; the target, the same unless changed, is what it is filed under.
    Handle<Tracked> Subject, Target;
    // Tell a handle that has lost its object from one that was never set: the first ends the
    // tween, the second does not bind it.
    bool HasSubject = false, HasTarget = false;
    // Length is one pass without the delay. Elapsed includes the delay; members of a sequence are
    // sought by its time instead.
    double Length = 0, Delay = 0, Elapsed = 0;
    // Passes may be Endless, -1, which PassesDone never equals.
    int Passes = 1, PassesDone = 0;
    LoopMode Mode = LoopMode::Restart;
    Ease Curve = Ease::OutQuad;
    bool IsUnscaled = false, IsPaused = false, HasBegun = false, IsOver = false, IsInSequence = false;
    std::function<TargetTweens::Applier()> Begin;
    TargetTweens::Applier Apply;
    Action OnStart, OnUpdate, OnLoop, OnComplete;

    // For sequences.
    std::vector<Member> Members;
    double LastAppendStart = 0;

    bool IsAlive() const { return !IsOver && (!HasSubject || Subject) && (!HasTarget || Target); }
    double TotalLength() const { return Delay + Length * std::max(Passes, 1); }
};

namespace {

// Thirty frames of 1/60 s must add up to half a second.
constexpr double Tolerance = 1e-5;

std::vector<std::shared_ptr<TweenState>> running;
float tweenTimeScale = 1;

std::shared_ptr<TweenState> MakeState(Handle<Tracked> target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->Subject = state->Target = target;
    state->HasSubject = state->HasTarget = static_cast<bool>(target);
    state->Length = std::max(seconds, 0.0f);
    running.push_back(state);
    return state;
}

std::string TargetName(const TweenState& tween) {
    const Handle<Component> component = tween.Target.As<Component>();
    const ObjectRef object = component ? component->Object : tween.Target.As<GameObject>();
    return object ? "a tween of " + object->Name() : "a tween";
}

// A throwing callback is logged and the tween goes on. An exception from Begin or Apply instead
// reaches Advance and ends the tween, or the whole sequence if a member threw it.
void Call(const TweenState& tween, const Action& callback) {
    try {
        if (callback) callback();
    } catch (...) {
        Log::CurrentException(TargetName(tween));
    }
}

void Seek(TweenState& tween, double elapsed);

// Members replay from the start values that they read the first time.
void RewindMembers(TweenState& sequence) {
    // HasBegun stays set, so Begin and OnStart do not run again. IsOver must be cleared, since
    // Show passes over members that are not alive.
    for (const TweenState::Member& member : sequence.Members) {
        member.State->IsOver = false;
        member.State->PassesDone = 0;
        RewindMembers(*member.State);
    }
}

// Shows a tween `share` of the way through one pass. Going backwards, members of a sequence call nothing.
void Show(TweenState& tween, float share, bool isBackwards) {
    const float progress = Evaluate(tween.Curve, isBackwards ? 1 - share : share);
    if (tween.Apply) tween.Apply(progress);

    // Uses the eased progress, so a sequence's curve bends the time of its members.
    const double time = progress * tween.Length;
    // A member's callback may kill the sequence or append to it, hence the tests on each round and
    // the copy of the member, which survives a reallocation.
    for (std::size_t i = 0; i < tween.Members.size() && !tween.IsOver; ++i) {
        // Reversed going back, so that the earliest member writes last. With A moving 0 to 5 in
        // the first second and B 5 to 10 in the next, both linear, at 0.5 s B writes 5 and then A
        // writes 2.5.
        const TweenState::Member member = tween.Members[isBackwards ? tween.Members.size() - 1 - i : i];
        TweenState& state = *member.State;
        const double own = time - member.Start;
        if (!state.IsAlive()) continue;
        // Forward, a member that has not started gets a negative time, and Seek returns. Backward,
        // one that ends before this time is left as it is; the share is inverted here because Show
        // inverts it again.
        if (!isBackwards)
            Seek(state, own);
        else if (own < state.TotalLength() && state.Length > 0)
            Show(state, 1 - static_cast<float>((own - state.Delay) / state.Length), true);
    }
}

void Seek(TweenState& tween, double elapsed) {
    const double time = elapsed - tween.Delay + Tolerance;
    if (time < 0) return;
    if (!std::exchange(tween.HasBegun, true)) {
        Call(tween, tween.OnStart);
        if (tween.IsOver) return;
        // Comes after OnStart, so that start values include what it changed. A member gets here at
        // its own start, when those before it have already written.
        if (tween.Begin) tween.Apply = tween.Begin();
    }

    const auto isBackwards = [&] { return tween.Mode == LoopMode::BackAndForth && tween.PassesDone % 2 == 1; };
    // With Length 0.5, 1.2 s past the delay make 2 passes due. A length of 0 completes one pass
    // per call.
    const int passesDue = tween.Length > 0 ? static_cast<int>(time / tween.Length) : tween.PassesDone + 1;
    // Each pass is shown at its end even when a long frame spans several, so OnLoop misses none.
    // The test is != because of Endless.
    while (tween.PassesDone < passesDue && tween.PassesDone != tween.Passes) {
        Show(tween, 1, isBackwards());
        // Callbacks can kill the tween, so IsOver is tested after each step that may run one.
        if (tween.IsOver) return;
        ++tween.PassesDone;
        Call(tween, tween.OnLoop);
        if (tween.IsOver) return;
        RewindMembers(tween);
    }

    const bool isComplete = tween.PassesDone == tween.Passes;
    // A complete tween already shows its end. Without the tolerance the share can be just below 0
    // when a pass was counted slightly early; Evaluate clamps that.
    if (!isComplete && tween.Length > 0)
        Show(tween, static_cast<float>((time - Tolerance) / tween.Length - tween.PassesDone), isBackwards());
    if (!tween.IsOver) Call(tween, tween.OnUpdate);
    // IsOver is set before the callback, which thus sees a finished tween, and is tested because
    // OnUpdate may have killed it.
    if (isComplete && !std::exchange(tween.IsOver, true)) Call(tween, tween.OnComplete);
}

template <class Change>
void Edit(const std::weak_ptr<TweenState>& weak, Change change) {
    if (const auto state = weak.lock(); state && state->IsAlive()) change(*state);
}

template <class Visit>
void ForEachOf(Handle<Tracked> target, Visit visit) {
    // An empty target must not reach the tweens that have none.
    if (!target) return;
    for (const auto& state : running)
        if (state->Target == target && !state->IsInSequence && !state->IsOver) visit(*state);
}

void AddMember(TweenState& sequence, double start, const std::shared_ptr<TweenState>& member) {
    if (!member) return;
    member->IsInSequence = true;
    // An endless member would have no end to append after, so it plays one pass.
    member->Passes = std::max(member->Passes, 1);
    sequence.Members.push_back({start, member});
    sequence.LastAppendStart = start;
    // Fixed at this moment: a delay or loop count set on the member later does not lengthen the
    // sequence. Append 1 s, Join 2 s and Append 1 s start at 0, 0 and 2, and Length becomes 3.
    sequence.Length = std::max(sequence.Length, start + member->TotalLength());
}

}  // namespace

Tween Tween::Ease(Engine::Ease ease) const {
    Edit(_state, [&](TweenState& state) { state.Curve = ease; });
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Edit(_state, [&](TweenState& state) { state.Delay = std::max(seconds, 0.0f); });
    return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
    Edit(_state, [&](TweenState& state) {
        // Any negative count is endless, and 0 plays once.
        state.Passes = count < 0 ? Endless : std::max(count, 1);
        state.Mode = mode;
    });
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    Edit(_state, [&](TweenState& state) { state.IsUnscaled = unscaled; });
    return *this;
}

Tween Tween::Target(Handle<Tracked> target) const {
    Edit(_state, [&](TweenState& state) {
        // An empty target unties the tween from targets, but it still dies with its Subject.
        state.Target = target;
        state.HasTarget = static_cast<bool>(target);
    });
    return *this;
}

Tween Tween::OnStart(Action action) const {
    Edit(_state, [&](TweenState& state) { state.OnStart = std::move(action); });
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Edit(_state, [&](TweenState& state) { state.OnUpdate = std::move(action); });
    return *this;
}

Tween Tween::OnLoop(Action action) const {
    Edit(_state, [&](TweenState& state) { state.OnLoop = std::move(action); });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Edit(_state, [&](TweenState& state) { state.OnComplete = std::move(action); });
    return *this;
}

void Tween::Kill() const {
    Edit(_state, [](TweenState& state) { state.IsOver = true; });
}

void Tween::Pause() const {
    Edit(_state, [](TweenState& state) { state.IsPaused = true; });
}

void Tween::Resume() const {
    Edit(_state, [](TweenState& state) { state.IsPaused = false; });
}

bool Tween::IsAlive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && !_state.lock()->IsPaused;
}

Sequence::Sequence(Handle<Tracked> target) : Tween(MakeState(target, 0)) {
    // OutQuad would play the first members too fast and the last too slowly.
    Ease(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    Edit(_state, [&](TweenState& state) { AddMember(state, state.Length, tween._state.lock()); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    Edit(_state, [&](TweenState& state) { AddMember(state, state.LastAppendStart, tween._state.lock()); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A timer without an action: only its length matters.
    return Append(Tweens::DelayedCall(seconds, {}));
}

Sequence Sequence::AppendCallback(Action action) const {
    return Append(Tweens::DelayedCall(0, std::move(action)));
}

Tween TargetTweens::After(float seconds, Action action) const {
    return Custom(seconds, {}).OnComplete(std::move(action));
}

Tween TargetTweens::Value(float from, float to, float seconds, std::function<void(float)> write) const {
    return Custom(seconds, [=]() -> Applier { return [=](float progress) { write(std::lerp(from, to, progress)); }; });
}

Tween TargetTweens::Custom(float seconds, std::function<Applier()> begin) const {
    const auto state = MakeState(_target, seconds);
    state->Begin = std::move(begin);
    return Tween(state);
}

void TargetTweens::Kill() const {
    ForEachOf(_target, [](TweenState& state) { state.IsOver = true; });
}

void TargetTweens::Pause() const {
    ForEachOf(_target, [](TweenState& state) { state.IsPaused = true; });
}

void TargetTweens::Resume() const {
    ForEachOf(_target, [](TweenState& state) { state.IsPaused = false; });
}

bool TargetTweens::IsAnyAlive() const {
    bool found = false;
    ForEachOf(_target, [&](TweenState&) { found = true; });
    return found;
}

Tween Tweens::DelayedCall(float seconds, Action action) {
    return TargetTweens().After(seconds, std::move(action));
}

Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> write) {
    return TargetTweens().Value(from, to, seconds, std::move(write));
}

void Tweens::KillAll() {
    // Marks instead of erasing, because Advance may be walking the list.
    for (const auto& state : running) state->IsOver = true;
}

// Unscaled tweens are affected too, and a scale of 0 or less halts them all.
void Tweens::SetTimeScale(float scale) {
    tweenTimeScale = scale;
}

void Tweens::Advance() {
    // Those made during the walk begin with the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference outlasts growth of `running`, since the vector holds pointers to the
        // states.
        TweenState& tween = *running[i];
        if (tween.IsPaused || tween.IsInSequence || !tween.IsAlive()) continue;

        // A callback earlier in this walk may have stopped time.
        const float delta = tweenTimeScale * (tween.IsUnscaled ? Time::RealDelta() : Time::Delta());
        if (delta <= 0 || (!tween.IsUnscaled && Time::Scale() == 0)) continue;
        try {
            Seek(tween, tween.Elapsed += delta);
        } catch (...) {
            tween.IsOver = true;
            Log::CurrentException(TargetName(tween));
        }
    }
    // Members leave the list here and live on through their sequence.
    std::erase_if(running, [](const auto& state) { return state->IsInSequence || !state->IsAlive(); });
}

// Also drops tweens that have no target. It erases at once, so it must not run during Advance's
// walk.
void Tweens::KillUnless(const std::function<bool(Tracked& target)>& survives) {
    std::erase_if(running, [&](const auto& state) { return !state->Target || !survives(*state->Target); });
}

}  // namespace Engine
