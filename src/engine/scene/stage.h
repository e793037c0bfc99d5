// The engine's own view of the scene: who is at the top, who waits to start, who is called each frame and who is about
// to go. The game never includes this.
#pragma once

#include "engine/scene/game_object.h"

namespace Engine {

// Runs a callback of an object; an exception is logged with the object's name.
template <class Callback>
void GuardedFor(const GameObject& object, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException(object.Name());
    }
}

class Stage {
public:
    static std::vector<GameObject*>& Roots();

    // Runs `build` with creation steps held back, then runs them in the order their components were added.
    static void Build(const Action& build);

    // Lets a component catch up with its object now or, during a build, when that ends.
    static void Refresh(Component& component);
    static void Enlist(Component& component);
    static void Delist(Component& component);

    static void RunPendingStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();

    static void ScheduleDestruction(GameObject& object, float delay);
    static void ScheduleRemoval(Component& component);
    static void RunDestruction();

    // Takes down the scene: its tweens, its objects but those that survive loads, and its plain objects.
    static void Unload();
    static void UnloadEverything();

    // Swaps in the scene that is waiting, if it is allowed in.
    static void SwapScene();
    static void ResetScenes();

private:
    static void RunStep(Component::Step step, void (Component::*callback)());
    static void Retire(Component& component);
    static void DestroyNow(GameObject& object);
    static void Free(GameObject& object);
    static bool KeepsTweens(Tracked& target);
};

}  // namespace Engine
