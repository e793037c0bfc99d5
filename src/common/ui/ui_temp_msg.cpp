#include "common/ui/ui_temp_msg.h"

#include "common/style/widgets.h"

namespace OstraCommon::UI {
namespace {

// The toast is as high as it slides, so that it starts and ends just off the screen.
constexpr float HiddenY = 60;
constexpr float SlideSeconds = 0.25f;

}  // namespace

void UITempMsg::BuildTemplate(ObjectRef root) {
    root->Add<RectTransform>(Place{{0, HiddenY}, {348, HiddenY}, Anchor::Top, Anchor::Top});
    root->Add<Window>();
    Style::AddCard(root, "card", Place::Fill(4), Palette::Cream);
    const TextStyle style = Style::Tinted(Style::Sized(Style::Body, 15), Palette::Ink);
    Style::AddLabel(root, "temp_message", {{0, 0}, {316, HiddenY - 14}}, "", style);
    root->Add<UITempMsg>();
}

void UITempMsg::ShowTmpMsg(ObjectRef canvas, const std::string& msg, float seconds) {
    const auto toast = UiUtil::InstantiateCommonView<UITempMsg>(canvas);
    if (!toast) return;
    toast->Object->SetAsLastSibling();
    toast->ShowView({msg, seconds});
}

void UITempMsg::HideTmpMsgs(ObjectRef canvas, const std::string& msg) {
    if (!canvas) return;
    for (const ObjectRef& child : canvas->Children()) {
        const Handle<UITempMsg> toast = child->Get<UITempMsg>();
        if (toast && !child->IsBeingDestroyed() && toast->text->Content() == msg) toast->HideView();
    }
}

void UITempMsg::ShowView(const Arguments& objects) {
    BaseUIView::ShowView(objects);
    if (const auto* message = std::any_cast<std::string>(&objects.at(0))) text->SetContent(*message);
    StartRoutine(SlideInAndOut(std::any_cast<float>(objects.at(1))));
}

Routine UITempMsg::SlideInAndOut(float staySeconds) {
    co_await Slide(HiddenY, 0);
    co_await Seconds(staySeconds);
    co_await Slide(0, HiddenY);
    HideView();
}

Routine UITempMsg::Slide(float fromY, float toY) {
    for (float elapsed = 0; elapsed < SlideSeconds; elapsed += Time::Delta()) {
        Object->Rect()->SetAnchoredPosition({0, glm::mix(fromY, toY, elapsed / SlideSeconds)});
        co_await NextFrame();
    }
    Object->Rect()->SetAnchoredPosition({0, toY});
}

}  // namespace OstraCommon::UI
