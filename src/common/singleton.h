// The base of the library's services: one instance for the process, made on first use by whichever thread asks.
#pragma once

namespace Quorvane::Common {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Never destroyed, so that code which runs while the program quits still finds its services.
    static T& Instance() {
        static T* const lazy = new T;
        return *lazy;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Quorvane::Common
