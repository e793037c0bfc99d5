// A fixture for tests of monsters and bosses inside the running game.
#pragma once

#include "core/data_manager.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster_ctrl.h"
#include "player/stats/heart_system.h"
#include "support/game_test.h"
#include "world/rooms/rome.h"

namespace Tessimar {

class MonsterFixture : public GameTest {
protected:
    static Handle<Rome> Room() { return Game().NowRome; }
    static Handle<Map> Floor() { return Room()->GetMap(); }
    static int Blood() { return Game().HeartSystem->GetBloodNum(); }
    static Vec2 PlaceOf(Point cell) { return Room()->GetBlockPositionByPoint(cell); }
    static bool HasExit() { return Floor()->Blocks[Floor()->Centre()]->Object->Tag() == CellTag::Exit; }

    void Teleport(Point cell) { Run(fmt::format("teleport {} {}", cell.Y, cell.X)); }

    // A weapon or a shot with that tag touches the target for a moment.
    void Touch(ObjectRef target, const std::string& tag) {
        const ObjectRef weapon = GameObject::Create("weapon");
        weapon->SetTag(tag);
        weapon->SetPosition(target->Position());
        weapon->Add<CircleCollider>(0.05f);
        Step(2);
        weapon->Destroy();
        Step(2);
    }

    // False when the time runs out first.
    bool Until(float seconds, const std::function<bool()>& condition) {
        for (const double end = Time::Now() + seconds; !condition(); Step())
            if (Time::Now() > end) return false;
        return true;
    }
};

}  // namespace Tessimar
