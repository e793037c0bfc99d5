// Routines: coroutines of a component that wait across frames. Take arguments by value.
//
//     Routine Blink() { co_await Seconds(0.5f); Hide(); co_await NextFrame(); co_await FadeIn(); }
//     StartRoutine(Blink());
#pragma once

#include <coroutine>
#include <memory>

#include "engine/base/handle.h"

namespace Engine {

class Component;
struct RoutineState;

struct RoutineWait {
    float Duration;
    bool IsRealTime;
};

inline RoutineWait Seconds(float seconds) {
    return {seconds, false};
}
inline RoutineWait RealSeconds(float seconds) {
    return {seconds, true};
}
inline RoutineWait NextFrame() {
    return {0, true};
}

// A shared reference to one routine. It does nothing until a component starts it or another routine awaits it.
class Routine {
public:
    struct promise_type {
        struct Pause {
            bool IsOver;

            bool await_ready() const noexcept { return IsOver; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Pause await_transform(RoutineWait wait);
        Pause await_transform(const Routine& other);

        RoutineState* State = nullptr;
    };

    Routine() = default;

    explicit operator bool() const { return _state != nullptr; }

    // Ended or stopped; an empty routine is done too.
    bool IsDone() const;
    void Stop() const;

    // For components and the runtime.
    void Start(Handle<Component> owner) const;
    static void StopAllOf(const Component& owner);
    static void ResumeDue();
    static void DropAll();

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<RoutineState> _state;
};

}  // namespace Engine
