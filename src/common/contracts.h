// The small interfaces by which services are installed, started, pooled and made. An operation cannot bear the name
// of its class in C++, hence `IInit` and `IInject`.
#pragma once

#include <any>
#include <memory>
#include <vector>

namespace Engine {
template <class T>
class Task;
}

namespace Quorvane {

// The loosely typed arguments of an operation whose implementations differ in what they take.
using Arguments = std::vector<std::any>;

}  // namespace Quorvane

namespace Quorvane::Common {

struct IInit {
    virtual ~IInit() = default;
    virtual void Init(const Arguments& data) = 0;
    bool IsInit = false;
};

// Installs implementations once; a second installation needs `force`.
template <class... Ts>
struct InitEx {
    virtual ~InitEx() = default;
    virtual void Init(std::shared_ptr<Ts>... implementations, bool force) = 0;
    bool IsInit = false;
};

struct TaskInit {
    virtual ~TaskInit() = default;
    virtual Engine::Task<void> Init(Arguments data) = 0;
    bool IsInit = false;
};

// Installs implementations, replacing the earlier ones.
template <class... Ts>
struct IInject {
    virtual ~IInject() = default;
    virtual void Inject(std::shared_ptr<Ts>... implementations) = 0;
};

struct ILifeCycle {
    virtual ~ILifeCycle() = default;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Destroy() = 0;
};

template <class T>
struct ICache {
    virtual ~ICache() = default;
    virtual void Save(const T& value) = 0;
    virtual T Load() = 0;
    virtual void Clear() = 0;
};

template <class T>
struct IFactory {
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create(const Arguments& data) = 0;
};

template <class T>
struct IPool {
    virtual ~IPool() = default;
    virtual std::shared_ptr<T> Take(const Arguments& data) = 0;
    virtual std::shared_ptr<T> Store(const Arguments& data) = 0;
    virtual bool CleanUp(const T& value, const Arguments& extra) = 0;
    virtual void Clear() = 0;
};

}  // namespace Quorvane::Common
