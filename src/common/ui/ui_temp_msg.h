// A toast: a short message that slides in from the top edge, stays a while and slides out again.
#pragma once

#include "common/ui/ui_util.h"

namespace OstraCommon::UI {

class UITempMsg final : public DisposableView {
public:
    static constexpr auto ViewName = "UITempMsg";

    static void BuildTemplate(ObjectRef root);
    static void ShowTmpMsg(ObjectRef canvas, const std::string& msg, float seconds);
    static void HideTmpMsgs(ObjectRef canvas, const std::string& msg);

    // Takes the message as a std::string and the stay, in scaled seconds, as a float.
    void ShowView(const Arguments& objects = {}) override;

private:
    void InitView() override { text = Widget<Text>("temp_message"); }
    Routine SlideInAndOut(float staySeconds);
    Routine Slide(float fromY, float toY);

    Handle<Text> text;
};

}  // namespace OstraCommon::UI
