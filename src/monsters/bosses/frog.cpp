/*
 * Runs a boss that leaves a ball on its own spot each time it sets off, plus a bubble that can
 * hold the role still. The constructor puts pads on the walls and shows a full blood bar; after
 * that the balls gather in BounceBallGameObjectList up to a cap, each with a link back to its
 * boss. ClearArena takes the balls away and gives the role its movement back.
 */
#include "monsters/bosses/frog.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/components/bounce_ball.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_parts.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr BossKind Frog{"frog", "popBoss", "boss_frog_leave", "FrogMultiple_0"};
constexpr float FrogRadius = 0.19f;
constexpr float BubbleCatchTime = 0.2f, StopRoleTime = 1;
constexpr Vec3 OverTheWall{0, 0, -0.5f};

void BuildFrog(ObjectRef object) {
    BuildCreature(object, "frog_boss", "Frog", "popBoss", FrogRadius);
}

}  // namespace

PopBoss::PopBoss(const MonsterSite& site) : Boss(Frog, site) {
    IsFlip = false;
    GameObject->SetName("popBoss");
    CreateWallMarks();
    CreatBossBloodBar(MaxHeartNum, MaxHeartNum);
}

// Pads in the middle of each wall hint that things bounce here.
void PopBoss::CreateWallMarks() {
    // Cells are given as row, then column. With 11 rows the upper pad lies on row 10 and the lower
    // one on row 0.
    const auto mark = [this](const char* path, const char* name, Point cell) {
        MyTools::CreateGameObject(path, Map->Blocks[cell]->Position() + OverTheWall, Rome->RomeGameObject)
            ->SetName(name);
    };
    const Point centre = Map->Centre();
    mark("bounceWallUpDown", "upBounceWall", {Map->MaxNumY - 1, centre.X});
    mark("bounceWallUpDown", "downBounceWall", {0, centre.X});
    mark("bounceWallRightLeft", "rightBounceWall", {centre.Y, Map->MaxNumX - 1});
    mark("bounceWallRightLeft", "leftBounceWall", {centre.Y, 0});
}

void PopBoss::SetAllHeartNum(int hearts) {
    if (hearts <= 0) Die();
    allHeartNum = hearts;
}

void PopBoss::OnSetOff() {
    CreateBounceBall();
    Boss::OnSetOff();
}

void PopBoss::CreateBounceBall() {
    // At the cap of 20 the set-off goes on without a ball and without the spit animation.
    if (BounceBallNum >= maxBounceBallNum) return;
    const std::string path = MyTools::PathOfItemPrefab + "bounceBall";
    const ObjectRef ball = MyTools::CreateGameObject(path, GameObject->Position(), Rome->RomeGameObject);
    ball->SetName("bounceBall");
    BounceBallGameObjectList.push_back(ball);
    ++BounceBallNum;
    Animator->Restart("spit");
    ball->Get<bounceBallCtrl>()->PopBoss = this;
}

void PopBoss::ClearArena() {
    // A bubble gives CanMove back from a timer on its own object, and that object is destroyed
    // below, so the role is released here.
    Game().LastItemManager->CanMove = true;
    CleanBounceballAndPop();
}

void PopBoss::CleanBounceballAndPop() {
    for (const ObjectRef& ball : std::exchange(BounceBallGameObjectList, {})) {
        // The room's pause list also refers to the ball, so the entry goes before the object does.
        std::erase(Rome->ShouldPauseGameObjectList, ball);
        MyTools::KillGameObject(ball);
    }
    BounceBallNum = 0;
    MyTools::KillGameObject(PopGameObject);
}

void popCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() != MonsterTag::Role) return;
    Object->SetParent(other);
    Game().LastItemManager->CanMove = false;
    // The bubble is now a child of the role, so a local zero centres it there and it follows
    // along. The one-second hold includes these 0.2 seconds.
    Object->Tweens().LocalMove(Vec3(0), BubbleCatchTime);
    Object->After(StopRoleTime, [this] {
        Game().LastItemManager->CanMove = true;
        MyTools::KillGameObject(Object);
    });
}

void popCtrl::OnCollisionEnter(ObjectRef other) {
    // Made a trigger, the bubble no longer pushes against the role it is about to enclose.
    if (other->Tag() == MonsterTag::Role) Object->Get<CircleCollider>()->IsTrigger = true;
    OnTriggerEnter(other);
}

void RegisterFrogTemplates() {
    RegisterTemplates({
        {Frog.Template, BuildFrog},
        {"bounceWallUpDown", [](ObjectRef object) { object->Add<SpriteRenderer>("frog_wall_across"); }},
        {"bounceWallRightLeft", [](ObjectRef object) { object->Add<SpriteRenderer>("frog_wall_along"); }},
    });
}

}  // namespace Tessimar
