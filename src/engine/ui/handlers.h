// Telling the pointer handlers of one object; shared by the pointer and the focus.
#pragma once

#include "engine/scene/stage.h"
#include "engine/ui/pointer.h"

namespace Engine {

inline std::vector<Handle<PointerHandler>> LiveHandlers(const ObjectRef& object) {
    std::vector<Handle<PointerHandler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->IsLive())
            handlers.emplace_back(handler);
    return handlers;
}

template <class... Parameters, class... Args>
void TellHandlers(ObjectRef object, void (PointerHandler::*callback)(Parameters...), const Args&... args) {
    for (const Handle<PointerHandler>& handler : LiveHandlers(object))
        GuardedFor(*object, [&] { ((*handler).*callback)(args...); });
}

}  // namespace Engine
