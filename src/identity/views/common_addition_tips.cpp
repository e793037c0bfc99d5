/*
 * Builds and drives the window that explains a limit on play time or on payments. ShowTips stores
 * where the tip comes from before it calls ShowView, because the title, the choice of buttons and
 * the effect of Confirm follow from that flag. ShowView may drop the tip or turn it into a toast
 * instead of opening the window.
 */
#include "identity/views/common_addition_tips.h"

#include "identity/views/privacy_policy_view.h"
#include "identity/views/verify_real_name_view.h"
#include "identity/views/visitor_confirm_view.h"

namespace OstraRealName::UI {
namespace {

constexpr float ToastSeconds = 6;

}  // namespace

void CommonAdditionTips::BuildTemplate(ObjectRef root) {
    const ObjectRef tip = AddIdentityWindow(root, "identity_limit_title", "tip", 250);
    AddDescription(tip, "Text", Style::Body);
    const ObjectRef buttons = WindowParts::AddButtonRow(tip, "btn_group");
    // InitView finds these buttons again by their paths, so a name changed here must change there
    // too.
    WindowParts::AddRowButton(buttons, "btn_changeRealName", "");
    WindowParts::AddRowButton(buttons, "btn_confirm", "identity_understood", Style::ButtonKind::Main);
    WindowParts::AddRowButton(buttons, "btn_quit", "identity_quit", Style::ButtonKind::Main);
    root->Add<CommonAdditionTips>();
}

Handle<CommonAdditionTips> CommonAdditionTips::ShowTips(const std::string& tip, bool fromTimeAddition) {
    const auto view = OstraRealNameUiUtil::GetView<CommonAdditionTips>();
    view->fromPlayTimeAddition = fromTimeAddition;
    view->ShowView({tip});
    return view;
}

void CommonAdditionTips::ShowView(const Arguments& objects) {
    using OstraRealNameUiUtil::IsOpen;
    const auto tip = std::any_cast<std::string>(objects.at(0));
    // While consent is pending the tip is dropped, and AfterHideView is still raised because this
    // is the class's own HideView.
    if (PrivacyPolicyView::IsConsentPending()) return HideView();
    if (IsOpen<VerifyRealNameView>() || IsOpen<VisitorConfirmView>()) {
        EasyRealNameAgent::Toast(tip, ToastSeconds);
        // The base version closes the view without raising AfterHideView.
        BaseUIView::HideView();
        ViewManager::RemoveView(this);
        return;
    }

    // One of the two buttons shows, and both run Confirm. A payment limit makes MustLeave false,
    // so it gets btn_confirm, and pressing that just closes the window.
    const bool quits = MustLeave() && Settings().AdditionGotoSceneName.empty();
    QuitBtn->Object->SetActive(quits);
    ConfirmBtn->Object->SetActive(!quits);
    BaseUIView::ShowView(objects);
    Widget<Text>("panel/title")
        ->SetTerm(fromPlayTimeAddition ? "identity_limit_title" : "identity_payment_limit_title");
    TipText->SetContent(tip);
    WindowParts::FitToText(Object->Child("panel"), TipText);
    ShowVerifyButton(ChangeRealNameBtn);
    AfterShowView.Raise();
    ViewManager::PushView(this);
}

void CommonAdditionTips::HideView(const Arguments& objects) {
    BaseUIView::HideView(objects);
    AfterHideView.Raise();
    ViewManager::RemoveView(this);
}

void CommonAdditionTips::InitView() {
    TipText = Widget<Text>("panel/tip/desc/Text");
    ConfirmBtn = BindButton("panel/tip/btn_group/btn_confirm", [this] { Confirm(); });
    QuitBtn = BindButton("panel/tip/btn_group/btn_quit", [this] { Confirm(); });
    ChangeRealNameBtn = BindButton("panel/tip/btn_group/btn_changeRealName", [this] { ChangeRealName(); });
}

void CommonAdditionTips::Confirm() {
    HideView();
    if (MustLeave()) LeaveAfterRefusal();
}

void CommonAdditionTips::ChangeRealName() {
    HideView();
    if (Settings().IsFromOwnForm() && PlayerBirthNameData::CanChangeRealName()) {
        RealNameUiUtil::ShowRealNameWindow("Tips修改");
    } else {
        RedirectVerification();
    }
}

}  // namespace OstraRealName::UI
