// The status panel: what is known of the player, today's play time, this month's spending and the rules that apply.
// Its text hides two gestures for support staff: many quick taps refresh the identity, a very long press clears it.
#pragma once

#include "common/ui/view_widgets.h"
#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

class AdditionInfoView final : public BaseUIView {
public:
    static constexpr auto ViewName = "AdditionInfoView";
    static constexpr auto ForceFetchRealNameDataTag = "ForceFetchRealNameData";
    static inline StaticEvent<> AfterShowView, AfterHideView;
    static inline bool IsShowing = false;

    static void BuildTemplate(ObjectRef root);
    static Handle<AdditionInfoView> ShowInfo(const std::string& calledFrom);
    static Handle<AdditionInfoView> HideInfo();
    static void ToggleInfo(const std::string& calledFrom);

    std::uint16_t RefleshUIInterval = 30;  // scaled seconds
    std::string calledFrom;

    void ShowView(const Arguments& objects = {}) override;
    void HideView(const Arguments& objects = {}) override;
    void OnUpdate() override;

private:
    static Task<> FetchIdentity(Handle<AdditionInfoView> view);
    static void ClearIdentity(Handle<AdditionInfoView> view);

    void InitView() override;
    void Refresh();
    void Verify();
    void OnTap();
    void OnLongPress();

    Handle<Text> DecribeText;
    Handle<Button> ReVerifyRealNameBtn, ExitBtn, DescribeBgBtn;
    Handle<OstraCommon::UI::LongTouch> LongTouch;
    float time = 0;  // since the last refresh
};

}  // namespace OstraRealName::UI
