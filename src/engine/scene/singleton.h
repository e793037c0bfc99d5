// The base of components of which one instance must exist: the first access finds it in the scene or creates it.
#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/scene/game_object.h"

namespace Engine {

// The name of a type with its namespaces, joined by dots.
std::string FullTypeName(const std::type_info& type);

template <class T>
class Singleton : public Component {
public:
    static Handle<T> Inst() {
        const std::lock_guard guard(_lock);
        if (_instance) return _instance;

        const auto found = FindComponents<T>();
        if (found.size() > 1)
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
        if (!found.empty()) return _instance = found.front();

        const ObjectRef holder = GameObject::Create("(singleton) " + FullTypeName(typeid(T)));
        holder->KeepAcrossScenes();
        Log::Info("[Singleton] Made '{}' for {}.", holder->Name(), FullTypeName(typeid(T)));
        return _instance = holder->Add<T>();
    }

private:
    static inline Handle<T> _instance;

    // Recursive, because a creation step may ask for its own instance.
    static inline std::recursive_mutex _lock;
};

}  // namespace Engine
