// A message bus keyed by the numbers of enumeration values, for any thread. All listeners of one event take the same
// arguments; values of different enumerations that share a number share their listeners.
#pragma once

#include <any>
#include <map>
#include <mutex>
#include <stdexcept>

#include "common/events/event.h"
#include "common/events/loom_helper.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::Utils {

class EventSystem {
public:
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct LoomException : std::logic_error {
        using std::logic_error::logic_error;
    };

    // Carries the broadcasts that ask for the main thread.
    static inline std::shared_ptr<ILoom> loom;

    template <class Enum, class... Args>
    static void AddListener(Enum eventType, const Delegate<void(Args...)>& handler) {
        const std::lock_guard lock(mutex);
        std::any& entry = mEventTable.try_emplace(KeyOf(eventType), Listeners<Args...>{}).first->second;
        CheckAdding(KeyOf(eventType), entry, typeid(Listeners<Args...>));
        std::any_cast<Listeners<Args...>&>(entry).push_back(handler);
    }

    template <class Enum, class... Args>
    static void RemoveListener(Enum eventType, const Delegate<void(Args...)>& handler) {
        const std::lock_guard lock(mutex);
        std::any& entry = EntryToRemoveFrom(KeyOf(eventType), typeid(Listeners<Args...>));
        auto& listeners = std::any_cast<Listeners<Args...>&>(entry);
        RemoveLast(listeners, handler);
        if (listeners.empty()) mEventTable.erase(KeyOf(eventType));
    }

    template <class Enum, class... Args>
    static void Broadcast(Enum eventType, bool onMainThread, Args... args) {
        const std::any entry = EntryToBroadcast(KeyOf(eventType), typeid(Listeners<Args...>));
        if (!entry.has_value()) return;
        Deliver(onMainThread, [entry, args...] {
            for (const auto& listener : std::any_cast<const Listeners<Args...>&>(entry)) listener(args...);
        });
    }

private:
    template <class... Args>
    using Listeners = std::vector<Delegate<void(Args...)>>;

    static std::uint32_t KeyOf(auto eventType) { return static_cast<std::uint32_t>(eventType); }

    static void CheckAdding(std::uint32_t key, const std::any& entry, const std::type_info& signature);
    static std::any& EntryToRemoveFrom(std::uint32_t key, const std::type_info& signature);
    static std::any EntryToBroadcast(std::uint32_t key, const std::type_info& signature);
    static void Deliver(bool onMainThread, const Action& callListeners);

    static inline std::mutex mutex;
    static inline std::map<std::uint32_t, std::any> mEventTable;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::Utils
