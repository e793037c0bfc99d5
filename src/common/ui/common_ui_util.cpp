/*
 * Turns each call into a raise of the matching static event, run inside Guard under a name for the
 * request. Message texts and dialog contents first pass through their text hook, within the same
 * guarded call. The functions keep no state and return nothing, so a caller does not learn whether
 * a request was carried out.
 */
#include "common/ui/common_ui_util.h"

#include "common/log/log_helper.h"

namespace Quorvane::UI {

void CommonUiUtil::ShowLoadingWindow(const Target& target, float destroyTime, const std::string& extra) {
    Guard("ShowLoadingWindow", [&] { ShowLoadingAction.Raise(target, destroyTime, extra); });
}

void CommonUiUtil::HideLoadingWindow(const Target& target) {
    Guard("HideLoadingWindow", [&] { HideLoadingAction.Raise(target); });
}

void CommonUiUtil::ShowDialogWindow(const Target& target, const std::string& title, const std::string& content,
                                    const Action& onConfirm, const Action& onCancel, DialogOption hideConfirmOrCancel) {
    // The arguments are captured by reference, so Guard must run the function before it returns.
    Guard("ShowDialogAction", [&] {
        ShowDialogAction.Raise(target, title, FixDialogTextEvent.Apply(content), onConfirm, onCancel,
                               hideConfirmOrCancel);
    });
}

void CommonUiUtil::ShowNewDialogWindow(const Target& target, const std::string& title, const std::string& content,
                                       const DialogButton& confirm, const DialogButton& cancel) {
    Guard("ShowNewDialogWindow",
          [&] { ShowNewDialogAction.Raise(target, title, FixNewDialogTextEvent.Apply(content), confirm, cancel); });
}

void CommonUiUtil::ShowMsg(const Target& target, const std::string& msg, float seconds) {
    Guard("ShowMsg", [&] { ShowMsgAction.Raise(target, FixMsgTextEvent.Apply(msg), seconds); });
}

void CommonUiUtil::HideMsg(const Target& target, const std::string& msg) {
    // Applies the same hook as ShowMsg, because the toast shows the fixed text and the raw message
    // might not match it.
    Guard("HideMsg", [&] { HideMsgAction.Raise(target, FixMsgTextEvent.Apply(msg)); });
}

void CommonUiUtil::SetWaitSmsText(float waitSeconds) {
    Guard("SetWaitSmsText", [&] { WaitSmsTextAction.Raise(waitSeconds); });
}

void CommonUiUtil::OpenUlr(const std::string& url) {
    Guard("OpenUlr", [&] { OpenUrlAction.Raise(url); });
}

void CommonUiUtil::AddFocusCheckAction(const Action& action) {
    Guard("AddFocusCheckAction", [&] { FocusCheckAction.Raise(action); });
}

// A request, not a notification: the agent answers this event by quitting the application.
void CommonUiUtil::OnApplicationQuit() {
    Guard("ApplicationQuit", [] { ApplicationQuit.Raise(); });
}

void CommonUiUtil::OnOpenScene(const std::string& sceneName) {
    Guard("OpenScene", [&] { OpenScene.Raise(sceneName); });
}

}  // namespace Quorvane::UI
