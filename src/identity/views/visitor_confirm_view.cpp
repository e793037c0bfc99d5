/*
 * Warns a player who wants to go on as a visitor, and holds back the close button until a
 * countdown ends. ShowView starts the countdown, which writes the button's caption. Both buttons
 * leave through Close, and the confirm button then goes on to verification.
 */
#include "identity/views/visitor_confirm_view.h"

#include "engine/process_state.h"

namespace OstraRealName::UI {

void VisitorConfirmView::BuildTemplate(ObjectRef root) {
    const ObjectRef info = AddIdentityWindow(root, "identity_visitor", "info", 250);
    AddDescription(info, "Text", Style::Sized(Style::Body, 15))->SetTerm("identity_visitor_warning");
    const ObjectRef buttons = WindowParts::AddButtonRow(info, "btn_group");
    // Has no caption of its own, because CountDown writes it.
    WindowParts::AddRowButton(buttons, "btn_close", "");
    WindowParts::AddRowButton(buttons, "btn_confirm", "identity_verify_now", Style::ButtonKind::Main);
    root->Add<VisitorConfirmView>();
}

Handle<VisitorConfirmView> VisitorConfirmView::ShowWindow() {
    const auto view = OstraRealNameUiUtil::GetView<VisitorConfirmView>();
    view->ShowView();
    return view;
}

void VisitorConfirmView::ShowView(const Arguments& objects) {
    BaseUIView::ShowView(objects);
    // Stops an earlier countdown first. Two at once would both lower countDown and shorten the
    // wait.
    StopAllRoutines();
    StartRoutine(CountDown());
    AfterShowView.Raise();
    ViewManager::PushView(this);
}

void VisitorConfirmView::HideView(const Arguments& objects) {
    BaseUIView::HideView(objects);
    AfterHideView.Raise();
    ViewManager::RemoveView(this);
}

void VisitorConfirmView::InitView() {
    VerifyRealNameBtn = BindButton("panel/info/btn_group/btn_confirm", [this] { Register(); });
    CloseBtn = BindButton("panel/info/btn_group/btn_close", [this] {
        if (countDown <= 0) Close();
    });
    txGuest = UiUtil::CaptionOf(CloseBtn);
}

Routine VisitorConfirmView::CountDown() {
    // From 3 it shows 3, 2 and 1 for a second each. The count lives outside the routine, so an
    // interrupted one resumes where it stood.
    for (; countDown > 0; --countDown) {
        txGuest->SetContent(TranslateWith("identity_visitor_count", countDown));
        co_await RealSeconds(1);
    }
    txGuest->SetTerm("identity_visitor");
}

void VisitorConfirmView::Close() {
    HideView();
    // Without this reset a finished count stays at 0, and the next window can be closed at once.
    if (RefleshWaitTime) countDown = WaitSeconds;
}

void VisitorConfirmView::Register() {
    // Closed first, since the form hides itself while this window is open.
    Close();
    if (PlayerBirthNameData::CanChangeRealName()) {
        RealNameUiUtil::ShowRealNameWindow("游客修改");
    } else {
        RedirectVerification();
    }
}

const Engine::ProcessState::Resets VisitorConfirmView::resets(Engine::ProcessState::Restore(RefleshWaitTime,
                                                                                            countDown));

}  // namespace OstraRealName::UI
