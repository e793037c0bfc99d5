/*
 * Holds the building blocks and shared steps of the identity views. The canvas functions find or
 * make the one canvas that the views are placed on, and the window helpers build the child names
 * that views later look up by path. The remaining functions turn the player's state and the
 * settings into a caption, a toast, a way out or a time text.
 */
#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

void OstraRealNameUiUtil::BuildCanvasTemplate(ObjectRef root) {
    const auto canvas = root->Add<Canvas>(CanvasSortOrder);
    canvas->IsFiltered = false;
    // The windows are laid out for the reference width, which a tall phone's screen would otherwise cut.
    canvas->SetScaling(Canvas::Scaling::KeepsWhole);
}

ObjectRef OstraRealNameUiUtil::GetRealNameCanvas() {
    ObjectRef canvas = GameObject::Find(CanvasName);
    if (!canvas) {
        canvas = Instantiate(UiUtil::GetViewPrefab(ViewGroup, CanvasName).value());
        // Gives the new canvas the name that Find looks for, so that the next call reuses it.
        canvas->SetName(CanvasName);
    }
    // Called for a canvas that was found as well as for a new one.
    canvas->KeepAcrossScenes();
    return canvas;
}

ObjectRef AddIdentityWindow(ObjectRef root, const std::string& titleTerm, std::string bodyName, float height,
                            CloseButton closeButton) {
    const ObjectRef panel = WindowParts::AddWindow(root, "panel", WindowParts::Width, height);
    const ObjectRef body = AddRect(panel, std::move(bodyName));
    const auto title = Style::AddLabel(panel, "title", WindowParts::TitlePlace, titleTerm, WindowParts::TitleStyle);
    if (closeButton == CloseButton::Shown) {
        Style::AddIconButton(title->Object, "btn", {{-14, 2}, {44, 44}, Anchor::Right}, "ui_close");
    }
    return body;
}

Handle<Text> AddDescription(ObjectRef body, std::string textName, const TextStyle& style) {
    return Style::AddLabel(AddRect(body, "desc", WindowParts::BodyPlace), std::move(textName), Place::Fill(), "",
                           style);
}

void ShowVerifyButton(Handle<Button> button) {
    button->Object->SetActive(PlayerBirthNameData::CanChangeRealName());
    UiUtil::CaptionOf(button)->SetTerm(PlayerBirthNameData::IsVerified() ? "identity_verify_again" : "identity_verify");
}

void RedirectVerification() {
    if (!Settings().IsFromChannel()) {
        EasyRealNameAgent::Toast(Translate("identity_no_changes_left"));
    } else if (Settings().CanChannelPullRealNameWindow) {
        RealNameWrapper::Wrapper().RequesetChannelRealName();
    } else {
        EasyRealNameAgent::Toast(Translate("identity_verify_at_channel"));
    }
}

void LeaveAfterRefusal() {
    const std::string& scene = Settings().AdditionGotoSceneName;
    if (!scene.empty()) {
        // A player who is already in the target scene stays there, and the logic is not paused
        // again. With no scene configured, both this test and the pause are skipped.
        if (Scenes::ActiveName() == scene) return;
        EasyRealNameAgent::PauseLogic();
    }
    EasyRealNameAgent::AdditionGotoSceneOrQuit();
}

std::optional<std::string> RemainingTimeText() {
    const std::int64_t secondsLeft = EasyRealNameAgent::CanPlay().secondsLeft;
    // Unlimited is a marker and not a duration, so it must be caught before the seconds are
    // formatted.
    if (secondsLeft == PlayVerdict::Unlimited) return std::nullopt;
    return TranslateWith("identity_time_left", TimeUtil::ToReadableString(std::chrono::seconds{secondsLeft}));
}

}  // namespace OstraRealName::UI
