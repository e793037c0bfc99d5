/*
 * Moves the role's companions by two rules: Trail eases a follower after the role once its leash
 * is exceeded, and Approach runs an object at a steady speed until it is within reach. What
 * happens on arrival is left to each component: a kill, diamonds, a swallowed pill or, for a
 * wagon, nothing but keeping its distance. The octopus doesn't move here; it works on the grid
 * cells around the role on a timer.
 */
#include "items/components/followers.h"

#include "items/item_tools.h"
#include "items/kinds/pickups.h"
#include "monsters/core/monster.h"
#include "player/roles/skill.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// The share of the gap that a follower closes in a second.
constexpr float CatchUpRate = 2;
constexpr float BalloonLeash = 0.45f, DragonLeash = 0.32f;
constexpr float DragonAttackSpeed = 4, DragonReach = 0.2f;
constexpr float TouchDistance = 0.1f;
constexpr float GremlinWaitTime = 0.4f, GremlinGrowInterval = 1;
constexpr Vec3 GremlinGrowth{0.8f, 0.8f, 0};
constexpr float PillSpeed = 0.8f, PillLifeTime = 10;
constexpr float OctopusInterval = 0.3f;
constexpr float WagonSpeed = 2, WagonLength = 0.22f;

// Measured flat, since objects lie at different depths and z would keep them from ever counting as
// near.
float DistanceTo(ObjectRef object, Vec3 target) {
    return glm::distance(Vec2(object->Position()), Vec2(target));
}

void Trail(ObjectRef follower, float leash) {
    if (DistanceTo(follower, RolePosition()) > leash)
        follower->SetPosition(glm::mix(follower->Position(), RolePosition(), CatchUpRate * Time::Delta()));
}

// Makes one frame's way toward the target, and tells whether it was within reach before that.
bool Approach(ObjectRef object, Vec3 target, float speed, float reach) {
    // Tested before the step, so an arrival is reported on the frame after the one that made it.
    // The step keeps the object's own depth.
    if (DistanceTo(object, target) <= reach) return true;
    const Vec3 position = object->Position();
    object->SetPosition(MoveTowards(position, {Vec2(target), position.z}, speed * Time::Delta()));
    return false;
}

void Face(ObjectRef object, Vec3 target) {
    object->Get<SpriteRenderer>()->FlipX = target.x < object->Position().x;
}

}  // namespace

void ballonCtrl::OnUpdate() {
    Trail(Object, BalloonLeash);
}

void dragonFollowCtrl::AttackMonster(Handle<Monster> monster) {
    _targetMonster = monster;
    _isAttack = true;
}

void dragonFollowCtrl::OnUpdate() {
    // Nothing sets the flag back, so a dragon once sent out doesn't return to trailing.
    if (_isAttack) {
        Attack();
        return;
    }
    Trail(Object, DragonLeash);
    Face(Object, RolePosition());
}

void dragonFollowCtrl::Attack() {
    // Reached the frame after the bite, or when the monster went some other way first. Either way
    // the dragon is given up and the skill can be cast again.
    if (!_targetMonster || !_targetMonster->GameObject) {
        Carried().SetIsHaveSmallDragon(false);
        Game().FirstSkill->CanCastSkill = true;
        return;
    }
    const Vec3 prey = _targetMonster->GameObject->Position();
    Face(Object, prey);
    // The handle is emptied before Die runs, so the next frame takes the branch above, whatever
    // Die does.
    if (Approach(Object, prey, DragonAttackSpeed, DragonReach)) std::exchange(_targetMonster, {})->Die();
}

void diamondGremlinGtrl::OnStart() {
    Object->After(GremlinWaitTime, [this] { LevelUp(); });
}

// Runs first after 0.4 s and then every second. A gremlin that arrives at 2.5 s has levelled at
// 0.4, 1.4 and 2.4, and pays 3 diamonds; one that arrives before 0.4 s pays none.
void diamondGremlinGtrl::LevelUp() {
    ++_diamondNum;
    Object->SetLocalScale(Object->LocalScale() + GremlinGrowth);
    Object->After(GremlinGrowInterval, [this] { LevelUp(); });
}

void diamondGremlinGtrl::OnUpdate() {
    if (!Approach(Object, RolePosition(), speed, TouchDistance)) return;
    Game().MoneySystem->ChangeNum(_diamondNum);
    StopAndRemove(Object);
}

void FlyingPillCtrl::OnStart() {
    MyTools::KillGameObject(Object, PillLifeTime);
}

void FlyingPillCtrl::OnUpdate() {
    if (!Approach(Object, RolePosition(), PillSpeed, TouchDistance)) return;
    ChiZaoPillItem::Swallow();
    MyTools::KillGameObject(Object);
}

void OctopusCtrl::OnUpdate() {
    _time += Time::Delta();
    if (_time < OctopusInterval) return;
    _time = 0;
    const Handle<Rome> rome = Game().NowRome;
    if (!rome || !rome->NowOnBlock) return;
    const auto eat = [rome, centre = rome->NowOnBlock->GetPoint()](Point step) {
        // Contains comes first, because beside the room's edge some of the eight neighbours lie
        // off the grid.
        const Point cell = centre + step;
        if (rome->GetMap()->Contains(cell) && rome->BlockAt(cell)->BlockInfo == BlockLabel::Ball)
            rome->BlockAt(cell)->Enter();
    };
    for (const Point step : Steps::Sides) eat(step);
    for (const Point step : Steps::Diagonals) eat(step);
}

void trainBodyCtrl::OnUpdate() {
    // Each wagon measures from the role, not from the wagon ahead: number 3 halts 0.66 away. The
    // result is of no use here.
    Approach(Object, RolePosition(), WagonSpeed, WagonLength * float(distanceNum));
}

}  // namespace Tessimar
