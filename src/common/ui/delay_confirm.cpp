/*
 * Runs a confirm panel whose agree button is held back by _checkTime. ShowDelayConfirm stores the
 * texts, actions and delay and then activates the object; OnEnable copies the delay into
 * _checkTime and starts CountDown, which lowers it each real second and redraws the captions.
 * Disagreeing works at any moment.
 */
#include "common/ui/delay_confirm.h"

#include "common/ui/ui_util.h"

namespace OstraCommon::UI {
namespace {

void ReplaceListeners(Event<>& event, Action action) {
    // Drops the action of the previous showing, which would otherwise run along with the new one.
    event.Clear();
    if (action) event.Add(std::move(action));
}

}  // namespace

void DelayConfirm::ShowDelayConfirm(const std::string& desc, const std::string& confirmContent, Action agreeAction,
                                    Action disagreeAction, int delaySeconds, const std::string& agreeBtnString,
                                    const std::string& disagreeBtnString) {
    DelayTime = delaySeconds;
    if (ContentText) ContentText->SetContent(desc);
    if (ConfirmText) ConfirmText->SetContent(confirmContent);
    if (AgreeButton) ReplaceListeners(afterAgreeClick, std::move(agreeAction));
    if (DisagreeButton) ReplaceListeners(afterDisagreeClick, std::move(disagreeAction));
    DefaultAgreeBtnString = agreeBtnString;
    DefaultDisAgreeBtnString = disagreeBtnString;
    // The delay has to be stored before this, since OnEnable reads it.
    Object->SetActive(true);
    ShowCaptions();
}

void DelayConfirm::OnClickAgree() {
    if (_checkTime > 0) return;
    // Hidden before the action runs, so an action that opens this panel again is not undone.
    Object->SetActive(false);
    afterAgreeClick.Raise();
}

void DelayConfirm::OnClickDisagree() {
    Object->SetActive(false);
    afterDisagreeClick.Raise();
}

void DelayConfirm::OnStart() {
    if (AgreeButton) AgreeButton->OnClick.Add([this] { OnClickAgree(); });
    if (DisagreeButton) DisagreeButton->OnClick.Add([this] { OnClickDisagree(); });
    ShowCaptions();
}

void DelayConfirm::OnEnable() {
    _checkTime = NeedDealyTime ? DelayTime : 0;
    if (_checkTime > 0) StartRoutine(CountDown());
}

Routine DelayConfirm::CountDown() {
    // A delay of 3 shows (3), (2), (1) and then the bare caption, drawn by the loop's last step at
    // zero.
    for (ShowCaptions(); _checkTime > 0; ShowCaptions()) {
        co_await RealSeconds(1);
        --_checkTime;
    }
}

void DelayConfirm::ShowCaptions() {
    if (DisagreeButton) UiUtil::CaptionOf(DisagreeButton)->SetContent(DefaultDisAgreeBtnString);
    if (!AgreeButton) return;
    UiUtil::CaptionOf(AgreeButton)
        ->SetContent(_checkTime > 0 ? fmt::format("{0}({1})", DefaultAgreeBtnString, _checkTime)
                                    : DefaultAgreeBtnString);
}

}  // namespace OstraCommon::UI
