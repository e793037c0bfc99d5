/*
 * Walks the role over the grid and enters the cells it reaches. In each frame that allows a step,
 * Step picks a heading from the wanted and the current one, moves toward the edge or centre it
 * points at, and then enters the cell now underneath. Balls are eaten by distance, even in frames
 * when the role may not walk. A separate state machine keeps NowDirection and TargetDirection;
 * Step goes by the DirectionNew pair. GetNowPoint measures the role's position, while NowPoint
 * reports the room's NowOnBlock, which SetNowPoint and EnterCellUnderRole keep up to date.
 */
#include "player/movement/move_ctrl.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/state_machine.h"
#include "engine/process_state.h"
#include "items/last_item_manager.h"
#include "player/movement/role_speed_system.h"
#include "scenes/ui/circle_image.h"
#include "world/cells/grass.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

// Closer than this, two places are the same but for rounding.
constexpr float Hair = 1e-5f;
constexpr Vec2 NoDirection{2, 2};

constexpr std::pair<MoveActionState, Vec2> MovingStates[] = {
    {MoveActionState::Up, MoveCtrl::DirectionUp},
    {MoveActionState::Down, MoveCtrl::DirectionDown},
    {MoveActionState::Left, MoveCtrl::DirectionLeft},
    {MoveActionState::Right, MoveCtrl::DirectionRight},
};

Vec2 GridOrigin() {
    return Vec2(Game().NowRome->RomeGameObject->Position());
}

Vec2 CentreOf(Point cell, Vec2 origin) {
    return origin + Vec2(cell.X, cell.Y) * CellPitch;
}

Point ClampedToGrid(Point cell) {
    const Handle<Map> map = Game().NowRome->GetMap();
    return {std::clamp(cell.Y, 0, map->MaxNumY - 1), std::clamp(cell.X, 0, map->MaxNumX - 1)};
}

void PulseLight() {
    constexpr float Small = 2.7f, Large = 3, Beat = 0.5f;
    const ObjectRef light = GameObject::Require("lightCircle");
    Sequence(light)
        .Append(light->Tweens().Scale(Small, Beat))
        .Append(light->Tweens().Scale(Large, Beat))
        .Loops(Endless);
}

}  // namespace

void MoveCtrl::OnStart() {
    DataManager& game = Game();
    _circleImage = GameObject::Require("ToNextFloorEf")->Get<CircleImage>();
    Animator = Object->Get<Engine::Animator>();
    CreateStateMachine();
    CreateSoundSources();
    game.RoleSpeedSystem = MakeForScene<RoleSpeedSystem>(this);
    game.LastItemManager->RestoreFollowers();
    game.LastItemManager->IsFadeIn = false;
    SetNowPoint(DataManager::RoleBeginPoint);
    game.NowRome->BalanceSpeedByOrthoSize();
    PulseLight();
}

// Only Ready has an update. Once a moving state is entered, a new TargetDirection changes nothing
// until the machine is back in Ready, as after Stop.
void MoveCtrl::CreateStateMachine() {
    Fsm = StateMachine<MoveActionState>::Initialize(this);
    Fsm->On(MoveActionState::Ready).Enter(&MoveCtrl::Ready_Enter).Update(&MoveCtrl::Ready_Update);
    for (const auto& [state, direction] : MovingStates) Fsm->On(state).Enter(&MoveCtrl::Moving_Enter);
    Fsm->ChangeState(MoveActionState::Ready);
}

// Clearing TargetDirection matters: left as it was, the next Ready_Update would go straight back
// to moving.
void MoveCtrl::Ready_Enter() {
    NowDirection = NoDirection;
    TargetDirection = Vec2(0);
}

void MoveCtrl::Ready_Update() {
    for (const auto& [state, direction] : MovingStates)
        if (TargetDirection == direction) return Fsm->ChangeState(state);
}

void MoveCtrl::Moving_Enter() {
    NowDirection = TargetDirection;
}

void MoveCtrl::CreateSoundSources() {
    const auto addSource = [this](const char* sound) {
        const auto source = Object->Add<AudioSource>();
        source->Clip = AudioManager::GetInstance().GetSoundClip(sound);
        return source;
    };
    aFxMove = addSource("sfx_movement_footsteps5");
    aFxGetSth = Object->Add<AudioSource>();
    aFxHurt = addSource("sfx_hurt");
    afxMoney = addSource("sfx_add_diamond");
}

Point MoveCtrl::NowPoint() const {
    const Handle<Rome> rome = Game().NowRome;
    return rome ? rome->NowOnBlock->GetPoint() : Point();
}

void MoveCtrl::SetNowPoint(Point point) {
    const Handle<Rome> rome = Game().NowRome;
    const Point inside = ClampedToGrid(point);
    rome->NowOnBlock = rome->BlockAt(inside);
    if (inside != point) Object->SetPosition({CentreOf(inside, GridOrigin()), Object->Position().z});
}

// Half a cell is added so that the cast, which cuts toward zero, gives the nearest cell: 1.4 cells
// from the origin becomes 1.9 and gives 1, while 1.6 becomes 2.1 and gives 2. Below the origin the
// cut goes the other way, and -1.4 gives 0.
Point MoveCtrl::GetNowPoint() const {
    if (!Game().NowRome) return PNull;
    const Vec2 cells = (Vec2(Object->Position()) - GridOrigin() + perDistance / 2) / perDistance;
    return {static_cast<int>(cells.y), static_cast<int>(cells.x)};
}

void MoveCtrl::Stop() {
    if (Game().NowRome) SetNowPoint(GetNowPoint());
    Fsm->ChangeState(MoveActionState::Ready);
}

// Without a heading the role does not halt on the spot: Step walks it on to the centre of its
// cell.
void MoveCtrl::StopToNowPoint() {
    TargetDirectionNew = NowDirectionNew = DirectionStaticNew;
}

Handle<TrailRenderer> MoveCtrl::GeTrailRenderer() {
    return Object->RequireChild("trail")->Get<TrailRenderer>();
}

bool MoveCtrl::CanStep() const {
    const DataManager& game = Game();
    return game.NowRome && !game.NowRome->IsCurtainShut && !game.IsUiCenter && game.LastItemManager->CanMove &&
           !IsInTomb;
}

void MoveCtrl::OnUpdate() {
    if (Game().NowRome) CheckBloodDistance();
    if (CanStep()) Step();
}

void MoveCtrl::CheckBloodDistance() {
    const std::vector<Handle<Block>>& balls = Game().NowRome->GetMap()->BloodBlocksList;
    const Vec2 position(Object->Position()), origin = GridOrigin();
    const Point under = GetNowPoint();
    std::vector<Handle<Block>> inReach;
    for (const Handle<Block>& ball : balls) {
        const Point cell = ball->GetPoint();
        // A cheap test on cells comes first, then the true distance. The eating waits for a second
        // loop because Enter can change the very list this one walks through.
        if (std::abs(cell.Y - under.Y) + std::abs(cell.X - under.X) > 2) continue;
        if (glm::distance(position, CentreOf(cell, origin)) <= EatBallDistance) inReach.push_back(ball);
    }
    // Eating one ball can take a lone neighbour along with it.
    for (const Handle<Block>& ball : inReach)
        if (std::ranges::find(balls, ball) != balls.end()) ball->Enter();
}

void MoveCtrl::Step() {
    const Vec2 position(Object->Position());
    const Point cell = ClampedToGrid(GetNowPoint());
    const Vec2 centre = CentreOf(cell, GridOrigin());
    const DirectionNew heading = ChooseHeading(cell, centre);
    const Vec2 target = centre + heading * (IsLongTarget ? perDistance : perDistance / 2);

    // Rounding can leave the role on the very edge it aims at, yet still in its cell. It must walk on from there.
    const bool isOnEdge = heading != DirectionStaticNew && glm::dot(target - position, heading * 1.0f) < Hair;
    const Vec2 way = isOnEdge ? heading * 1.0f : Normalized(target - position);
    const Vec2 step = way * (Speed * MoveRate1 * Time::Delta());
    const float length = glm::length(step), offCentre = glm::distance(position, centre);
    if (length > 0) Game().NowRome->NoteRoleMoved();

    // The role lands on a centre, but keeps its stride across the edge between two cells.
    const bool lands = glm::distance(position, target) <= length && (length > offCentre || offCentre < perDistance / 4);
    // In cells: at 0.48 from the centre with a step of 0.05, the edge at 0.5 is within reach, but
    // the role goes on to 0.53, into the next cell. Heading for the centre from 0.03 away, it
    // lands exactly.
    Object->SetPosition({lands ? target : position + step, Object->Position().z});
    EnterCellUnderRole();
}

// A turn asked for too early waits in TargetDirectionNew until it is allowed. Being blocked does
// not clear NowDirectionNew, so the role can set off again by itself once the way opens.
DirectionNew MoveCtrl::ChooseHeading(Point cell, Vec2 centre) {
    if (IsAllowed(TargetDirectionNew, cell, centre)) return NowDirectionNew = TargetDirectionNew;
    return IsAllowed(NowDirectionNew, cell, centre) ? NowDirectionNew : DirectionStaticNew;
}

bool MoveCtrl::IsAllowed(DirectionNew heading, Point cell, Vec2 centre) {
    const float offCentre = glm::distance(Vec2(Object->Position()), centre);
    // The product is 1 for straight on, -1 for back, and 0 for a turn or a stop. With WindowScale
    // at 0.5, a turn is allowed within a quarter of a cell from the centre. Off the centre,
    // turning back needs no look at the next cell, since the role first goes back through its own.
    const int alignment = heading * NowDirectionNew;
    if (alignment == 0 && offCentre > WindowScale * perDistance / 2) return false;
    if (alignment < 0 && offCentre > Hair) return true;
    return IsPassable(cell + Point(heading.Y, heading.X));
}

bool MoveCtrl::IsPassable(Point cell) {
    const DataManager& game = Game();
    // Asking about a cell off the grid has effects: it marks the role as pushing outward, which
    // lets EnterCellUnderRole enter the same cell again.
    if (!game.NowRome->GetMap()->Contains(cell)) {
        game.RoleSpeedSystem->IsSentByWallPortal = false;
        ReEnterSiwtch = true;
        return false;
    }
    const Handle<Block> block = game.NowRome->BlockAt(cell);
    return block->IsEnterable() || block->BlockInfo == GrassBlock::GrassBlockInfo || game.LastItemManager->isFlying;
}

// While the role pushes off the grid, the cell under it is checked again every frame, but only a door or a wall portal
// acts again on it: anything else would repeat its effect, or its refusal, as long as the role stays.
void MoveCtrl::EnterCellUnderRole() {
    const Point cell = ClampedToGrid(GetNowPoint());
    const bool isSameCell = cell == _lastPoint;
    if (isSameCell && !ReEnterSiwtch) return;
    const Handle<Rome> rome = Game().NowRome;
    const Handle<Block> block = rome->BlockAt(cell);
    if (isSameCell && !block->IsRepeatEnterBlock) return;
    // Recorded before Enter, so that whatever the cell does already finds the role in it. The test
    // above goes by _lastPoint; changing the public lastPoint does not make a cell enter again.
    lastPoint = _lastPoint = cell;
    rome->NowOnBlock = block;
    if (!block->IsWallProtalBlock) Game().RoleSpeedSystem->IsSentByWallPortal = false;
    block->Enter();
}

namespace {

const Engine::ProcessState::Restores restores(MoveCtrl::State);

}  // namespace

}  // namespace Tessimar
