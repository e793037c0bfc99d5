// Asks a would-be visitor once more to verify, and lets them go on unverified only after a count-down.
#pragma once

#include "identity/views/real_name_views.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace OstraRealName::UI {

class VisitorConfirmView final : public BaseUIView {
public:
    static constexpr auto ViewName = "VisitorConfirmView";
    static inline StaticEvent<> AfterShowView, AfterHideView;

    // Whether the count-down starts afresh for each showing; otherwise it runs down once for the whole run.
    static inline bool RefleshWaitTime = false;

    static void BuildTemplate(ObjectRef root);
    static Handle<VisitorConfirmView> ShowWindow();

    void ShowView(const Arguments& objects = {}) override;
    void HideView(const Arguments& objects = {}) override;

private:
    static constexpr int WaitSeconds = 6;
    static inline int countDown = WaitSeconds;
    static const Engine::ProcessState::Resets resets;

    void InitView() override;
    Routine CountDown();
    void Close();
    void Register();

    Handle<Button> VerifyRealNameBtn, CloseBtn;
    Handle<Text> txGuest;
};

}  // namespace OstraRealName::UI
