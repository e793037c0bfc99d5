// The limit window: says why play or a payment is not allowed, and closes only through its buttons.
#pragma once

#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

class CommonAdditionTips final : public BaseUIView {
public:
    static constexpr auto ViewName = "CommonAdditionTips";
    static inline StaticEvent<> AfterShowView, AfterHideView;

    static void BuildTemplate(ObjectRef root);
    static Handle<CommonAdditionTips> ShowTips(const std::string& tip, bool fromTimeAddition);

    // Takes the tip as a std::string. While the form or the visitor view is open it becomes a toast.
    void ShowView(const Arguments& objects = {}) override;
    void HideView(const Arguments& objects = {}) override;
    bool OnEvent(NavigationEvent) override { return true; }

private:
    // A play-time limit comes on a timer, and waits beneath the windows that are open.
    bool OpensUnasked() const override { return fromPlayTimeAddition; }
    void InitView() override;
    bool MustLeave() const { return fromPlayTimeAddition && Settings().IsAdditionForceQuit; }
    void Confirm();
    void ChangeRealName();

    Handle<Text> TipText;
    Handle<Button> ConfirmBtn, ChangeRealNameBtn, QuitBtn;
    bool fromPlayTimeAddition = false;
};

}  // namespace OstraRealName::UI
