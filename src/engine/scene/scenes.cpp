/*
 * Keeps scene builders by name and at most one requested load. Load just notes the request;
 * Stage::SwapScene later takes the old scene down and runs the builder, once AllowActivation
 * permits. The request is shared with the caller, who reads its progress and may hold it back.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <utility>

#include "engine/process_state.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

constexpr float HeldProgress = 0.9f;

std::map<std::string, Action> sceneBuilders;

// What the stage has loaded, since the frame loop last started.
struct Loading {
    std::shared_ptr<SceneLoad> Pending;
    std::string ActiveName;
    int Count = 0;
} loading;

}  // namespace

void Scenes::Register(std::string name, Action build) {
    sceneBuilders[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
    if (!sceneBuilders.contains(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
    return loading.Pending = std::make_shared<SceneLoad>(SceneLoad{.Name = name});
}

bool Scenes::IsLoading() {
    return loading.Pending != nullptr;
}

const std::string& Scenes::ActiveName() {
    return loading.ActiveName;
}

int Scenes::LoadCount() {
    return loading.Count;
}

Event<>& Scenes::FirstSceneCreated() {
    static StaticEvent<> event;
    return event;
}

void Stage::SwapScene() {
    if (!loading.Pending) return;
    loading.Pending->Progress = HeldProgress;
    if (!loading.Pending->AllowActivation) return;

    // Taken out before Unload, so that a Load made by a last callback or by the new builder stays
    // pending for the next swap.
    const std::shared_ptr<SceneLoad> load = std::exchange(loading.Pending, nullptr);
    Unload();
    loading.ActiveName = load->Name;
    load->Progress = 1;
    load->IsDone = true;
    ++loading.Count;
    Guarded(loading.ActiveName, [] { Build(sceneBuilders.at(loading.ActiveName)); });
    // ResetScenes sets the count back to 0, so the first scene after it raises this again.
    if (loading.Count == 1) Scenes::FirstSceneCreated().Raise();
}

void Stage::ResetScenes() {
    loading = {};
}

namespace {

const ProcessState::Resets resets([] { sceneBuilders.clear(); });

}  // namespace

}  // namespace Engine
