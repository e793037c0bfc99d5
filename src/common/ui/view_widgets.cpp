#include "common/ui/view_widgets.h"

#include "common/ui/ui_util.h"

namespace OstraCommon::UI {

void LongTouch::OnPointerDown(const PointerEvent&) {
    touching.Stop();
    longTouched = false;
    touching = StartRoutine(TimeHold());
}

void LongTouch::OnPointerUp(const PointerEvent&) {
    touching.Stop();
    if (longTouched && onLongTouch) onLongTouch(false);
}

Routine LongTouch::TimeHold() {
    co_await RealSeconds(touchSeconds);
    while (!onLongTouch) co_await NextFrame();
    longTouched = true;
    onLongTouch(true);
}

void SimpleAnimator::RunAnim() {
    _coroutine.Stop();
    if (sprites.empty()) return;
    isActive = true;
    _coroutine = StartRoutine(Animate(interval));
}

Routine SimpleAnimator::Animate(float frameSeconds) {
    do {
        for (std::size_t frame = 0; frame < sprites.size(); ++frame) {
            image->Sprite = sprites[frame];
            co_await Seconds(frameSeconds);
        }
    } while (isRepeat && isActive && !sprites.empty());
}

void UITrick::SetMyState(State state) {
    _state = state;
    const bool isPlain = state == State::Clicked;
    if (SpriteImage) SpriteImage->Sprite = isPlain ? ClickSprite : UnClickSprite;
    if (ShowOrHideGa) ShowOrHideGa->SetActive(isPlain);
    for (const Handle<TextField>& field : ClearOrCipherInputField) {
        if (field) (isPlain ? UiUtil::SetInputFieldStandard : UiUtil::SetInputFieldPassword)(field);
    }
}

void UITrick::OnCreate() {
    if (!button) button = Object->Get<Button>();
    if (!SpriteImage) SpriteImage = button->Object->Get<Image>();
    button->OnClick.Add([self = Handle(this)] {
        if (self) self->HandleTrick();
    });
    SetMyState(State::Unclick);
}

void RGAutoDestory::OnTaken() {
    if (d_time < 0 || std::exchange(isScheduled, true)) return;
    TargetTweens(this).After(d_time, [this] { DoDestory(); });
}

void RGAutoDestory::CancelDestroy() {
    TargetTweens(this).Kill();
    isScheduled = false;
}

}  // namespace OstraCommon::UI
