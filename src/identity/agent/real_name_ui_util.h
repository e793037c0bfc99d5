// The hub through which the identity library asks for its windows without knowing them. A handler's failure is
// logged and never reaches the raiser.
#pragma once

#include "common/log/log_helper.h"

namespace Quorvane::RealName::UI {

struct RealNameUiUtil {
    static inline StaticEvent<std::string> ShowRealNameWindowEvent;  // with the caller's tag
    static inline StaticEvent<> HideRealNameWindowEvent;
    static inline StaticEvent<std::string> ShowPlayAdditionWindowEvent, ShowPurchaseAdditionWindowEvent;
    static inline TextHook FixPlayAdditionTextEvent, FixPurchaseAdditionTextEvent;

    // The entry form. The agent's own requests are tagged "logic".
    static void ShowRealNameWindow(const std::string& calledFrom = "logic") {
        Guard("ShowRealNameWindowEvent", [&] { ShowRealNameWindowEvent.Raise(calledFrom); });
    }

    static void HideRealNameWindow() {
        Guard("HideRealNameWindowEvent", [] { HideRealNameWindowEvent.Raise(); });
    }

    // The limit window.
    static void ShowPlayAdditionWindow(const std::string& msg) {
        Guard("ShowPlayAdditionWindowEvent",
              [&] { ShowPlayAdditionWindowEvent.Raise(FixPlayAdditionTextEvent.Apply(msg)); });
    }

    static void ShowPurchaseAdditionWindow(const std::string& msg) {
        Guard("ShowPurchaseAdditionWindowEvent",
              [&] { ShowPurchaseAdditionWindowEvent.Raise(FixPurchaseAdditionTextEvent.Apply(msg)); });
    }
};

}  // namespace Quorvane::RealName::UI
