/*
 * Keeps plain objects in one list per owner; ending a run appends its list to the scene's, so that
 * freeing from the back takes the run's objects first.
 */
#include "engine/base/arena.h"

#include <memory>
#include <vector>

namespace Engine {
namespace {

std::vector<std::unique_ptr<Tracked>> sceneObjects, runObjects;

}  // namespace

void Adopt(Owner owner, Tracked* object) {
    (owner == Owner::Run ? runObjects : sceneObjects).emplace_back(object);
}

void EndRun() {
    for (auto& object : runObjects) sceneObjects.push_back(std::move(object));
    runObjects.clear();
}

void FreeSceneObjects() {
    while (!sceneObjects.empty()) sceneObjects.pop_back();
}

}  // namespace Engine
