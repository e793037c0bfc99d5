// The spinner that covers the screen while a request is out. A parent has one at most, and it ends by itself.
#pragma once

#include "common/ui/ui_util.h"

namespace OstraCommon::UI {

class UILoading final : public DisposableView {
public:
    static constexpr auto ViewName = "UILoading";

    static void BuildTemplate(ObjectRef root);
    static void StoreFrames();

    // `destroyTime` is in scaled seconds, and counts from the latest showing.
    static void ShowLoadingWindow(ObjectRef parent,
                                  float destroyTime = Quorvane::UI::CommonUiUtil::DefaultLoadingSeconds);
    static void HideLoadingWindow(ObjectRef parent);

    // Takes the lifetime as a float.
    void ShowView(const Arguments& objects = {}) override;

private:
    void InitView() override;
    Routine HideAfter(float seconds);

    Routine timer;
};

}  // namespace OstraCommon::UI
