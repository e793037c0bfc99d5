/*
 * Shows the remaining play time on a button and refreshes it about once a second.
 * BuildRealNameInfoButton assembles the object, InitView looks up its widgets, and OnUpdate and
 * the click handler both do nothing until the feature is initialised.
 */
#include "identity/views/real_name_info_btn.h"

#include "identity/real_name_program.h"
#include "identity/views/addition_info_view.h"

namespace OstraRealName::UI {
namespace {

constexpr double RefreshSeconds = 1;

// The button is there before the feature is set up, and also where it never is.
bool IsFeatureUp() {
    return Example::RealNameProgram::IsInit;
}

bool ShowsCountDown() {
    return Settings().IsShowCountDown && !PlayerBirthNameData::IsAdult() && !PlayerBirthNameData::IsPending();
}

}  // namespace

void RealNameInfoBtn::OnUpdate() {
    if (!IsFeatureUp() || Time::RealNow() < nextRefresh) return;
    nextRefresh = Time::RealNow() + RefreshSeconds;
    const auto text = ShowsCountDown() ? RemainingTimeText() : std::nullopt;
    // Switched at each refresh, so that the label disappears once the player turns out to be an
    // adult or has no limit.
    ResetTimeText->Object->SetActive(text.has_value());
    if (text) ResetTimeText->SetContent(*text);
}

void RealNameInfoBtn::InitView() {
    ResetTimeText = Widget<Text>("Text");
    ResetTimeText->Object->SetActive(false);
    InfoBtn = Object->Get<Button>();
    InfoBtn->OnClick.Add([] {
        if (IsFeatureUp()) AdditionInfoView::ToggleInfo("UI");
    });
}

void BuildRealNameInfoButton(ObjectRef parent, const Place& place) {
    const ObjectRef button =
        Style::AddButton(parent, "RealNameInfoBtn", place, "identity_status_title", Style::ButtonKind::Main)->Object;
    // Frees the name "Text" for the time label below, which InitView looks up by that name.
    button->RequireChild("Text")->SetName("Caption");
    Style::AddLabel(button, "Text", Place::Row(-18, 22, 0), "", Style::Note);
    button->Add<RealNameInfoBtn>();
}

}  // namespace OstraRealName::UI
