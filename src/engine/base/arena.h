// Owners for plain objects (rooms, cells, monsters, items). A plain object lives until its owner ends, even once the
// game has replaced it, so a callback of the scene may capture its `this`.
#pragma once

#include <utility>

#include "engine/base/handle.h"

namespace Engine {

enum class Owner { Scene, Run };

// Takes ownership of a heap object.
void Adopt(Owner owner, Tracked* object);

// Ends the run: what was made for it so far is freed together with the current scene.
void EndRun();

// Frees the scene's plain objects, newest first. The scene swap calls this.
void FreeSceneObjects();

template <class T, class... Args>
Handle<T> MakeFor(Owner owner, Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Adopt(owner, object);
    return object;
}

template <class T, class... Args>
Handle<T> MakeForScene(Args&&... args) {
    return MakeFor<T>(Owner::Scene, std::forward<Args>(args)...);
}

template <class T, class... Args>
Handle<T> MakeForRun(Args&&... args) {
    return MakeFor<T>(Owner::Run, std::forward<Args>(args)...);
}

}  // namespace Engine
