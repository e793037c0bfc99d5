/*
 * Turns touches, drags and key calls into one direction for the role. Presses and drags on the pad
 * only store an offset from its centre; OnUpdate works out the bearing of that offset, and
 * SetDirection acts on it when it differs from the last one. KeyMove stores an offset too, but
 * sets the direction at once. The same class places the live controls from the saved layouts, and
 * hides them by shrinking them.
 */
#include "player/controls/cross_ctrl.h"

#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "items/last_item_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "scenes/run/gate.h"
#include "scenes/ui/event_components.h"

namespace Tessimar {

namespace {

// In pixels from the pad's centre.
constexpr float SteeringReach = 300;
constexpr float CallOutTime = 0.3f;

struct Steer {
    MoveState Code;
    DirectionNew Heading;
    const char *Button, *PadLight;
};

constexpr Steer Steers[] = {
    {MoveState::Up, MoveCtrl::DirectionUpNew, "UpButton", "OneHandUpBack"},
    {MoveState::Down, MoveCtrl::DirectionDownNew, "DownButton", "OneHandDownBack"},
    {MoveState::Left, MoveCtrl::DirectionLeftNew, "LeftButton", "OneHandLeftBack"},
    {MoveState::Right, MoveCtrl::DirectionRightNew, "RightButton", "OneHandRightBack"},
};

// Ready has no entry, so it gives null, which callers take as "no button pressed".
const Steer* FindSteer(MoveState code) {
    for (const Steer& steer : Steers)
        if (steer.Code == code) return &steer;
    return nullptr;
}

// The diagonals on the right belong to up and down, those on the left to left, and the very centre to right.
MoveState Bearing(Vec2 offset) {
    if (glm::length(offset) >= SteeringReach) return MoveState::Ready;
    const float height = std::abs(offset.y);
    // The centre needs its own test: a zero offset would otherwise reach the next line, where 0 >=
    // 0 gives left.
    if (offset.x > height || offset == Vec2(0)) return MoveState::Right;
    if (-offset.x >= height) return MoveState::Left;
    return offset.y >= 0 ? MoveState::Up : MoveState::Down;
}

void SteerScenePad(MoveState direction) {
    if (Game().NowRome && Game().CrossCtrl) Game().CrossCtrl->KeyMove(direction);
}

}  // namespace

void CrossCtrl::OnStart() {
    Game().CrossCtrl = this;
    MoveCtrl::State = MoveState::Ready;
    _slidePad = GameObject::Require("SlideCtrl");
    _pressLightImage = GameObject::Require("PressLight")->Get<Image>();
    for (int i = 0; i < ControlCount; ++i) _controls[i] = GameObject::Require(ControlKinds[i].Name);

    for (std::size_t i = 0; i < std::size(Steers); ++i) {
        const ObjectRef button = GameObject::Require(Steers[i].Button);
        // The back is found by name: "UpButton" must have a child called "UpButtonBack".
        _buttonBacks[i] = button->RequireChild(button->Name() + "Back")->Get<Image>();
        const auto events = button->Get<ClickEventComponent>();
        events->RegisterDownAction([this, i] { KeyMove(Steers[i].Code); });
        events->RegisterUpAction([this] { KeyMoveNo(); });
    }
    // The scheme is set before the controls are placed, because placing them reads CtrlModeIndex.
    CtrlModeIndex = SavedControlScheme();
    SetCtrlButotnsBySetData(true);
}

void CrossCtrl::OnUpdate() {
    // A moving camera drops the held input for good, not just for its duration: steering resumes
    // with the next press, drag or key call.
    if (Game().IsMovingCamera) _nowVector2 = RestPosition;
    SetDirection(Bearing(_nowVector2));
}

void CrossCtrl::SetDirection(MoveState direction) {
    // Since only a change passes, isMess is read when the direction changes, and a direction held
    // on keeps the sign it began with.
    if (direction == _direction) return;
    _direction = direction;
    Move(direction);
    MoveCtrl::State = direction;
}

// Letting go changes only the look: the role keeps its course.
void CrossCtrl::Move(MoveState pressed) {
    ShowPressed(pressed);
    const Steer* steer = FindSteer(pressed);
    if (!steer || !Game().RoleSpeedSystem) return;
    // The sign turns the role's heading around, while the lights above still show the button that
    // was really pressed.
    const int sign = Game().LastItemManager->isMess ? -1 : 1;
    const Handle<MoveCtrl> role = Game().RoleSpeedSystem->MoveCtrl;
    role->TargetDirectionNew = {steer->Heading.X * sign, steer->Heading.Y * sign};
    role->TargetDirection = role->TargetDirectionNew * 1.0f;
}

void CrossCtrl::ShowPressed(MoveState pressed) {
    const Steer* steer = FindSteer(pressed);
    _pressLightImage->Sprite = steer ? steer->PadLight : "empty";
    for (std::size_t i = 0; i < std::size(Steers); ++i)
        _buttonBacks[i]->Sprite = Steers[i].Code == pressed ? "TwoHandBack" : "empty";
}

void CrossCtrl::KeyMove(MoveState direction) {
    const Steer* steer = FindSteer(direction);
    // The offset has to agree with the direction, because the next OnUpdate works the direction
    // out from it again. For Ready, the rest position lies far beyond SteeringReach and so gives
    // Ready back.
    _nowVector2 = steer ? steer->Heading * 1.0f : RestPosition;
    SetDirection(direction);
}

void CrossCtrl::MoveUp() {
    SteerScenePad(MoveState::Up);
}

void CrossCtrl::MoveDown() {
    SteerScenePad(MoveState::Down);
}

void CrossCtrl::MoveLeft() {
    SteerScenePad(MoveState::Left);
}

void CrossCtrl::MoveRight() {
    SteerScenePad(MoveState::Right);
}

void CrossCtrl::MoveNo() {
    SteerScenePad(MoveState::Ready);
}

void CrossCtrl::UseCtrlData(int scheme, bool setScale) {
    if (IsHidenCtrls) return;
    PlaceControls(_controls, scheme, setScale);
    if (setScale && Game().Gate) Game().Gate->RefitTutorialControls();
    _slidePad->SetActive(scheme == ControlScheme::Slide);
}

void CrossCtrl::HideAllCtrls() {
    IsHidenCtrls = true;
    for (const ObjectRef& control : _controls) control->Tweens().Scale(0, CallOutTime);
}

void CrossCtrl::CallOutAllCtrls() {
    // The flag is cleared first, or the call below would return without placing anything. That
    // call leaves the scale alone, so that the tweens can grow each control to its saved size.
    IsHidenCtrls = false;
    SetCtrlButotnsBySetData(false);
    const std::vector<CtrlData>& layout = SavedControlLayout(CtrlModeIndex);
    for (int i = 0; i < ControlCount; ++i)
        _controls[i]->Tweens().Scale({layout[i].Scale, layout[i].Scale, 1}, CallOutTime);
}

Vec2 CrossCtrl::Centre() const {
    // Worked out afresh for each event, in the screen coordinates that pointer events use, so it
    // stays right after a layout moves the pad.
    return InterfaceToScreen(Vec2(Object->Position()));
}

void CrossCtrl::OnPointerDown(const PointerEvent& event) {
    _nowVector2 = event.Position - Centre();
}

void CrossCtrl::OnDrag(const PointerEvent& event) {
    _nowVector2 = event.Position - Centre();
}

void CrossCtrl::OnPointerUp(const PointerEvent&) {
    // The direction itself changes at the next OnUpdate, whereas the end of a drag changes it at
    // once.
    _nowVector2 = RestPosition;
}

void CrossCtrl::OnEndDrag(const PointerEvent&) {
    KeyMoveNo();
}

void TestSlideCtrl::OnDrag(const PointerEvent& event) {
    // Measured from where the finger went down, not from its last place: after 200 pixels to the
    // right, 50 more upwards still mean right. A slide of (4, -2) is about 4.5 pixels long, passes
    // the threshold and gives right; an exact diagonal counts as sideways.
    const Vec2 slide = event.Position - event.PressPosition;
    if (glm::length(slide) < SlidingDistance) return;
    if (std::abs(slide.x) >= std::abs(slide.y))
        slide.x >= 0 ? CrossCtrl::MoveRight() : CrossCtrl::MoveLeft();
    else
        slide.y >= 0 ? CrossCtrl::MoveUp() : CrossCtrl::MoveDown();
}

}  // namespace Tessimar
