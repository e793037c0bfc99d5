// Tasks: coroutines that belong to no object and carry a value or an exception. A task runs up to its first real
// wait inside the call, and always resumes on the main thread. Take arguments by value, and hold shared_ptrs or
// handles across a wait. Dropping a task does not cancel it; an exception that nobody awaited is logged.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"

namespace Engine {

namespace Detail {

struct Nothing {};

struct TaskCore {
    ~TaskCore();

    void Finish();
    void Then(Action continuation);
    void Rethrow();

    bool IsDone = false, IsErrorSeen = false;
    std::exception_ptr Error;
    std::vector<Action> Continuations;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>> Value;
};

// Suspended tasks are listed, so that shutting down can free those that will never resume.
void ListFrame(std::coroutine_handle<> frame);
void UnlistFrame(std::coroutine_handle<> frame);
void ResumeWhenDone(TaskCore& task, std::coroutine_handle<> frame);

template <class T>
struct TaskReturn {
    void return_value(T value) { State->Value = std::move(value); }

    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
};

template <>
struct TaskReturn<void> {
    void return_void() {}

    std::shared_ptr<TaskState<void>> State = std::make_shared<TaskState<void>>();
};

}  // namespace Detail

template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskReturn<T> {
        promise_type() { Detail::ListFrame(Frame()); }
        ~promise_type() { Detail::UnlistFrame(Frame()); }

        Task get_return_object() { return Task(this->State); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { this->State->Error = std::current_exception(); }
        std::coroutine_handle<> Frame() { return std::coroutine_handle<promise_type>::from_promise(*this); }

        std::suspend_never final_suspend() noexcept {
            this->State->Finish();
            return {};
        }
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone; }
    bool HasFailed() const { return _state->Error != nullptr; }

    // The value of a finished task, or its exception.
    T Result() const {
        _state->Rethrow();
        if constexpr (!std::is_void_v<T>) return _state->Value.value();
    }

    // Runs when the task has ended either way; at once if it already has.
    void Then(Action continuation) const { _state->Then(std::move(continuation)); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> frame) const { Detail::ResumeWhenDone(*_state, frame); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

// A task that is finished by hand, on the main thread. Copies share it, and the first result wins.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Args>
    bool TrySetResult(Args&&... value) const {
        if (_state->IsDone) return false;
        _state->Value.emplace(std::forward<Args>(value)...);
        std::shared_ptr(_state)->Finish();
        return true;
    }

    bool TrySetException(std::exception_ptr error) const {
        if (_state->IsDone) return false;
        _state->Error = std::move(error);
        std::shared_ptr(_state)->Finish();
        return true;
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

// Ends after that much real time, on a later frame.
Task<> Delay(float seconds);

// The position of the first task to end, with a value or an exception.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    const Completion<int> first;
    int position = 0;
    (tasks.Then([first, own = position++] { first.TrySetResult(own); }), ...);
    return first.GetTask();
}

// Ends when all have; then throws the first exception, if any. Read the values with Result.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) {
        const Task<int> ended = WhenAny(task);
        co_await ended;
    }
    for (const Task<T>& task : tasks) task.Result();
}

namespace Tasks {

// Raised every frame for whoever has work on other threads or sockets, to hand finished results to their tasks.
// When the argument is true the run must be repeatable: wait for the work in flight and deliver in the order begun.
Event<bool>& Polled();

// For the runtime.
void Advance(bool waitForWork);
void DropAll();

}  // namespace Tasks
}  // namespace Engine
