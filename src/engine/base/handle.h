// Weak, checked references. Everything in the game has one owner; everyone else holds a Handle, which tests false
// once its target is gone and throws when it is used all the same.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Engine {

// The base of everything a Handle can point at. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    template <class>
    friend class Handle;

    // Counters outlive the objects that use them, and move on by one when their object dies.
    std::uint64_t* _generation;
};

struct DeadHandleError : std::logic_error {
    DeadHandleError() : std::logic_error("used a handle that is empty or whose target is gone") {}
};

[[noreturn]] void ThrowDeadHandle();

// T may be incomplete wherever a handle is only stored, copied, compared or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : _target(target) {
        if (!target) return;
        _generation = static_cast<const Tracked*>(target)->_generation;
        _expected = *_generation;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.Get()), _generation(other._generation), _expected(other._expected) {}

    explicit operator bool() const { return _generation && *_generation == _expected; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!*this) ThrowDeadHandle();
        return *_target;
    }

    // Null when the target is gone.
    T* Get() const { return *this ? _target : nullptr; }

    // Empty when the target is gone or is not a U.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Handle;

    T* _target = nullptr;
    const std::uint64_t* _generation = nullptr;
    std::uint64_t _expected = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace Engine
