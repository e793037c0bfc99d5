/*
 * Walks a monster cell by cell along RoadList. MoveToTarget chooses a target, WalkTo plans the
 * road and Move slides to its first cell. Each finished slide calls RepeatMove, which records the
 * new cell and then takes up a detour, goes on to the next cell, or ends the journey.
 */
#include "monsters/core/step_walker.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "world/rooms/rome.h"

namespace Tessimar {

StepWalker::StepWalker(std::string id, const MonsterSite& site, float perBlockTime)
    : Monster(std::move(id), site, perBlockTime) {
    IsRandom = true;
}

void StepWalker::MoveToTarget() {
    if (!isAlive || !IsAutoMoveToTarget) return;
    OnSetOff();
    TargetPoint = ChooseTarget();
    WalkTo(TargetPoint);
}

void StepWalker::WalkTo(Point target) {
    if (PlanRoad(target))
        Move(GameObject, RoadList.front(), StepTime());
    else
        OnNoWay();
}

void StepWalker::Move(ObjectRef, Handle<Block> targetBlock, float perBlockTime) {
    if (targetBlock) SlideTo(targetBlock, perBlockTime).OnComplete([this] { RepeatMove(); });
}

Tween StepWalker::SlideTo(Handle<Block> targetBlock, float seconds) {
    const Vec3 here = GameObject->Position();
    const Vec2 there = Rome->GetBlockPositionByPoint(targetBlock->GetPoint());
    Face(there - Vec2(here));
    TartgetBlock = targetBlock;
    return GameObject->Tweens().Move(Vec3(there, here.z), seconds).Ease(Ease::Linear);
}

// The front of RoadList is the cell just reached, and it stays there until the next step, when it
// becomes LastBlock.
void StepWalker::RepeatMove() {
    NowX = RoadList.front()->IndexX;
    NowY = RoadList.front()->IndexY;
    OnArrive();
    DisplayViaPointSecond();
    --loneRoadNum;
    // Checked after OnArrive, since an override may end the monster's life there; no further step
    // then starts.
    if (!isAlive) return;

    if (TurnRoad && Game().NowRome) {
        TurnRoad = false;
        OnDetour();
        WalkTo(TurnPoint);
    } else if (RoadList.size() > 1) {
        LastBlock = RoadList.front();
        RoadList.erase(RoadList.begin());
        Move(GameObject, RoadList.front(), StepTime());
    } else {
        OnRoadEnd();
    }
}

void StepWalker::OnSetOff() {
    SpriteRenderer->Tint = Colors::White;
}

Point StepWalker::ChooseTarget() {
    if (!IsRandom) return Rome->NowOnBlock->GetPoint();
    return Map->allBallList.size() >= 2 ? MyTools::GetOneRandomElement(Map->allBallList) : Map->RandomFreeCell();
}

void StepWalker::Face(Vec2 way) {
    if (IsFlip && glm::abs(way.x) > FacingThreshold) SpriteRenderer->FlipX = way.x < 0;
}

void StepWalker::OnRoadEnd() {
    MoveToTarget();
}

// Waiting also keeps a blocked walker from calling MoveToTarget and OnNoWay in an endless
// recursion.
void StepWalker::OnNoWay() {
    GameObject->After(WaitTime, [this] { MoveToTarget(); });
}

}  // namespace Tessimar
