// The base of the library's services: one instance for the process, made on first use by whichever thread asks.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/process_state.h"

namespace Quorvane::Common {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Never destroyed by the game, so that code which runs while the program quits still finds its services. A reset
    // of the process state takes it away, and the next call makes it again.
    static T& Instance() {
        if (T* const made = _instance.load(std::memory_order_acquire)) return *made;
        const std::lock_guard guard(_making);
        if (T* const made = _instance.load(std::memory_order_relaxed)) return *made;
        T* const made = new T;
        _instance.store(made, std::memory_order_release);
        Engine::ProcessState::AddOneOffReset([] { delete _instance.exchange(nullptr); });
        return *made;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex _making;
};

}  // namespace Quorvane::Common
