#include "drive/autoplay/tactics/arena.h"

#include "items/components/bounce_ball.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {
namespace {

// In cells of detour: stepping on a monster's egg hatches it.
constexpr float MonsterEggDetour = 6;

// A dart fired from nearer than this comes too soon to be dodged.
constexpr float PointBlank = 1.5f * CellPitch;

void GoForBossCells(Plan& plan) {
    for (const Handle<Block>& block : plan.Rome->GetMap()->Blocks) {
        if (block->Code() == CellCode::BossCell) plan.Goal(block->GetPoint());
        if (block->Object->Name() == "Block/monsterEggBlock" && block->Object->IsActive())
            plan.Avoid(block->GetPoint(), MonsterEggDetour);
    }
}

// A boss may turn any way at the end of its road.
void KeepClearOf(Plan& plan, const Monster& boss) {
    plan.Prowler(boss.GameObject->Position(), CellPitch / boss.PerBlockTime);
}

}  // namespace

void SnakeTactics::Advise(Plan& plan, Hands&) {
    GoForBossCells(plan);
    KeepClearOf(plan, *_snake);
}

void ThornTactics::Advise(Plan& plan, Hands&) {
    GoForBossCells(plan);
    KeepClearOf(plan, *_thorn);
    plan.Danger(_thorn->GameObject->Position(), PointBlank, 0, 1, Plan::Annoying);
}

void FrogTactics::Advise(Plan& plan, Hands&) {
    for (const ObjectRef& ball : _frog->BounceBallGameObjectList)
        if (ball->Get<bounceBallCtrl>()->isStatic) plan.Goal(plan.CellAt(ball->Position()));

    // The next ball will lie where this journey ends. The fight begins with the role's first step.
    if (!plan.HasGoal()) plan.Goal(plan.Rome->HaveStartMove ? _frog->TargetPoint : plan.RoleCell() + Steps::Down);
    KeepClearOf(plan, *_frog);
}

}  // namespace Drive::Autoplay
