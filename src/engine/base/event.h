// A list of listeners. They accumulate, duplicates included, and may edit the list while it is being raised.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/process_state.h"

namespace Engine {

using Action = std::function<void()>;
using ListenerId = int;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }

    void Remove(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }

    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    // A listener that throws is logged, and the others are still told.
    void Raise(Args... args) const {
        for (const auto& entry : std::vector(_listeners)) Guarded("listener", [&] { entry.second(args...); });
    }

private:
    std::vector<std::pair<ListenerId, Listener>> _listeners;
    ListenerId _lastId = 0;
};

// An event that lives as long as the process, as a static: a reset of the process state forgets its listeners.
template <class... Args>
class StaticEvent : public Event<Args...>, ProcessState::Emptied {
public:
    void EmptyAtReset() override { this->Clear(); }
};

}  // namespace Engine
