// Two kinds throw a ball at the spot where the role stands: the snow monster's freezes, the jelly's confuses.
#include <cmath>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/components/shots.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "player/movement/move_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

struct Missile {
    const char* Template;
    // Seconds of flight for each cell of distance, so a smaller value makes a faster ball.
    float snowBallPerBlockTime;
    bool FacesRole;
};

constexpr Missile SnowBall{"monsterSnowBall", 0.2f, false}, JellyBall{"monsterJellyBall", 0.15f, true};

// What both kinds share. They differ in the Missile they pass in, and in what the ball's own
// component does on a hit.
class Thrower : public SkilledMonster {
protected:
    Thrower(const MonsterKind& kind, const MonsterSite& site, const Missile& missile)
        : SkilledMonster(kind, site), _missile(missile) {
        StartWithSkill<RandomMoveBehaviour>("idle");
    }

private:
    // The animation plays even when no ball follows. A throw needs a monster that is not under
    // arrest and is in the current room, and a role standing on an enterable cell of this map.
    void Cast() override {
        Animator->Play("cast");
        if (IsArrest || !IsInCurrentRome()) return;
        const Point role = Game().RoleGameObject->Get<MoveCtrl>()->GetNowPoint();
        if (Map->Contains(role) && Map->Blocks[role]->IsEnterable()) Throw();
    }

    void Throw() {
        // The target is fixed at the moment of the throw, so a role that moves on can dodge.
        const Vec3 from = GameObject->Position(), to = Game().RoleGameObject->Position();
        const ObjectRef ball = MyTools::CreateGameObject(_missile.Template, from, Rome->RomeGameObject);
        // 0 degrees points right and 90 up, so the ball's sprite has to be drawn facing right.
        if (_missile.FacesRole) ball->SetRotation(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
        const Point cells = Rome->NowOnBlock->GetPoint() - NowPoint();
        // Straight distance in cells: 3 across and 4 up make 5, which takes a snowball 1 s and a
        // jelly ball 0.75 s.
        const float seconds = _missile.snowBallPerBlockTime * glm::length(Vec2(cells.X, cells.Y));
        // A ball that hits nothing on its way is removed where it lands.
        ball->Tweens().Move(to, seconds).OnComplete([ball] { MyTools::KillGameObject(ball); });
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_whoosh");
    }

    // Only a reference, so the missile must outlive the monster, as the constants above do.
    const Missile& _missile;
};

class SnowMonster final : public Thrower {
public:
    explicit SnowMonster(const MonsterSite& site) : Thrower(SnowKind, site, SnowBall) {
        BloodParticalName = "snowBloodPartical";
    }
};

class JellyMonster final : public Thrower {
public:
    explicit JellyMonster(const MonsterSite& site) : Thrower(JellyKind, site, JellyBall) {}
};

class jellyBallCtrl final : public Component {
public:
    // Without a HeartSystem the role is not confused, but the ball still bursts on it. Stone stops
    // the ball with no other effect.
    void OnTriggerEnter(ObjectRef other) override {
        const bool isRole = other->Tag() == MonsterTag::Role;
        if (isRole && Game().HeartSystem) other->Get<MoveCtrl>()->Mess(Game().LastItemManager->MesslastTime);
        if (isRole || other->Tag() == CellTag::Stone) BurstShot(Object, "Partical/RedBoomParti");
    }
};

void BuildSnowBall(ObjectRef object) {
    AddAnimatedSprite(object, "monster_snow_ball", "Shot");
    object->Add<CircleCollider>(ShotRadius);
    object->Add<snowBallCtrl>();
}

void BuildJellyBall(ObjectRef object) {
    AddAnimatedSprite(object, "monster_jelly_ball", "Wobble");
    object->Add<CircleCollider>(ShotRadius);
    object->Add<jellyBallCtrl>();
}

void RegisterSnow() {
    RegisterKindTemplate(SnowKind, "Snow");
    RegisterTemplates({{SnowBall.Template, BuildSnowBall}});
}

void RegisterJelly() {
    RegisterKindTemplate(JellyKind, "Jelly");
    RegisterTemplates({{JellyBall.Template, BuildJellyBall}});
}

}  // namespace

const MonsterKind SnowKind{"snow", 9, "monsterSnow", 0.37f, CreateKind<SnowMonster>, RegisterSnow};
const MonsterKind JellyKind{"jelly", 10, "monsterJelly", 0.29f, CreateKind<JellyMonster>, RegisterJelly};

}  // namespace Tessimar
