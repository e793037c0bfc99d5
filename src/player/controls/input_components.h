// Small input components that do not steer the role.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace Tessimar {

// Turns the home scene's role carousel for as long as it is held.
class MoveRoleButtonCtrl : public PointerHandler {
public:
    explicit MoveRoleButtonCtrl(bool isLeft = false) : IsLeft(isLeft) {}

    bool IsLeft;

    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { _isDown = true; }
    void OnPointerUp(const PointerEvent&) override { _isDown = false; }
    void OnPointerExit(const PointerEvent&) override { _isDown = false; }

private:
    bool _isDown = false;
};

// Marks a direction as pressed (MoveCtrl::State) without moving the role.
class MoveButtonCtrl : public PointerHandler {
public:
    // 0 up, 1 down, 2 left, 3 right.
    int Direction = 0;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};

// Gamepad buttons, the labels that name them, and a stack of the objects that have the pad's attention.
class InputManager : public Singleton<InputManager> {
public:
    enum class Vibration { born, hurt, dead, shot, loading };

    std::string KeyTipTemplate = "Ui/KeyTip";

    bool IsPassMenuKey() const { return Input::WasPressed(Key::Tab); }
    bool IsPassSubmitKey() const { return Input::WasPressed(Key::Enter); }
    bool IsPassCancelKey() const { return Input::WasBackPressed(); }

    ObjectRef AddKeyTip(ObjectRef parent, const std::string& text, bool center, bool reverse) const;
    ObjectRef AddKeyTip(ObjectRef parent, const std::string& text, Vec2 pivot, Vec2 anchorMin, Vec2 anchorMax,
                        Vec2 position) const;

    void AddForce(ObjectRef object) { forceObjects.push_back(object); }
    void RemoveForce(ObjectRef object);
    bool IsForceObject(ObjectRef object) const { return !forceObjects.empty() && forceObjects.back() == object; }

    // The pads we support need no polling, do not rumble and keep no listeners.
    bool UpdatePadState() const { return true; }
    void CallVibration(Vibration, bool /*stop*/) const {}
    void RemoveAllButtonListener() const {}
    void RemoveAllListener() const {}

private:
    std::vector<ObjectRef> forceObjects;
};

// Markers that a scene may carry; they have no behaviour.
class MyJoyStickCtrl : public Component {};
class MyJoyStickThumbCtrl : public Component {};
class PlayerCtrl : public Component {};

}  // namespace Tessimar
