#include "drive/autoplay/tactics/flower.h"

#include "world/rooms/rome.h"

namespace Drive::Autoplay {
namespace {

// How far ahead the sweep of a root is foreseen, in steps of this much.
constexpr float LookAhead = 1.4f, AheadStep = 0.1f;
constexpr float LongestLookGap = 0.5f;

// A root is thin; the plan adds the role's own size.
constexpr float RootRadius = 0.03f;
constexpr int PointsPerPiece = 2;

// The dashing body, and how long after the root leaves it may still come.
constexpr float BodyRadius = 0.16f, DashWarnTime = 3;

constexpr const char* DashSign = "Ef/_Prefab/boomTarget";

}  // namespace

void FlowerTactics::Advise(Plan& plan, Hands&) {
    if (_flower->IsDying()) return;
    for (const Handle<Block>& bud : _flower->FlowerBallBlockList) plan.Goal(bud->GetPoint());

    // The fight begins with the role's first step.
    if (!plan.Rome->HaveStartMove) plan.Goal(plan.RoleCell() + Steps::Down);
    for (const ObjectRef& part : _flower->PartFlowerGameObjectList()) WarnOfRoot(plan, part);
    WarnOfDash(plan);
}

Vec2 FlowerTactics::VelocityOf(ObjectRef part) {
    const Vec2 at(part->Position());
    const double now = Time::Now();
    Vec2 velocity(0);
    if (const auto seen = _sightings.find(part.Get()); seen != _sightings.end()) {
        const float elapsed = float(now - seen->second.Time);
        if (elapsed > 0 && elapsed <= LongestLookGap) velocity = (at - seen->second.Position) / elapsed;
    }
    _sightings[part.Get()] = {at, now};
    return velocity;
}

// The root sweeps on with its tentacle, and its wave rolls with the clock.
void FlowerTactics::WarnOfRoot(Plan& plan, ObjectRef part) {
    if (!part->IsActiveInScene()) return void(_sightings.erase(part.Get()));
    const Vec2 at(part->Position()), velocity = VelocityOf(part), flower(_flower->GameObject->Position());
    const Vec2 tip(part->RequireChild("FlowerRootHeadTarget")->Position());
    for (float ahead = 0; ahead <= LookAhead; ahead += AheadStep) {
        const float from = std::max(0.0f, ahead - AheadStep), until = ahead + AheadStep;
        const Vec2 head = at + velocity * ahead;
        const auto points =
            TentacleWave(head, flower, PartFlowerCtrl::WaveRadiansPerUnit, PartFlowerCtrl::WavePointsPerUnit,
                         PartFlowerCtrl::WaveHeight, float(Time::Now()) + ahead);
        for (std::size_t i = 0; i + 1 < points.size(); i += PointsPerPiece) {
            const std::size_t next = std::min(i + PointsPerPiece, points.size() - 1);
            plan.DangerAlong(Vec2(points[i]), Vec2(points[next]), RootRadius, from, until);
        }
        if (FlowerBoss::IsRushing || tip == at) continue;
        const Vec2 outward = glm::normalize(tip - at) * (glm::distance(tip, at) + PartFlowerCtrl::HeadReach);
        plan.DangerAlong(head, head + outward, RootRadius, from, until);
    }
}

// The flower will follow its root to the marked cell.
void FlowerTactics::WarnOfDash(Plan& plan) {
    if (!FlowerBoss::IsRushing) return void(_dashTarget.reset());
    if (const ObjectRef sign = GameObject::Find(DashSign)) _dashTarget = Vec2(sign->Position());
    if (_dashTarget) plan.DangerAlong(Vec2(_flower->GameObject->Position()), *_dashTarget, BodyRadius, 0, DashWarnTime);
}

}  // namespace Drive::Autoplay
