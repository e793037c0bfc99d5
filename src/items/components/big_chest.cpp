/*
 * Moves a boss's chest to its resting place, opens it once for the role, and sends rewards along
 * an arch to their cells. Both the glide and the opening wait for IsDown. The static flight needs
 * no chest, so other rewards can use it too.
 */
#include "items/components/big_chest.h"

#include "core/audio_manager.h"
#include "items/item.h"
#include "items/item_tools.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float SettleRate = 2;
constexpr int ArchSegments = 20;
constexpr float ArchHeight = 3 * CellPitch;
// The spark's trail needs this long to fade.
constexpr float SparkLingerTime = 1;

}  // namespace

void BigChestCtrl::OnUpdate() {
    // Each frame closes a share of the gap that is left, so the chest slows as it nears the
    // target: at 0.02 s a frame, 4% of it.
    if (IsDown) Object->SetPosition(glm::mix(Object->Position(), TargetVector3, SettleRate * Time::Delta()));
}

void BigChestCtrl::OnTriggerEnter(ObjectRef other) {
    if (IsDown && other->Tag() == "Player") OpenThisChest();
}

void BigChestCtrl::OpenThisChest() {
    // The exchange returns the old flag, so a second touch makes no second reward and frees no
    // cell twice.
    if (std::exchange(_isOpen, true)) return;
    Item::CreateBigChestOutItem(P, Rome);
    Object->Get<SpriteRenderer>()->Sprite = "ChestOpen";
    Rome->GetMap()->FreeCell(P);
    PlaySfx("sfx_reward");
}

void BigChestCtrl::EatAllBlood() {
    // Walks a copy, because entering a cell may change allBallList during the loop.
    for (const Point ball : std::vector(Rome->GetMap()->allBallList)) Rome->BlockAt(ball)->Enter();
}

void BigChestCtrl::ItemOutFromChestEf(Vec3 start, Vec3 end, float time, Action action, Ease ease) {
    start.z = ItemDepth;
    const ObjectRef spark = MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "ChestItemOut", start);
    spark->SetLocalScale(2);
    std::vector<Vec3> arch = MyTools::GetBezierOutPath(start, end, ArchSegments, ArchHeight);
    // It passes over whatever stands in its way.
    for (Vec3& point : arch) point.z = ItemDepth;
    spark->Tweens().Path(std::move(arch), time).Ease(ease).OnComplete([spark, action = std::move(action)] {
        CreatePartiEf(spark, action);
    });
}

void BigChestCtrl::CreatePartiEf(ObjectRef spark, const Action& action) {
    // Shrunk to nothing but kept for a while, so that its trail can fade and its position still
    // serves the burst below.
    spark->SetLocalScale(0);
    MyTools::KillGameObject(spark, SparkLingerTime);
    if (action) action();
    MyTools::CreateGameObject("Partical/CircleParti", spark->Position());
}

}  // namespace Tessimar
