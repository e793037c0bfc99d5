/*
 * Static helpers that keep no state of their own and reach the running game through Game() and
 * ObjectPool. Code that removes an object calls KillGameObject, which chooses between pool and
 * destruction, as ScreenFlash does for its timer. Delayed actions run as routines on the component
 * at Game().MyTools, so that must exist before DelayDoSth is called. The angle and curve helpers
 * compute their results with VectorTool and change nothing.
 */
#include "core/tools/my_tools.h"

#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/tools/vector_tool.h"
#include "monsters/core/monster.h"
#include "world/grid/block.h"
#include "world/grid/map.h"
#include "world/rooms/rome.h"

namespace Tessimar {

ObjectRef MyTools::CreateGameObject(const std::string& path, Vec3 position, ObjectRef parent) {
    return Instantiate(path, position, parent);
}

ObjectRef MyTools::CreateGameObjectOnLocalPosition(const std::string& path, Vec3 localPosition, ObjectRef parent) {
    const ObjectRef object = Instantiate(path, parent);
    object->SetLocalPosition(localPosition);
    return object;
}

void MyTools::KillGameObject(ObjectRef object) {
    if (!object) return;
    ObjectPool& pool = ObjectPool::GetInstance();
    // The match is by name, so an object renamed to something the pool does not know is destroyed
    // instead.
    if (pool.IsPooled(object->Name()))
        pool.InPool(object->Name(), object);
    else
        object->Destroy();
}

void MyTools::KillGameObject(ObjectRef object, float delay) {
    if (!object) return;
    // A pooled object goes back through the immediate overload, which checks the handle again when
    // the delay is over.
    if (ObjectPool::GetInstance().IsPooled(object->Name()))
        object->After(delay, [object] { KillGameObject(object); });
    else
        object->Destroy(delay);
}

void MyTools::DelayDoSth(float delay, Action action) {
    Game().MyTools->StartRoutine(IEWaitDoSth(delay, std::move(action)));
}

Routine MyTools::IEWaitDoSth(float delay, Action action) {
    co_await Seconds(delay);
    if (action) action();
}

Point MyTools::GetPointByStoneName(const std::string& name) {
    const std::size_t comma = name.find(',');
    if (comma == std::string::npos) return {-1, -1};
    // The number after the comma comes first in the Point: "3,7" gives {7, 3}. std::stoi throws if
    // either part does not start with a number.
    return {std::stoi(name.substr(comma + 1)), std::stoi(name.substr(0, comma))};
}

Handle<Monster> MyTools::FindAttackMonster() {
    const DataManager& game = Game();
    if (!game.NowRome->MonstersBehaviour) return {};

    Handle<Monster> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<Monster>& monster : game.NowRome->MonstersBehaviour->MonstersAliveList) {
        if (!monster || !monster->GameObject) continue;
        const float distance = glm::distance(monster->GameObject->Position(), game.RoleGameObject->Position());
        // At equal distances the later monster in the list wins.
        if (distance > nearestDistance) continue;
        nearest = monster;
        nearestDistance = distance;
    }
    return nearest;
}

std::string MyTools::GetDirectionOfHitmeGameObject(ObjectRef me, ObjectRef hitter) {
    // Points from the hitter to `me`, so the signs read in reverse: (3, 1) means that `me` is
    // further right, and the hitter is on the "left".
    const Vec2 away(me->Position() - hitter->Position());
    const Vec2 reach = glm::abs(away);
    if (reach.x > reach.y) return away.x >= 0 ? "left" : "right";
    if (reach.x < reach.y) return away.y >= 0 ? "down" : "up";
    return "";
}

float MyTools::GetRotateAngleVector2(Vec2 from, Vec2 to) {
    const float angle = AngleBetween(from, to);
    // The arguments are swapped so that counter-clockwise comes out positive: from (1, 0) to (0,
    // 1) gives +90. Opposite vectors count as not clockwise and give -180.
    return VectorTool::IsClockwise(to, from) ? angle : -angle;
}

std::vector<Vec3> MyTools::GetBezierOutPath(Vec3 start, Vec3 end, int segments, float distance) {
    // These are control points, which the curve does not reach. Between level ends it peaks at
    // three quarters of `distance`, as both weigh 3/8 at the middle: 4 lifts it by 3.
    const Vec3 aboveStart(start.x, start.y + distance, 0);
    const Vec3 aboveEnd(end.x, end.y + distance, 0);
    const Vec3 landing(end.x, end.y, 0);
    std::vector<Vec3> path;
    for (int step = 0; step <= segments; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(segments);
        path.push_back(VectorTool::CalculateCubicBezierPoint(progress, start, aboveStart, aboveEnd, landing));
    }
    return path;
}

void MyTools::ScreenFlash(float duration, float period, Handle<Rome> rome) {
    Game().TrainHeadItem(duration);

    const ObjectRef timer = GameObject::Create("forScaleBlood");
    const Sequence flashes(timer);
    // One pass takes two periods, small and then big, so the balls end big. A duration of 3 with a
    // period of 0.5 gives 3 passes; a remainder shorter than a pass is dropped.
    for (int pass = 0; pass < static_cast<int>(duration * 0.5f / period); ++pass) {
        for (const bool isBig : {false, true}) {
            flashes.AppendInterval(period).AppendCallback([rome, isBig] {
                // The list is read anew at each flash, so later balls join in. The loop runs over
                // a copy, so a change to the list during it does no harm.
                for (const Handle<Block>& ball : std::vector(rome->GetMap()->BloodBlocksList))
                    ball->SetIsBloodBig(isBig);
            });
        }
    }
    flashes.OnComplete([timer] { KillGameObject(timer); });
}

}  // namespace Tessimar
