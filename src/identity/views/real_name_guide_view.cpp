/*
 * Builds and shows the guide window and records that the player has confirmed it. ShowGuideView
 * checks the stored flag before it makes any view. ShowView then fills in the text, and the
 * confirm button leads to Confirm, which stores the flag, hides the guide and may go on to the
 * identity form.
 */
#include "identity/views/real_name_guide_view.h"

#include "engine/process_state.h"

namespace OstraRealName::UI {
namespace {

constexpr auto ConfirmedKey = "ConfirmRealNameGuide";

}  // namespace

void RealNameGuideView::BuildTemplate(ObjectRef root) {
    const ObjectRef info = AddIdentityWindow(root, "identity_guide_title", "info", 480);
    AddDescription(info, "Text", Style::Paragraph);
    WindowParts::AddRowButton(WindowParts::AddButtonRow(info, "btn_group"), "btn_confirm", "identity_understood",
                              Style::ButtonKind::Main);
    root->Add<RealNameGuideView>();
}

Handle<RealNameGuideView> RealNameGuideView::ShowGuideView() {
    // NeedAlwaysGuide overrides a stored confirmation. A caller must expect an empty handle here.
    if (ConfirmRealNameGuide() && !NeedAlwaysGuide) return {};
    const auto view = OstraRealNameUiUtil::GetView<RealNameGuideView>();
    view->ShowView();
    return view;
}

bool RealNameGuideView::ConfirmRealNameGuide() {
    // A missing entry reads as 0, so a new player counts as not confirmed.
    return Storage().GetInt(ConfirmedKey, 0) == 1;
}

void RealNameGuideView::SetConfirmRealNameGuide(bool isConfirmed) {
    Storage().SetInt(ConfirmedKey, isConfirmed);
}

void RealNameGuideView::ShowView(const Arguments& objects) {
    // Its lines end with CR LF, the last one too.
    const std::string text =
        Translate("identity_guide_rules") +
        Translate(Settings().CanChildrenPay ? "identity_guide_payments" : "identity_guide_no_payments");
    // The text goes in before FitToText, so that the panel is sized for what the hook returned.
    ContentText->SetContent(FixRealNameGuideViewTextEvent.Apply(text));
    WindowParts::FitToText(Object->Child("panel"), ContentText);
    BaseUIView::ShowView(objects);
}

void RealNameGuideView::InitView() {
    ContentText = Widget<Text>("panel/info/desc/Text");
    ConfirmBtn = BindButton("panel/info/btn_group/btn_confirm", [this] { Confirm(); });
}

void RealNameGuideView::Confirm() {
    SetConfirmRealNameGuide(true);
    // Hidden before the form is asked for, because VerifyRealNameView::ShowView hides the form
    // while the guide is open.
    HideView();
    if (Settings().IsOpenRealNameTotalFunction && !PlayerBirthNameData::IsVerified() && !Settings().CanVisitor) {
        RealNameUiUtil::ShowRealNameWindow();
    }
}

namespace {

const Engine::ProcessState::Restores restores(RealNameGuideView::NeedAlwaysGuide);

}  // namespace

}  // namespace OstraRealName::UI
