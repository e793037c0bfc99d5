// Callbacks that can be told apart, and the handler lists of the library's static events.
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/process_state.h"

namespace Quorvane {

using Action = std::function<void()>;

template <class Signature>
class Delegate;

// Copies of one delegate are equal, so whoever keeps a copy can unsubscribe it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable)
        : function(std::make_shared<std::function<Result(Args...)>>(std::move(callable))) {}

    Result operator()(Args... args) const { return (*function)(args...); }
    bool operator==(const Delegate&) const = default;

private:
    std::shared_ptr<const std::function<Result(Args...)>> function;
};

template <class T>
void RemoveLast(std::vector<T>& list, const T& value) {
    const auto last = std::find(list.rbegin(), list.rend(), value);
    if (last != list.rend()) list.erase(std::next(last).base());
}

// The list is never edited, only replaced by compare-and-swap: any thread may subscribe, and a raise works on the
// list that it found. Each lives as long as the process, as a static, and a reset of the process state empties it.
template <class Signature>
class HandlerList : Engine::ProcessState::Emptied {
public:
    using Handler = Delegate<Signature>;

    void Add(const Handler& handler) {
        Replace([&](Handlers& handlers) { handlers.push_back(handler); });
    }

    // Takes out the most recent registration of the handler, if there is one.
    void Remove(const Handler& handler) {
        Replace([&](Handlers& handlers) { RemoveLast(handlers, handler); });
    }

    bool Empty() const { return Snapshot()->empty(); }
    void Clear() {
        Replace([](Handlers& handlers) { handlers.clear(); });
    }

    void EmptyAtReset() override { Clear(); }

protected:
    using Handlers = std::vector<Handler>;

    std::shared_ptr<const Handlers> Snapshot() const { return current.load(); }

private:
    void Replace(auto edit) {
        std::shared_ptr<const Handlers> seen = current.load();
        std::shared_ptr<Handlers> edited;
        do {
            edited = std::make_shared<Handlers>(*seen);
            edit(*edited);
        } while (!current.compare_exchange_weak(seen, edited));
    }

    std::atomic<std::shared_ptr<const Handlers>> current{std::make_shared<Handlers>()};
};

template <class... Args>
class StaticEvent : public HandlerList<void(Args...)> {
public:
    // A handler that fails stops the later ones, and its exception reaches the caller.
    void Raise(Args... args) const {
        const auto handlers = this->Snapshot();
        for (const auto& handler : *handlers) handler(args...);
    }
};

// Lets a host rewrite a text before it is shown. Every subscriber sees the original, and the last one decides.
class TextHook : public HandlerList<std::string(const std::string&)> {
public:
    std::string Apply(const std::string& text) const {
        const auto handlers = Snapshot();
        std::string result = text;
        for (const auto& handler : *handlers) result = handler(text);
        return result;
    }
};

}  // namespace Quorvane
