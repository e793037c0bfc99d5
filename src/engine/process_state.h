// What lives as long as the process: registries of scenes and templates, caches, services made on first use, static
// events, and the flags that say something was set up. A game runs one process for its whole life and never takes
// this down. The test program runs many games one after another in one process, and calls Reset between them so
// that each starts as it would in a fresh process.
#pragma once

#include <atomic>
#include <functional>
#include <tuple>
#include <utility>

namespace Engine::ProcessState {

// How some process-wide state goes back to what a fresh process has: emptied, or marked as not yet made, so that
// its next use makes it again.
using ResetStep = std::function<void()>;

// Adds a reset step. Any thread may add one; a lazily made service adds its own when it is made.
void AddReset(ResetStep reset);

// Stops the frame loop, then runs the reset steps, the latest added first. The steps of lazily made services go
// with them, those of a file's own state stay. Only for programs that run many games in one process, and only while
// no other thread of theirs is at work.
void Reset();

// Adds a file's reset step where the file holds its state, as the program starts. A file keeps its statics in one
// struct that gives their initial values, so that its step is an assignment:
//     struct State { int Lives = 3; std::vector<Room> Rooms; } state;
//     const Engine::ProcessState::Resets resets([] { state = {}; });
// Static events need no step: each clears itself at a reset.
struct Resets {
    explicit Resets(ResetStep reset) { AddReset(std::move(reset)); }
};

// The same for a service made on first use: the step runs once, at the next Reset, and is then dropped.
void AddOneOffReset(ResetStep reset);

// A base for what empties itself at a reset whatever its lifetime, such as a static event's list of listeners. One
// step empties every one that is alive then, so that they add no step each, and none is left to one that is gone.
class Emptied {
public:
    Emptied(const Emptied&) = delete;
    Emptied& operator=(const Emptied&) = delete;

    virtual void EmptyAtReset() = 0;

protected:
    Emptied();
    virtual ~Emptied();
};

// A service of the main thread, made on first use and never destroyed by the game; a Reset deletes it, and the next
// use makes it again. Declared as a function's static, it costs nothing at exit:
//     static Engine::ProcessState::Lazy<Pool> pool;
//     return pool.Get([] { return new Pool; });
template <class T>
class Lazy {
public:
    // `made` runs once the instance is in place, for set-up steps that ask for it again.
    T& Get(const auto& make, const auto& made) {
        if (!_instance) {
            _instance = make();
            AddOneOffReset([this] { delete std::exchange(_instance, nullptr); });
            made(*_instance);
        }
        return *_instance;
    }

    T& Get(const auto& make) {
        return Get(make, [](T&) {});
    }

private:
    T* _instance = nullptr;
};

namespace Detail {

// What a static holds: an atomic's value is kept as a plain one.
template <class T>
struct Held {
    using Type = T;
};
template <class T>
struct Held<std::atomic<T>> {
    using Type = T;
};
template <class T>
using Value = typename Held<T>::Type;

}  // namespace Detail

// A step that puts statics back to the values they had as the program started, for those that a class declares with
// their initial values, where they cannot move into a file's struct.
template <class... Statics>
ResetStep Restore(Statics&... statics) {
    std::tuple<Detail::Value<Statics>...> initial(statics...);
    return [&statics..., initial] { std::tie(statics...) = initial; };
}

// Adds that step where the statics' file holds its state, as the program starts:
//     const Engine::ProcessState::Restores restores(Monster::Speed, Monster::IsAngry);
struct Restores : Resets {
    template <class... Statics>
    explicit Restores(Statics&... statics) : Resets(Restore(statics...)) {}
};

}  // namespace Engine::ProcessState
