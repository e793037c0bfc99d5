// The guide that explains the limits for minors, shown at each start until it has been confirmed once.
#pragma once

#include "identity/views/real_name_views.h"

namespace OstraRealName::UI {

class RealNameGuideView final : public DisposableView {
public:
    static constexpr auto ViewName = "RealNameGuideView";
    static inline bool NeedAlwaysGuide = false;
    static inline TextHook FixRealNameGuideViewTextEvent;

    static void BuildTemplate(ObjectRef root);

    // None when the guide need not be shown.
    static Handle<RealNameGuideView> ShowGuideView();

    static bool ConfirmRealNameGuide();
    static void SetConfirmRealNameGuide(bool isConfirmed);

    void ShowView(const Arguments& objects = {}) override;

private:
    void InitView() override;
    void Confirm();

    Handle<Button> ConfirmBtn;
    Handle<Text> ContentText;
};

}  // namespace OstraRealName::UI
