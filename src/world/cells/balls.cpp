/*
 * Handles the balls that lie on a room's cells, from their making to the moment the role steps on
 * one. Taking a ball sends a copy flying to the role, empties the cell, brings the map's list and
 * count up to date, and credits the combo. What the ball was worth then goes to the blood total or
 * to the money, depending on the behaviour that was entered. The file also drops the big chest
 * into a room, with a shadow that grows while it falls.
 */
#include "world/cells/balls.h"

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/tools/my_tools.h"
#include "items/components/big_chest.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/combo_system.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float FlightDepth = -2, FlightTimePerUnit = 0.4f, FlightLingerTime = 1;
constexpr float TrailWidth = 0.07f, TrailTime = 0.2f;
constexpr float ChestFallHeight = 10, ChestFallTime = 0.6f, ChestShadowStartScale = 0.2f;

// The ball becomes the role's child, so that it still arrives when the role moves on.
void FlyIntoRole(Handle<Block> block) {
    const ObjectRef role = Game().RoleGameObject;
    const Vec2 from = block->Position();
    const float distance = glm::distance(from, Vec2(role->Position()));
    const ObjectRef ball =
        ObjectPool::GetInstance().GetObeject("bloodback", {from, FlightDepth}, block->Rome->RomeGameObject);
    ball->SetLocalScale(1);

    const Handle<TrailRenderer> trail = ball->Get<TrailRenderer>();
    // A ball from no more than one cell away flies without a trail.
    trail->SetEnabled(distance > CellPitch);
    // The ball comes from a pool and may still hold the trail of its last flight. It is cleared
    // once the ball stands at its new start.
    trail->Clear();

    ball->SetParent(role);
    const Vec3 start = ball->LocalPosition();
    // The target is the role's own origin. The time grows with the distance, so speed stays the
    // same: 2.5 units take 0.4 * 2.5 = 1 second.
    ball->Tweens().LocalMove(Vec3(0), FlightTimePerUnit * glm::length(start)).OnComplete([ball] {
        ball->SetActive(false);
        MyTools::KillGameObject(ball, FlightLingerTime);
    });
}

// Leaves empty floor, and gives what the ball was worth.
int TakeBall(Handle<Block> block) {
    // Must be read before the size is reset below, or a big ball would count as 1.
    const int worth = block->IsBloodBig() ? 2 : 1;
    const Handle<Map> map = block->Map;
    block->SetIsBloodBig(false);
    block->Vacate();
    block->BlockInfo = BlockLabel::Emptied;
    block->GetSpriteRenderer()->Material = Game().DefaultSpriteMaterial;
    // Being inactive marks the ball as taken: both EnterBlock methods test for it, so a second
    // visit gives nothing.
    block->Object->SetActive(false);
    std::erase(map->BloodBlocksList, block);
    // The count goes down together with the list above, so that the two stay in step.
    map->SetBallNum(map->BallNum() - 1);
    // Needs a ComboSystem, which both callers check before they come here.
    Game().ComboSystem->AddBall(worth, block);
    return worth;
}

void ResizeAll(Handle<Rome> rome, bool big) {
    // SetIsBloodBig must not add to or remove from this list while the loop runs over it.
    for (const Handle<Block>& ball : rome->GetMap()->BloodBlocksList) ball->SetIsBloodBig(big);
}

void CastChestShadow(Vec3 position) {
    const ObjectRef shadow = GameObject::Create("ChestShadow");
    shadow->Add<SpriteRenderer>("shadow");
    shadow->SetPosition(position);
    shadow->SetLocalScale(ChestShadowStartScale);
    shadow->Tweens().Scale(1, ChestFallTime).OnComplete([shadow] { shadow->Destroy(); });
}

}  // namespace

BloodBlock::BloodBlock(const CellSite& site) : Block(site, "Block/blood", Passage::Open) {
    MakeBall();
    // The draw starts at 1 and must be below the rate, so a rate of 1 or less makes no big balls.
    SetIsBloodBig(Random::Range(1, 101) < DataManager::BigbloodRate);
}

void BloodBlock::BigAllBlood(Handle<Tessimar::Rome> rome) {
    ResizeAll(rome, true);
}

void BloodBlock::SmallAllBlood(Handle<Tessimar::Rome> rome) {
    ResizeAll(rome, false);
}

void BloodEnterBehaviour::EnterBlock(Handle<Block> block) {
    DataManager& game = Game();
    if (!game.NowRome) return;
    // Comes before the test for a ball, so entering the cell lowers the rune number even when its
    // ball is gone.
    game.NowRome->RuneSystem.MinusRuneNum();
    if (!block->Object->IsActive() || !game.ComboSystem) return;

    FlyIntoRole(block);
    if (game.RoleSpeedSystem) AudioManager::GetInstance().PlaySoundSource(game.RoleSpeedSystem->MoveCtrl->aFxMove);
    // This list holds points, while the one that TakeBall clears holds blocks. The ball has to
    // leave both.
    std::erase(block->Map->allBallList, block->GetPoint());
    const int worth = TakeBall(block);
    game.SetAllBloodCount(game.AllBloodCount() + worth);
    // Runs last, when this cell is already marked as emptied, so the checks on its four sides see
    // the new state.
    for (const Point step : Steps::Sides) Block::CheckSingleBloodBall(block->GetPoint() + step, block->Rome);
}

// The cell is claimed before the chest starts to fall, not when it lands. The chest starts 10
// units above its target.
void BloodEnterBehaviour::GenerateBigChest(Handle<Tessimar::Rome> rome) {
    const Point cell = rome->BigChestPoint;
    const Vec3 target(Vec2(rome->GetBlockPositionByPoint(cell)), 0);
    rome->GetMap()->ClaimCell(cell);
    CastChestShadow(target);

    const ObjectRef chest = MyTools::CreateGameObject(MyTools::PathOfItemPrefab + "BigChest",
                                                      target + Vec3(0, ChestFallHeight, 0), rome->RomeGameObject);
    const auto ctrl = chest->Add<BigChestCtrl>();
    ctrl->TargetVector3 = target;
    ctrl->P = cell;
    ctrl->Rome = rome;
    // InQuad speeds up like a fall: after half of the 0.6 seconds the chest has come down a
    // quarter of the way, 2.5 units. IsDown turns true only on landing.
    chest->Tweens().Move(target, ChestFallTime).Ease(Ease::InQuad).OnComplete([ctrl] {
        ctrl->IsDown = true;
        PlaySfx("sfx_thud");
    });
}

void DiamondEnterBehaviour::EnterBlock(Handle<Block> block) {
    // A big ball is worth 2 here as well. MoneySystem is used without a test, so it must exist
    // wherever ComboSystem does.
    if (block->Object->IsActive() && Game().ComboSystem) Game().MoneySystem->ChangeNum(TakeBall(block));
}

void BuildFlyingBall(ObjectRef object) {
    // FlyIntoRole uses the trail of its pooled ball without a test, so a flying ball must have
    // one.
    object->Add<TrailRenderer>(TrailWidth, TrailTime, Palette::Blood);
    object->Add<SpriteRenderer>("bloodBall");
}

}  // namespace Tessimar
