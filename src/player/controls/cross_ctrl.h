// Where all steering ends up. The cross pad, the direction buttons, the slide pad and the keys each place one virtual
// pointer; its bearing from the pad's centre becomes the role's direction. It also lays out the seven controls.
#pragma once

#include <array>

#include "core/prelude.h"
#include "player/controls/control_layout.h"
#include "player/movement/direction.h"

namespace Tessimar {

class CrossCtrl : public PointerHandler {
public:
    // One of ControlScheme.
    int CtrlModeIndex = 0;
    bool IsHidenCtrls = false;

    MoveState Direction() const { return _direction; }
    void SetDirection(MoveState direction);

    // Holds a direction until KeyMoveNo or another input.
    void KeyMove(MoveState direction);
    void KeyMoveUp() { KeyMove(MoveState::Up); }
    void KeyMoveDown() { KeyMove(MoveState::Down); }
    void KeyMoveLeft() { KeyMove(MoveState::Left); }
    void KeyMoveRight() { KeyMove(MoveState::Right); }
    void KeyMoveNo() { KeyMove(MoveState::Ready); }

    // The same on the scene's pad; outside a room they do nothing.
    static void MoveUp();
    static void MoveDown();
    static void MoveLeft();
    static void MoveRight();
    static void MoveNo();

    // These place the controls from a scheme's saved layout, unless they are hidden.
    void SetCtrlButotnsBySetData(bool setScale) { UseCtrlData(CtrlModeIndex, setScale); }
    void UseWholeCtrlData(bool setScale) { UseCtrlData(ControlScheme::OneHand, setScale); }
    void UseScatterCtrlData(bool setScale) { UseCtrlData(ControlScheme::TwoHands, setScale); }
    void UseSlideCtrlData(bool setScale) { UseCtrlData(ControlScheme::Slide, setScale); }

    void HideAllCtrls();
    void CallOutAllCtrls();

    void OnStart() override;
    void OnUpdate() override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    // Too far from the pad to steer.
    static constexpr Vec2 RestPosition{99999, 0};

    void UseCtrlData(int scheme, bool setScale);
    void Move(MoveState pressed);
    void ShowPressed(MoveState pressed);
    Vec2 Centre() const;

    MoveState _direction = MoveState::Ready;
    // In pixels from the pad's centre.
    Vec2 _nowVector2 = RestPosition;
    ControlObjects _controls;
    ObjectRef _slidePad;
    Handle<Image> _pressLightImage;
    std::array<Handle<Image>, 4> _buttonBacks;
};

// The slide scheme's gesture: a drag gives the direction of its overall bearing, which stays after the finger lifts.
class TestSlideCtrl : public PointerHandler {
public:
    // In pixels.
    float SlidingDistance = 3;

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace Tessimar
