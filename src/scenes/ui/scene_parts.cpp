/*
 * Makes cameras, pictures, pop-ups and scroll grids for the scenes, and hooks actions to buttons
 * by name. A pop-up is a pair, a dimmer and a panel, which starts at scale 0 and transparent.
 * OpenPopUp and ClosePopUp describe the pair in one PanelJump and leave the animation to
 * VectorTool. No state is kept here, so the caller must hold on to both objects and pass the same
 * pair to open and to close.
 */
#include "scenes/ui/scene_parts.h"

#include "common/style/widgets.h"
#include "core/tools/vector_tool.h"
#include "scenes/ui/irregular_screen_fit_manager.h"

namespace Tessimar {
namespace {

// The dimmer needs an Image and the panel a CanvasGroup, since the jump takes both. The objects
// from AddDimmer and AddPopUp are meant for this.
VectorTool::PanelJump JumpOf(ObjectRef panel, ObjectRef dimmer, bool isUnscaled, Action onComplete, float time) {
    return {.Time = time,
            .Background = dimmer,
            .BackgroundImage = dimmer->Get<Image>(),
            .Group = panel->Get<CanvasGroup>(),
            .OnComplete = std::move(onComplete),
            .IsRealTime = isUnscaled};
}

}  // namespace

ObjectRef AddMainCamera() {
    const ObjectRef camera = GameObject::Create("Main Camera");
    camera->SetZ(-10);
    camera->Add<Camera>()->Background = Palette::Night;
    return camera;
}

Handle<Image> AddBackdrop(ObjectRef canvas, const char* sprite) {
    // Wide enough that the height alone decides the picture's size.
    constexpr float roomyWidth = 2000;
    return Style::AddImage(canvas, "Backdrop", {{0, 0}, {roomyWidth, 0}, {0.5f, 0}, Anchor::Center, {0, 1}}, sprite);
}

Handle<Image> AddVignette(ObjectRef canvas, std::string name) {
    const auto vignette = Style::AddImage(canvas, std::move(name), {}, "screen_vignette");
    // Lets the picture stretch to the canvas's shape, so that its shading follows the edges.
    vignette->KeepsAspect = false;
    vignette->Material.Look = Engine::Material::Effect::Shade;
    return vignette;
}

ObjectRef AddDimmer(ObjectRef parent, std::string name) {
    const ObjectRef dimmer = Style::AddBlocker(parent, std::move(name), Palette::Night.WithAlpha(0))->Object;
    // At scale 0 the blocker has no area, so a shut pop-up does not cover the controls beneath it.
    dimmer->SetLocalScale(0);
    return dimmer;
}

ObjectRef AddPopUp(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef panel = Style::AddPanel(parent, std::move(name), place);
    panel->Get<CanvasGroup>()->Alpha = 0;
    panel->SetLocalScale(0);
    return panel;
}

void OpenPopUp(ObjectRef panel, ObjectRef dimmer, bool isUnscaled, Action onOpen, float time) {
    VectorTool::PanelJump jump = JumpOf(panel, dimmer, isUnscaled, std::move(onOpen), time);
    // Worked out at each opening, from the canvas that the panel is on at that moment. A canvas of
    // 360 x 640 gives a scale of 1.
    jump.NormalScale = IrregularScreenFitManager::GetPanelScale(panel);
    VectorTool::JumpPanelOpen(panel, jump);
}

void ClosePopUp(ObjectRef panel, ObjectRef dimmer, bool isUnscaled, Action onClosed, float time) {
    VectorTool::JumpPanelClose(panel, JumpOf(panel, dimmer, isUnscaled, std::move(onClosed), time));
}

Handle<ScrollView> AddScrollGrid(ObjectRef parent, std::string name, std::string contentName, const Place& place,
                                 float cellSize) {
    constexpr float gap = 5;
    const auto view = Style::AddScrollView(parent, std::move(name), place);
    view->Content->SetName(std::move(contentName));
    // Four cells of 60 and the gaps between them take 4 * 60 + 3 * 5 = 255 units, which the width
    // in `place` must allow for.
    const auto grid = view->Content->Add<GridLayout>(Vec2(cellSize), Vec2(gap));
    grid->Padding = {0, gap};
    grid->FitsHeight = true;
    return view;
}

void FitStarCounter(std::string_view canvasName) {
    // Finds the pieces by name at any depth. None of the three may lie inside another, or the
    // inner one would move twice. A second call also moves them again.
    for (const auto& piece : GameObject::Require(canvasName)->GetAllInChildren<RectTransform>()) {
        const std::string& name = piece->Object->Name();
        if (name == "starNumBgPng" || name == "StarCoin" || name == "StarCoinNum")
            IrregularScreenFitManager::Instance().SetUpGameObjectPosition(piece->Object);
    }
}

// Adds to the actions that the button already has, so hooking up the same action twice runs it
// twice.
void OnClick(std::string_view buttonName, Action action) {
    Named<Button>(buttonName)->OnClick.Add(std::move(action));
}

void OnClickIfPresent(std::string_view buttonName, Action action) {
    // Only a missing object is passed over. One that is there must have a Button.
    if (GameObject::Find(buttonName)) OnClick(buttonName, std::move(action));
}

}  // namespace Tessimar
