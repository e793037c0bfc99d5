#include "drive/autoplay/reference_player.h"

#include <algorithm>
#include <cmath>

#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "drive/autoplay/errands.h"
#include "drive/autoplay/panels.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/heart_system.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {

namespace {

constexpr int DecisionFrames = 6, PanelCheckFrames = 20;
// After so many seconds without progress the player takes more risks, bombs walls, and at last forgoes items.
constexpr float PatienceTime = 10, StuckTime = 25, GiveUpItemsTime = 30;
constexpr float CautionHalfLife = 6;
// The role has reached the next place at which it could turn.
constexpr float NodeReach = CellPitch / 4;
constexpr float HoverReach = 0.015f;

bool IsInMaze() {
    const DataManager& game = Game();
    return Scenes::ActiveName() == "Game" && game.NowRome && game.RoleSpeedSystem && game.HeartSystem &&
           !game.HeartSystem->IsRunOver() && !game.RoleSpeedSystem->MoveCtrl->IsInTomb && Time::Scale() > 0;
}

// The tutorial's first room waits for the choice of controls.
bool AwaitsControls() {
    return !Game().Settings().TutorialPassed && !Game().IsTutorialDispalyCrossCtrl && Game().LevelNum() == 1;
}

// The boss that the room was built for. The last room names none: its rescue is the first of its living cast.
Handle<Monster> BossOf(const Rome& rome) {
    const MonstersBehaviour& monsters = *rome.MonstersBehaviour;
    if (monsters.BossMonster || !rome.IsBossRome || monsters.MonstersAliveList.empty()) return monsters.BossMonster;
    return monsters.MonstersAliveList.front();
}

}  // namespace

void ReferencePlayer::Act() {
    _hands.BeginFrame();
    if (Scenes::IsLoading()) return;
    const bool canPlay = IsInMaze() && !AwaitsControls();
    const bool mayHavePanel = !canPlay || !Game().LastItemManager->CanMove;
    if (mayHavePanel && --_framesToPanelCheck <= 0) {
        _framesToPanelCheck = PanelCheckFrames;
        AnswerPanels(_hands);
    }
    if (!canPlay || Game().IsMovingCamera) return _hands.Hold({});

    const bool hasLeftPlace = glm::distance(Vec2(Game().RoleGameObject->Position()), _place) > NodeReach;
    if (--_framesToDecision <= 0 || (hasLeftPlace && Game().LastItemManager->CanMove)) Decide();
    if (Game().LastItemManager->CanMove) Steer();
}

void ReferencePlayer::Decide() {
    _framesToDecision = DecisionFrames;
    if (_visit.Rome != Game().NowRome) Enter(Game().NowRome);
    const float stalled = IsLockedIn() ? 0 : StalledTime();

    Plan plan;
    SetGoals(plan, stalled < GiveUpItemsTime);
    _visit.Threats.Warn(plan);
    _arsenal.Use(plan, _hands, stalled > StuckTime && !_visit.Rome->IsBossRome);
    if (!_visit.Tactics || Game().LastItemManager->IsForceStopByShootGun()) _hands.Hold(Arsenal::AimGun(plan));

    _place = plan.Place();
    _way = plan.Choose(std::min(1.0f, std::exp2((PatienceTime - stalled) / CautionHalfLife)));
}

void ReferencePlayer::SetGoals(Plan& plan, bool hasTime) {
    WeighItems(plan, hasTime);
    const Handle<Monster> boss = BossOf(*plan.Rome);
    if (!boss || !boss->isAlive)
        _visit.Tactics.reset();
    else if (!_visit.Tactics)
        _visit.Tactics = TacticsAgainst(boss);

    if (_visit.Tactics) {
        _visit.Tactics->Advise(plan, _hands);
        _visit.LastProgress = Time::Now();
    } else {
        if (hasTime) plan.Rome->IsStoreRome ? Shop(plan, _hands) : VisitSideRoom(plan);
        RunErrands(plan);
    }
}

// Coming back to a room is no progress, or a role that flees through a door and returns would never lose patience.
void ReferencePlayer::Enter(const Handle<Tessimar::Rome>& rome) {
    const int level = Game().LevelNum();
    if (std::exchange(_level, level) != level) _seenRooms.clear();
    const bool isReturn = std::ranges::count(_seenRooms, rome) > 0;
    if (!isReturn) _seenRooms.push_back(rome);
    _visit = {.Rome = rome,
              .BallsLeft = isReturn ? rome->GetMap()->BloodBlocksList.size() : 0,
              .LastProgress = isReturn ? _visit.LastProgress : Time::Now()};
}

float ReferencePlayer::StalledTime() {
    const std::size_t balls = _visit.Rome->GetMap()->BloodBlocksList.size();
    if (std::exchange(_visit.BallsLeft, balls) != balls) _visit.LastProgress = Time::Now();
    return float(Time::Now() - _visit.LastProgress);
}

// The role never stops by itself in an open corridor, so to stay somewhere it has to turn back and forth.
void ReferencePlayer::Steer() {
    const MoveCtrl& role = *Game().RoleSpeedSystem->MoveCtrl;
    DirectionNew way = _way;
    if (way == DirectionNew()) {
        const DirectionNew heading = role.NowDirectionNew;
        const float overshoot = glm::dot(Vec2(role.Object->Position()) - _place, heading * 1.0f);
        if (overshoot <= HoverReach) return;
        way = {-heading.X, -heading.Y};
    }
    if (way != role.TargetDirectionNew) _hands.Steer(way);
}

}  // namespace Drive::Autoplay
