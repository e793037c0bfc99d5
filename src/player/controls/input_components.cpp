/*
 * Turns the home carousel while a button is held, records a pressed direction in MoveCtrl::State,
 * and builds key labels. It also takes objects off the attention stack, where only the top one
 * counts.
 */
#include "player/controls/input_components.h"

#include "core/data_manager.h"
#include "player/movement/move_ctrl.h"
#include "scenes/home/home_gate.h"
#include "scenes/home/oval_ui.h"

namespace Tessimar {

void MoveRoleButtonCtrl::OnUpdate() {
    if (!_isDown) return;
    const Handle<OvalUi> carousel = Game().HomeGate->OvalUi;
    IsLeft ? carousel->LeftMoveElements() : carousel->RightMoveElements();
}

void MoveButtonCtrl::OnPointerDown(const PointerEvent&) {
    static constexpr MoveState States[] = {MoveState::Up, MoveState::Down, MoveState::Left, MoveState::Right};
    // The table's order must match the numbering of Direction; a number outside 0 to 3 leaves the
    // state as it was.
    if (Direction >= 0 && Direction < std::ssize(States)) MoveCtrl::State = States[Direction];
}

void MoveButtonCtrl::OnPointerUp(const PointerEvent&) {
    MoveCtrl::State = MoveState::Ready;
}

void MoveButtonCtrl::OnDrag(const PointerEvent& event) {
    Log::Info("({}, {})", event.Position.x, event.Position.y);
}

ObjectRef InputManager::AddKeyTip(ObjectRef parent, const std::string& text, bool center, bool reverse) const {
    // The empty result tells the caller that no label was made; the other overload tests for it
    // before placing the label.
    if (!parent) {
        Log::Warning("AddKeyTip parent null");
        return {};
    }
    const ObjectRef tip = Instantiate(KeyTipTemplate, parent);
    if (center) tip->Rect()->SetPlacement({.Size = tip->Rect()->Size()});
    if (reverse) tip->SetLocalScale({-1, 1, 1});
    tip->RequireChild("Text")->Get<Text>()->SetContent(text);
    return tip;
}

ObjectRef InputManager::AddKeyTip(ObjectRef parent, const std::string& text, Vec2 pivot, Vec2 anchorMin, Vec2 anchorMax,
                                  Vec2 position) const {
    const ObjectRef tip = AddKeyTip(parent, text, false, false);
    // The template's own size is kept, and the two anchors become a minimum and an extent.
    if (tip) tip->Rect()->SetPlacement({position, tip->Rect()->Size(), anchorMin, pivot, anchorMax - anchorMin});
    return tip;
}

void InputManager::RemoveForce(ObjectRef object) {
    // After adding A and then B, removing A changes nothing, as B is on top.
    if (IsForceObject(object)) forceObjects.pop_back();
}

}  // namespace Tessimar
