#include "common/events/event_system.h"

#include <fmt/format.h>

#include "engine/process_state.h"

namespace Quorvane::Utils {

void EventSystem::CheckAdding(std::uint32_t key, const std::any& entry, const std::type_info& signature) {
    if (entry.type() == signature) return;
    throw ListenerException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
                    "type {1} and listener being added has type {2}",
                    key, entry.type().name(), signature.name()));
}

std::any& EventSystem::EntryToRemoveFrom(std::uint32_t key, const std::type_info& signature) {
    const auto found = mEventTable.find(key);
    if (found == mEventTable.end()) {
        throw ListenerException(fmt::format(
            R"(Attempting to remove listener for type "{0}" but Messenger doesn't know about this event type.)", key));
    }
    if (found->second.type() != signature) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                        "listeners have type {1} and listener being removed has type {2}",
                        key, found->second.type().name(), signature.name()));
    }
    return found->second;
}

std::any EventSystem::EntryToBroadcast(std::uint32_t key, const std::type_info& signature) {
    const std::lock_guard lock(mutex);
    const auto found = mEventTable.find(key);
    if (found == mEventTable.end()) return {};
    if (found->second.type() != signature) {
        throw BroadcastException(fmt::format(
            R"(Broadcasting message "{0}" but listeners have a different signature than the broadcaster.)", key));
    }
    return found->second;
}

void EventSystem::Deliver(bool onMainThread, const Action& callListeners) {
    if (!onMainThread) return callListeners();
    if (!loom) throw LoomException("Loom is null,please set loom .");
    loom->RunOnMainThread(callListeners, 0);
}

const Engine::ProcessState::Resets EventSystem::resets([] {
    const std::lock_guard lock(mutex);
    mEventTable.clear();
    loom = nullptr;
});

}  // namespace Quorvane::Utils
