#include "engine/scene/scenes.h"

#include <map>
#include <utility>

#include "engine/process_state.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

constexpr float HeldProgress = 0.9f;

std::map<std::string, Action> sceneBuilders;
std::shared_ptr<SceneLoad> pendingLoad;
std::string activeName;
int loadCount = 0;

}  // namespace

void Scenes::Register(std::string name, Action build) {
    sceneBuilders[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    if (!sceneBuilders.contains(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
    return pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.Name = name});
}

bool Scenes::IsLoading() {
    return pendingLoad != nullptr;
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

int Scenes::LoadCount() {
    return loadCount;
}

Event<>& Scenes::FirstSceneCreated() {
    static StaticEvent<> event;
    return event;
}

void Stage::SwapScene() {
    if (!pendingLoad) return;
    pendingLoad->Progress = HeldProgress;
    if (!pendingLoad->AllowActivation) return;

    const std::shared_ptr<SceneLoad> load = std::exchange(pendingLoad, nullptr);
    Unload();
    activeName = load->Name;
    load->Progress = 1;
    load->IsDone = true;
    ++loadCount;
    Guarded(activeName, [] { Build(sceneBuilders.at(activeName)); });
    if (loadCount == 1) Scenes::FirstSceneCreated().Raise();
}

void Stage::ResetScenes() {
    pendingLoad = nullptr;
    activeName.clear();
    loadCount = 0;
}

namespace {

const ProcessState::Resets resets([] { sceneBuilders.clear(); });

}  // namespace

}  // namespace Engine
