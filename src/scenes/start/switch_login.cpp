/*
 * Builds the loading screen and swaps it for the next scene when both the load and the bar are
 * done. A routine starts the load one frame after creation, with activation held back. Each update
 * then moves the bar by elapsed time, not by load progress, and finally lets the new scene in.
 */
#include "scenes/start/switch_login.h"

#include <algorithm>

#include "common/style/widgets.h"
#include "core/tools/my_scene_manager.h"
#include "platform/channel.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

// The bar takes this much longer than the load, so that the notices can be read.
constexpr float ReadTime = 1.5f;

// Where the progress of a held load stops.
constexpr float HeldProgress = 0.9f;

}  // namespace

void SwitchLogin::OnCreate() {
    if (!CountryAndChanelManager::Instance().IsUseChinaPolicy)
        for (const ObjectRef& notice : {info1, info2})
            if (notice) notice->SetActive(false);
    // The name must match the one BuildLoadingScene gives the bar.
    ProcesSlider = Named<Slider>("Slider");
    StartRoutine(AsynchronousLoadScene());
}

Routine SwitchLogin::AsynchronousLoadScene() {
    // Until this frame has passed `ao` is null, which is why OnUpdate checks it first.
    co_await NextFrame();
    ao = Scenes::Load(nextSceneName);
    ao->AllowActivation = false;
}

void SwitchLogin::OnUpdate() {
    if (!ao || ao->IsDone) return;
    const bool isLoaded = ao->Progress >= HeldProgress;
    _timeTicker += Time::Delta();
    if (!isLoaded) _loadTimeTicker += Time::Delta();
    // While loading, both tickers grow together, so the value stays below 1. A load of 2 seconds
    // leaves the bar at 2 / 3.5, about 0.57, and it fills at 3.5 seconds.
    const float value = std::min(_timeTicker / (ReadTime + _loadTimeTicker), 1.0f);
    ProcesSlider->SetValue(value);
    if (isLoaded && value >= 1) ao->AllowActivation = true;
}

void BuildLoadingScene() {
    using namespace Style;
    const ObjectRef camera = AddMainCamera();
    const ObjectRef canvas = AddCanvas("Canvas");
    AddImage(canvas, "Logo", Place::Row(110, 115, 0.5f, 18), "title_logo")->Object->Add<Animator>("Ui/Float");
    AddProgressBar(canvas, "Slider", {{0, -10}, {200, 20}}, Palette::Blood);
    AddLabel(canvas, "LoadingText", {{0, -42}, {260, 22}}, "loading", Note);
    const auto age = AddLabel(canvas, "AgeNotice", Place::Row(150, 54, 0, 24), "loading_age_notice", Sized(Body, 13));
    const auto health =
        AddLabel(canvas, "HealthNotice", Place::Row(80, 54, 0, 24), "loading_health_notice", Sized(Note, 13));
    camera->Add<SwitchLogin>(SceneName::Menu, age->Object, health->Object);
}

}  // namespace Tessimar
