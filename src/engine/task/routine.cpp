/*
 * Runs coroutines that wait for a time or for one another. Start runs a routine at once up to its
 * first wait and lists it; ResumeDue carries on those that are due. Stopping just marks a routine
 * as done, and ResumeDue later drops it from the list.
 */
#include "engine/task/routine.h"

#include <utility>
#include <vector>

#include "engine/device/time.h"
#include "engine/scene/game_object.h"

namespace Engine {

struct RoutineState {
    // The state owns the coroutine's frame, which lives until the last Routine, list entry or
    // awaiting state lets go.
    ~RoutineState() { Frame.destroy(); }

    std::coroutine_handle<> Frame;
    Handle<Component> Owner;
    bool HasStarted = false, IsDone = false;

    // What it waits for: another routine, or else a time on a later frame.
    std::shared_ptr<RoutineState> Awaited;
    bool HasStartedAwaited = false;
    double WakeTime = 0;
    bool IsRealTime = false;
    int SleepFrame = 0;
};

namespace {

// Absorbs rounding in summed times: a wake time of 1 is already due at 0.999995.
constexpr double Tolerance = 1e-5;

std::vector<std::shared_ptr<RoutineState>> routines;

bool IsDue(const RoutineState& routine) {
    if (routine.Awaited) return routine.Awaited->IsDone;
    const double now = routine.IsRealTime ? Time::RealNow() : Time::Now();
    // The frame must be a later one: a wait of 0 seconds made in frame 7 ends in frame 8, not in
    // another pass of the same ResumeDue.
    return Time::FrameCount() > routine.SleepFrame && now + Tolerance >= routine.WakeTime;
}

void Resume(RoutineState& routine) {
    // Cleared before resuming, since the coroutine may set its next wait while it runs.
    routine.Awaited = nullptr;
    routine.Frame.resume();
    if (routine.Frame.done()) routine.IsDone = true;
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<RoutineState>();
    state->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
    State = state.get();
    return Routine(std::move(state));
}

void Routine::promise_type::unhandled_exception() {
    Log::CurrentException(State->Owner ? "a routine of " + State->Owner->Object->Name() : "a routine");
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineWait wait) {
    State->IsRealTime = wait.IsRealTime;
    State->WakeTime = (wait.IsRealTime ? Time::RealNow() : Time::Now()) + wait.Duration;
    State->SleepFrame = Time::FrameCount();
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Routine& other) {
    // Noted before Start changes it: Stop passes on to an awaited routine if this await started
    // it, and leaves one that was already running alone.
    State->HasStartedAwaited = other && !other._state->HasStarted;
    State->Awaited = other._state;
    other.Start(State->Owner);
    // An empty or finished routine costs no wait. If this routine was stopped meanwhile, it pauses
    // here instead of running on.
    if (!other.IsDone() || State->IsDone) return {false};
    State->Awaited = nullptr;
    return {true};
}

bool Routine::IsDone() const {
    return !_state || _state->IsDone;
}

void Routine::Stop() const {
    if (!_state) return;
    _state->IsDone = true;
    if (_state->HasStartedAwaited) Routine(_state->Awaited).Stop();
}

void Routine::Start(Handle<Component> owner) const {
    if (IsDone() || std::exchange(_state->HasStarted, true)) return;
    // HasStarted is already set, so a routine refused for an inactive owner cannot be started
    // later. The owner must not be null.
    if (!owner->Object->IsActiveInScene()) return Stop();
    _state->Owner = owner;
    Resume(*routines.emplace_back(_state));
}

void Routine::StopAllOf(const Component& owner) {
    // Entries are marked, not erased, because ResumeDue may be walking the list by index.
    for (const auto& routine : routines)
        if (routine->Owner.Get() == &owner) routine->IsDone = true;
}

void Routine::ResumeDue() {
    // A routine that ends wakes those that await it in the same frame, wherever they stand in the list.
    for (bool hasAnyEnded = true; std::exchange(hasAnyEnded, false);) {
        for (std::size_t i = 0; i < routines.size(); ++i) {
            // Refers to the state, not to the list entry, as a resumed routine may start others
            // and so move the list's storage.
            RoutineState& routine = *routines[i];
            if (routine.IsDone || !IsDue(routine)) continue;
            Resume(routine);
            hasAnyEnded |= routine.IsDone;
        }
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsDone; });
}

void Routine::DropAll() {
    routines.clear();
}

}  // namespace Engine
