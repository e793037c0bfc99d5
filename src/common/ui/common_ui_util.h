// The hub through which library code asks for things on screen without knowing any view. A request only raises its
// event; `OstraCommonUiAgent` carries it out. A handler's failure is logged and never reaches the raiser.
#pragma once

#include <any>

#include "common/events/event.h"

namespace Quorvane::UI {

// What a view is to be placed under. The hub passes it on unread.
using Target = std::any;

// A button with an empty caption is not shown.
struct DialogButton {
    std::string caption;
    Action action;
};

struct CommonUiUtil {
    enum class DialogOption { Both, OnlyDisAgreeBtn, OnlyAgreeBtn };

    static constexpr float DefaultLoadingSeconds = 3;
    static constexpr float DefaultMsgSeconds = 4;

    static inline StaticEvent<Target, float, std::string> ShowLoadingAction;
    static inline StaticEvent<Target> HideLoadingAction;
    static inline StaticEvent<Target, std::string, std::string, Action, Action, DialogOption> ShowDialogAction;
    static inline StaticEvent<Target, std::string, std::string, DialogButton, DialogButton> ShowNewDialogAction;
    static inline StaticEvent<Target, std::string, float> ShowMsgAction;
    static inline StaticEvent<Target, std::string> HideMsgAction;
    static inline StaticEvent<float> WaitSmsTextAction;
    static inline StaticEvent<std::string> OpenUrlAction, OpenScene;
    static inline StaticEvent<Action> FocusCheckAction;
    static inline StaticEvent<> ApplicationQuit;

    // For a toast's message and a dialog's content; titles and captions are shown as they come.
    static inline TextHook FixMsgTextEvent, FixDialogTextEvent, FixNewDialogTextEvent;

    static void ShowLoadingWindow(const Target& target, float destroyTime = DefaultLoadingSeconds,
                                  const std::string& extra = "");
    static void HideLoadingWindow(const Target& target);
    static void ShowDialogWindow(const Target& target, const std::string& title, const std::string& content,
                                 const Action& onConfirm, const Action& onCancel,
                                 DialogOption hideConfirmOrCancel = DialogOption::Both);
    static void ShowNewDialogWindow(const Target& target, const std::string& title, const std::string& content,
                                    const DialogButton& confirm, const DialogButton& cancel);
    static void ShowMsg(const Target& target, const std::string& msg, float seconds = DefaultMsgSeconds);
    // Takes away at once the toasts under the target that show this message, such as a failure that a later try has
    // made untrue.
    static void HideMsg(const Target& target, const std::string& msg);
    static void SetWaitSmsText(float waitSeconds);
    static void OpenUlr(const std::string& url);

    // The action runs once, when the application next regains the focus.
    static void AddFocusCheckAction(const Action& action);
    static void OnApplicationQuit();
    static void OnOpenScene(const std::string& sceneName);
};

}  // namespace Quorvane::UI
