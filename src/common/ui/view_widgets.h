// Small components that the templates of views carry.
#pragma once

#include "common/ui/view.h"

namespace OstraCommon::UI {

// Reports a press that is held for long: true while it is still held, false when it is released.
class LongTouch final : public PointerHandler {
public:
    float touchSeconds = 1.5f;  // real time
    std::function<void(bool)> onLongTouch;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    Routine TimeHold();

    bool longTouched = false;
    Routine touching;
};

// Shows sprites one after another in an image.
class SimpleAnimator final : public Component {
public:
    std::vector<Engine::Sprite> sprites;
    Handle<Image> image;
    bool isRepeat = true;
    float interval = 0.1f;  // scaled seconds
    bool isActive = false;

    // Starts again from the first frame.
    void RunAnim();

    void OnEnable() override { RunAnim(); }
    void OnDisable() override { isActive = false; }

private:
    Routine Animate(float frameSeconds);

    Routine _coroutine;
};

// The button that shows or masks passwords. They are masked again whenever it goes out of sight.
class UITrick final : public Component {
public:
    enum class State { Unclick, Clicked };

    Engine::Sprite UnClickSprite, ClickSprite;
    ObjectRef ShowOrHideGa;  // shown only while the text is plain
    std::vector<Handle<TextField>> ClearOrCipherInputField;

    // Left empty, the button of this object and its image.
    Handle<Button> button;
    Handle<Image> SpriteImage;

    State MyState() const { return _state; }
    void SetMyState(State state);
    void HandleTrick() { SetMyState(_state == State::Clicked ? State::Unclick : State::Clicked); }

    void OnCreate() override;
    void OnDisable() override { SetMyState(State::Unclick); }

private:
    State _state = State::Unclick;
};

// Destroys its object after a while.
class RGAutoDestory final : public Component {
public:
    float d_time = 1;  // scaled seconds; negative for never

    // Schedules the destruction unless it already is.
    void OnTaken();
    void CancelDestroy();
    void DoDestory() { Object->Destroy(); }

    void OnStart() override { OnTaken(); }

private:
    bool isScheduled = false;
};

}  // namespace OstraCommon::UI
