// Scenes are functions that build objects, registered by name. One is active; a load replaces it at a frame's end.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace Engine {

struct SceneLoad {
    std::string Name;

    // Clear this to hold the load at a progress of 0.9; set it again to let the scene in.
    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
};

namespace Scenes {

// Creation steps, and later start steps, run in the order in which `build` added the components.
void Register(std::string name, Action build);

// A second request replaces one that is still pending. Throws for an unknown name.
std::shared_ptr<SceneLoad> Load(const std::string& name);
bool IsLoading();
const std::string& ActiveName();

// How many scenes have been loaded so far.
int LoadCount();

// Raised once, after the first scene's creation steps and before its start steps.
Event<>& FirstSceneCreated();

}  // namespace Scenes
}  // namespace Engine
