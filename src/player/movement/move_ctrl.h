// The component on the role: it slides the role through the room's grid, enters the cells it crosses, and answers
// what touches it with hurt, frost, confusion, poison or the way to the next level.
#pragma once

#include "core/prelude.h"
#include "player/movement/direction.h"
#include "world/grid/point.h"

namespace Tessimar {

class CircleImage;
template <class State>
class StateMachine;

class MoveCtrl : public Component {
public:
    static constexpr float perDistance = CellPitch;
    // The role's body, and how far from a ball's centre it eats the ball.
    static constexpr float RoleRadius = 0.11f, EatBallDistance = 0.28f;
    static constexpr float DelayToNextFloorTime = 1.5f;
    static constexpr Vec2 DirectionUp{0, 1}, DirectionDown{0, -1}, DirectionLeft{-1, 0}, DirectionRight{1, 0};
    static constexpr DirectionNew DirectionStaticNew{0, 0}, DirectionUpNew{0, 1}, DirectionDownNew{0, -1};
    static constexpr DirectionNew DirectionRightNew{1, 0}, DirectionLeftNew{-1, 0};
    // No cell at all, and no cell entered yet.
    static constexpr Point PNull{-2, -2}, p99{-99, -99};

    static inline Handle<StateMachine<MoveActionState>> Fsm;
    static inline MoveState State = MoveState::Ready;

    // The heading the role has, and the one the player asked for; the turn is made when the grid allows it.
    DirectionNew NowDirectionNew, TargetDirectionNew;
    // The state machine's direction, and the last direction given since the role was stopped. Doors read the latter.
    Vec2 NowDirection{0}, TargetDirection{0};
    float Speed = 0, MoveRate1 = 1;
    // How much of half a cell around its centre allows a turn.
    float WindowScale = 0.5f;
    bool IsLongTarget = false;
    bool IsInTomb = false;
    // Set while the role pushes off the grid: its cell is then entered every frame, so that a door lets it through.
    bool ReEnterSiwtch = false;
    bool isOpenDamageForFlowerPart = true;
    Point lastPoint = p99;

    Handle<AudioSource> aFxMove, aFxGetSth, aFxHurt, afxMoney;
    Handle<Engine::Animator> Animator;

    // The room's current cell. Setting a point outside the grid also moves the role, onto the nearest cell.
    Point NowPoint() const;
    void SetNowPoint(Point point);
    // The cell under the role, or PNull without a room.
    Point GetNowPoint() const;

    // Whether the role walks this frame: no shut curtain, covering panel, binding item or boss, nor the tomb holds it.
    bool CanStep() const;

    void Stop();
    void StopToNowPoint();
    Handle<TrailRenderer> GeTrailRenderer();

    void BeginToNextFloor();
    void CancelToNextFloor();
    void Frozen(float frozenLastTime);
    void CancelFrozen();
    void Mess(float messLastTime);
    void Poison(float poisonLastTime);
    void FireBall();

    // A picture that rides over the role until its caller removes it.
    ObjectRef AddStateMark(Sprite picture);

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(ObjectRef other) override;
    void OnTriggerStay(ObjectRef other) override;
    void OnTriggerExit(ObjectRef other) override;
    void OnCollisionEnter(ObjectRef other) override;

private:
    void CreateStateMachine();
    void CreateSoundSources();
    void Ready_Enter();
    void Ready_Update();
    void Moving_Enter();

    void CheckBloodDistance();
    void Step();
    void EnterCellUnderRole();
    // No heading means: toward the cell's centre.
    DirectionNew ChooseHeading(Point cell, Vec2 centre);
    bool IsAllowed(DirectionNew heading, Point cell, Vec2 centre);
    bool IsPassable(Point cell);

    void TouchFlower();
    void TouchMonster(ObjectRef monster);
    void PlayFrozenAnimation();

    Point _lastPoint = p99;
    int frozenLastNum = 0, messLastNum = 0;
    ObjectRef _frozenTimer;
    Handle<CircleImage> _circleImage;
    Tween _toNextFloorTweener;
};

}  // namespace Tessimar
