// The walk of an ordinary monster: frame by frame along its road, and where the next road leads.
#include <cmath>

#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster_ctrl.h"
#include "player/movement/move_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

Handle<MoveCtrl> RoleMovement() {
    return Game().RoleGameObject->Get<MoveCtrl>();
}

bool IsOpen(const Map& map, Point cell) {
    return map.Contains(cell) && map.Blocks[cell]->IsEnterable();
}

}  // namespace

// One frame of walking. The stun time runs down first, and the re-aim timer stands still
// meanwhile. A monster without a road waits until that timer reaches _freshTargetMaxTime, plans a
// road and takes its first step on the next frame.
void monsterCtrl::Walk() {
    Monster& monster = *thisMonster;
    if (!monster.Active || !monster.isAlive || monster.IsBossMonster || !monster.IsInCurrentRome()) return;
    if (monster.StunTimeLeft > 0) {
        monster.StunTimeLeft -= Time::Delta();
        return;
    }
    _freshTargetTimer += Time::Delta();
    if (monster.RoadList.empty()) {
        if (_freshTargetTimer < _freshTargetMaxTime) return;
        FreshToRealemptyRoadList();
        _freshTargetTimer = 0;
        return;
    }

    // A spider net lengthens PerBlockTime. It does not hold back a charge.
    const bool isNormal = monster.Fsm->State() == MonsterState::Normal;
    // The ratio is below 1 while PerBlockTime is lengthened: with a RealBlockTime of 0.5 and a
    // PerBlockTime of 1, a monster in the Normal state covers half its usual stride. In other
    // states Speed counts in full.
    const float stride = monster.Speed * (isNormal ? monster.RealBlockTime / monster.PerBlockTime : 1) * Time::Delta();
    const Vec3 here = Object->Position();
    const Vec3 there(Vec2(ThisRome->GetBlockPositionByPoint(monster.RoadList.front()->GetPoint())), here.z);
    Face(there - here);
    if (glm::distance(here, there) > stride) return Object->SetPosition(MoveTowards(here, there, stride));
    // The monster lands exactly on the cell and gives up the rest of the stride, so it can't cut a
    // corner or skip Arrive at high speed.
    Object->SetPosition(there);
    Arrive();
}

// Snaps the way to the longer axis: (0.3, -0.1) becomes (1, 0). Equal reaches, and so also a zero
// way, keep the old heading.
void monsterCtrl::Face(Vec2 way) {
    const Vec2 reach = glm::abs(way);
    if (reach.x == reach.y) return;
    const Vec2 heading = reach.x > reach.y ? Vec2(glm::sign(way.x), 0) : Vec2(0, glm::sign(way.y));
    Monster& monster = *thisMonster;
    monster.MoveDirection = heading;
    if (monster.Name == EyeMonsterName) {
        Object->SetRotation(Degrees(std::atan2(heading.y, heading.x)));
        PlaceEyeShadow();
    } else if (monster.IsFlip && heading.x != 0) {
        monster.SpriteRenderer->FlipX = heading.x < 0;
    }
}

// DisplayViaPointSecond needs LastBlock and the road as they were before this step, so it comes
// before both change. NowX and NowY must be up to date before a new road is planned, because
// PlanRoad starts from NowPoint.
void monsterCtrl::Arrive() {
    Monster& monster = *thisMonster;
    monster.DisplayViaPointSecond();
    --monster.loneRoadNum;
    monster.LastBlock = monster.RoadList.front();
    monster.RoadList.erase(monster.RoadList.begin());
    monster.NowX = monster.LastBlock->IndexX;
    monster.NowY = monster.LastBlock->IndexY;
    if (monster.IOnMoveDo) monster.IOnMoveDo->OnRepeatMoveDo();

    const bool isNormal = monster.Fsm->State() == MonsterState::Normal;
    if (isNormal && monster.TurnRoad) {
        monster.TurnRoad = false;
        FreshToPointRoadList(monster.TurnPoint.X, monster.TurnPoint.Y);
        _freshTargetTimer = 0;
    } else if (_freshTargetMaxTime > 0 && _freshTargetTimer >= _freshTargetMaxTime) {
        if (isNormal) Reaim();
        // The timer restarts even when no new road was planned, so the next chance to re-aim comes
        // a full interval later.
        _freshTargetTimer = 0;
    }
}

// Only hunters change their minds on the way; a wanderer walks its road to the end.
void monsterCtrl::Reaim() {
    const MonsterMoveType type = thisMonster->MonsterConfigData->MONSTERMOVETYPE;
    if (type != MonsterMoveType::Follow && type != MonsterMoveType::Front) return;
    Point target = type == MonsterMoveType::Front ? CellAheadOfRole() : RoleMovement()->GetNowPoint();
    if (!ThisMap->Contains(target)) target = RandomEnterableCell();
    thisMonster->TargetPoint = target;
    FreshToPointRoadList(target.X, target.Y);
}

void monsterCtrl::FreshToRealemptyRoadList() {
    Monster& monster = *thisMonster;
    // Without a config row the monster keeps the TargetPoint it already has.
    if (monster.MonsterConfigData) monster.TargetPoint = ChooseTarget();
    FreshToPointRoadList(monster.TargetPoint.X, monster.TargetPoint.Y);
}

void monsterCtrl::FreshToPointRoadList(int x, int y) {
    // A Point is built row first, so column 3, row 5 becomes {5, 3}. A dead monster gets no road,
    // which is why a revival sets isAlive before it calls in here.
    if (thisMonster->isAlive) thisMonster->PlanRoad({y, x});
}

// Puts the monster on the cell at once, keeping its depth. The position on the grid is set before
// the new road is planned from it; PlanRoad also takes back the arrows of the old road.
void monsterCtrl::ChangeMonsterPoint(Handle<Block> block) {
    thisMonster->RoadList.clear();
    thisMonster->loneRoadNum = 0;
    thisMonster->NowX = block->IndexX;
    thisMonster->NowY = block->IndexY;
    Object->SetPosition(Vec3(Vec2(ThisRome->GetBlockPositionByPoint(block->GetPoint())), Object->Position().z));
    FreshToRealemptyRoadList();
}

Point monsterCtrl::ChooseTarget() const {
    const MonsterMoveType type = thisMonster->MonsterConfigData->MONSTERMOVETYPE;
    if (type == MonsterMoveType::Static) return thisMonster->NowPoint();
    if (type == MonsterMoveType::Random || !thisMonster->IsInCurrentRome()) return RandomEnterableCell();

    // A role that is over a wall cannot be reached.
    const Point role = RoleMovement()->GetNowPoint();
    if (!IsOpen(*ThisMap, role)) return RandomEnterableCell();
    return type == MonsterMoveType::Front ? CellAheadOfRole() : role;
}

// The far end of the open run that the role is heading down.
Point monsterCtrl::CellAheadOfRole() const {
    const Handle<MoveCtrl> role = RoleMovement();
    // Point holds the row first, so y and x change places. A role at {4, 2} heading (1, 0) gives
    // the step {0, 1}; if {4, 3} and {4, 4} are open and {4, 5} is not, the result is {4, 4}. A
    // role without a direction gives a zero step, on which the loop would never end without its
    // first test.
    const Point step(static_cast<int>(role->TargetDirection.y), static_cast<int>(role->TargetDirection.x));
    Point cell = role->GetNowPoint();
    while (step != Point() && IsOpen(*ThisMap, cell + step)) cell = cell + step;
    return cell;
}

Point monsterCtrl::RandomEnterableCell() const {
    const Handle<Block> block = MyTools::GetOneRandomElement(ThisMap->EnterableBlockList);
    // With nothing to pick from, the monster's own cell is the target.
    return block ? block->GetPoint() : thisMonster->NowPoint();
}

}  // namespace Tessimar
