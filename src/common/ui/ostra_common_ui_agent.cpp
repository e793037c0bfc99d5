/*
 * Connects the hub's events to the views and the engine for as long as the agent is enabled.
 * OnEnable registers the handlers, most of them through Serve, and stores an unsubscriber for
 * each; OnDisable runs these, so enabling again does not register a handler twice. Actions that
 * wait for the focus gather in FocusActionList until OnApplicationFocus runs them.
 */
#include "common/ui/ostra_common_ui_agent.h"

#include "common/ui/ui_loading.h"
#include "common/ui/ui_temp_msg.h"
#include "common/ui/ui_window_dialog.h"

namespace OstraCommon::UI {
namespace {

using Quorvane::UI::CommonUiUtil;
using Quorvane::UI::DialogButton;
using Quorvane::UI::Target;

// A target that is no scene object counts as no parent.
ObjectRef AsNode(const Target& target) {
    // The pointer form of any_cast yields null instead of throwing when the target is empty or
    // holds another type. The type must be exactly ObjectRef.
    const auto* node = std::any_cast<ObjectRef>(&target);
    return node ? *node : ObjectRef();
}

void EventShowLoading(const Target& target, float destroyTime, const std::string& /*extra*/) {
    UILoading::ShowLoadingWindow(AsNode(target), destroyTime);
}

void EventHideLoading(const Target& target) {
    UILoading::HideLoadingWindow(AsNode(target));
}

void EventShowDialog(const Target& target, const std::string& title, const std::string& content,
                     const Action& agreeAction, const Action& disagreeAction, CommonUiUtil::DialogOption option) {
    UIWindowDialog::ShowDialog(AsNode(target), title, content, agreeAction, disagreeAction, option);
}

void EventShowNewDialog(const Target& target, const std::string& title, const std::string& content,
                        const DialogButton& agree, const DialogButton& disagree) {
    UIWindowDialog::ShowNewDialog(AsNode(target), title, content, agree, disagree);
}

void EventShowMsg(const Target& target, const std::string& msg, float seconds) {
    UITempMsg::ShowTmpMsg(AsNode(target), msg, seconds);
}

void EventHideMsg(const Target& target, const std::string& msg) {
    UITempMsg::HideTmpMsgs(AsNode(target), msg);
}

}  // namespace

void OstraCommonUiAgent::OnEnable() {
    Serve(CommonUiUtil::ShowLoadingAction, EventShowLoading);
    Serve(CommonUiUtil::HideLoadingAction, EventHideLoading);
    Serve(CommonUiUtil::ShowDialogAction, EventShowDialog);
    Serve(CommonUiUtil::ShowNewDialogAction, EventShowNewDialog);
    Serve(CommonUiUtil::ShowMsgAction, EventShowMsg);
    Serve(CommonUiUtil::HideMsgAction, EventHideMsg);
    Serve(CommonUiUtil::OpenUrlAction, Application::OpenUrl);
    Serve(CommonUiUtil::OpenScene, [](const std::string& sceneName) { Scenes::Load(sceneName); });
    Serve(CommonUiUtil::ApplicationQuit, Application::Quit);
    // This handler captures the agent, so it must not stay registered after the agent is gone.
    Serve(CommonUiUtil::FocusCheckAction, [this](Action action) { FoucusAction(std::move(action)); });

    // This listener is removed by the id that Add returns, not by its handler as in Serve, so its
    // unsubscriber is stored by hand.
    const ListenerId focus = Application::FocusChanged().Add([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    unsubscribers.push_back([focus] { Application::FocusChanged().Remove(focus); });
}

void OstraCommonUiAgent::OnDisable() {
    // The list is emptied before the loop, so disabling a second time removes nothing.
    for (const Action& unsubscribe : std::exchange(unsubscribers, {})) unsubscribe();
}

void OstraCommonUiAgent::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Taking the list out first lets an action queue another one: that one waits for the next
    // return of the focus and does not disturb this loop. OnDisable leaves waiting actions in
    // place.
    for (const Action& action : std::exchange(FocusActionList, {})) Guarded(Object->Name(), action);
}

}  // namespace OstraCommon::UI
