/*
 * Shows a spinner under a parent until its time runs out or it is hidden on request.
 * ShowLoadingWindow passes the seconds to ShowView, which starts the timer, while InitView loads
 * the frame names that StoreFrames wrote under FramesPath and starts the animation. The widget
 * name "Image" must be the same in BuildTemplate and InitView.
 */
#include "common/ui/ui_loading.h"

#include "common/data/resources_helper.h"
#include "common/ui/view_widgets.h"
#include "common/ui/window_parts.h"

namespace OstraCommon::UI {
namespace {

constexpr auto FramesPath = "Common/loading_sprites";
constexpr int FrameCount = 8;
constexpr float FramePeriod = 0.1f;

}  // namespace

void UILoading::BuildTemplate(ObjectRef root) {
    WindowParts::MakeShade(root);
    Style::AddImage(root, "Image", {{0, 0}, {72, 72}}, {});
    root->Add<UILoading>();
}

void UILoading::StoreFrames() {
    LoadingSprites frames;
    for (int i = 0; i < FrameCount; ++i) frames.loadingSprites.push_back(fmt::format("spinner_{}", i));
    Wrapper::ConcreteResources::Store(FramesPath, frames);
}

void UILoading::ShowLoadingWindow(ObjectRef parent, float destroyTime) {
    if (const auto view = UiUtil::GetCommonView<UILoading>(parent)) view->ShowView({destroyTime});
}

void UILoading::HideLoadingWindow(ObjectRef parent) {
    if (const auto view = UiUtil::FindView<UILoading>(parent)) view->HideView();
}

void UILoading::ShowView(const Arguments& objects) {
    // Without this an earlier timer would hide the window too soon: shown for 3 seconds and again
    // 2 seconds later, it stays until second 5.
    timer.Stop();
    // The first argument must hold exactly a float; an int or double makes any_cast throw.
    timer = StartRoutine(HideAfter(objects.empty() ? Quorvane::UI::CommonUiUtil::DefaultLoadingSeconds
                                                   : std::any_cast<float>(objects.front())));
}

void UILoading::InitView() {
    const auto frames = Quorvane::Resources::ResourcesHelper::Instance().Load<LoadingSprites>(FramesPath);
    const auto animator = Object->GetOrAdd<SimpleAnimator>();
    if (frames) animator->sprites.assign(frames->loadingSprites.begin(), frames->loadingSprites.end());
    animator->image = Widget<Image>("Image");
    animator->isRepeat = true;
    animator->interval = FramePeriod;
    animator->RunAnim();
}

Routine UILoading::HideAfter(float seconds) {
    co_await Seconds(seconds);
    HideView();
}

}  // namespace OstraCommon::UI
