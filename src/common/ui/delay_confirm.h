// A confirm panel whose agree button works only after a count-down, so that its text gets read.
#pragma once

#include "common/ui/view.h"

namespace OstraCommon::UI {

class DelayConfirm final : public Component {
public:
    bool NeedDealyTime = true;
    int DelayTime = 0;  // real seconds
    std::string DefaultAgreeBtnString = "是", DefaultDisAgreeBtnString = "不是";

    // Any of these may be missing.
    Handle<Text> ContentText, ConfirmText;
    Handle<Button> AgreeButton, DisagreeButton;

    Event<> afterAgreeClick, afterDisagreeClick;

    // On a panel that is already shown this replaces the texts and actions, and the count-down goes on.
    void ShowDelayConfirm(const std::string& desc, const std::string& confirmContent, Action agreeAction,
                          Action disagreeAction, int delaySeconds, const std::string& agreeBtnString,
                          const std::string& disagreeBtnString);
    void OnClickAgree();
    void OnClickDisagree();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine CountDown();
    void ShowCaptions();

    int _checkTime = 0;
};

}  // namespace OstraCommon::UI
