/*
 * Turns a used item into its effect: a coin toss or a drawn number settles damage, healing,
 * diamonds or spawned items, while a few items act on the room, the level or the combo limit
 * without a draw. Handlers take the item off the board before its effect starts, except the poker
 * card, which must stay for its flip. Code after RemoveObject still reads Point and Rome, so that
 * call must leave the item itself alive. Cells come from DrawFreeCell, which can find none, and
 * then nothing is spawned.
 */
#include "items/kinds/chance_items.h"

#include "core/audio_manager.h"
#include "core/object_pool.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/state_machine.h"
#include "items/item_tools.h"
#include "items/kinds/books.h"
#include "monsters/kinds/cat.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr int FoodHeals = 2;
constexpr int FewestFallingStars = 5, MostFallingStars = 8;
constexpr int ShortestCombo = 2;

struct StarRay {
    const char* Sprite;
    Vec2 Cells;
    float Time;
};

// Both axes fly at the same speed: 19 cells in 0.95 seconds and 13 in 0.65 are each 20 cells a
// second.
constexpr StarRay StarRays[] = {
    {"starLeft", {-19, 0}, 0.95f},
    {"starRight", {19, 0}, 0.95f},
    {"starDown", {0, -13}, 0.65f},
    {"starUp", {0, 13}, 0.65f},
};

// The cards below the two skulls are worth their number in balls.
constexpr int SmallSkull = 14, BigSkull = 15;
constexpr float HalfFlipTime = 0.3f, AfterFlipWaitTime = 0.5f;

int Blood() {
    return Game().HeartSystem->GetBloodNum();
}

}  // namespace

void DiceItem::RealUseItem() {
    AddUnlockTimes(FateCoinItem::ItemDataName);
    RemoveObject();
    const int diamonds = Game().MoneySystem->MoneyNum();
    // Halving drops the odd diamond: 7 become 3 or 14.
    Game().MoneySystem->SetMoneyNum(TossCoin() ? diamonds / 2 : diamonds * 2);
}

void FateCoinItem::RealUseItem() {
    RemoveObject();
    // With 5 blood the toss takes 2 or heals 5; with 1 blood the bad side takes nothing, as 1 / 2
    // is 0.
    if (TossCoin())
        Hurt(Blood() / 2);
    else
        Heal(Blood());
}

void FoodItem::RealUseItem() {
    RemoveObject();
    if (TossCoin())
        Hurt();
    else
        Heal(FoodHeals);
}

void SwordItem::RealUseItem() {
    RemoveObject();
    if (TossCoin())
        Hurt();
    else if (const auto victim = MyTools::GetOneRandomElement(LivingMonsters()))
        victim->Die();
}

void CurseChestItem::RealUseItem() {
    RemoveObject();
    // Range leaves out its upper end, so with 5 blood the draw is 0 to 4 and never covers all of
    // it.
    Hurt(Random::Range(0, Blood()));
}

void GiftItem::RealUseItem() {
    RemoveObject();
    CreateOneGiftOutItem(Point, Rome);
}

Handle<Item> GiftItem::CreateOneGiftOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome) {
    return CreateOneItemByStarFromTable(point, rome, Game().GameDataManager->GiftItemTable);
}

void FreshItem::RealUseItem() {
    RemoveObject();
    FreshAllItems();
}

void FreshItem::FreshAllItems() {
    const Handle<Tessimar::Rome> rome = Game().NowRome;
    // Swapping the list out first keeps both loops on a fixed set, however killing and creating
    // change the room's own list.
    const auto stale = std::exchange(rome->UnUseItemList, {});
    // The old items all go before the first new one appears in an old item's cell.
    for (const auto& item : stale) item->KillItem();
    for (const auto& item : stale) CreateOneFreshOutItem(item->Point, rome);
}

void StarFallItem::RealUseItem() {
    RemoveObject();
    // Draws 5 to 8 stars; a star that finds no free cell is skipped.
    for (int left = Random::Range(FewestFallingStars, MostFallingStars + 1); left > 0; --left)
        if (const auto cell = DrawFreeCell(Game().NowRome))
            CreateOneItemByName(StarItem::ItemDataName, *cell, Game().NowRome);
}

void StarItem::RealUseItem() {
    AddUnlockTimes(StarFallItem::ItemDataName);
    CreateStarKillG();
}

void StarItem::CreateStarKillG() {
    // Read before RemoveObject, as the four stars start where the item stood.
    const Vec3 origin = G->Position();
    RemoveObject();
    PlaySfx("sfx_shoot");
    for (const StarRay& ray : StarRays) {
        const ObjectRef star = ObjectPool::GetInstance().GetObeject("starBulite", origin, Rome->RomeGameObject);
        star->Get<SpriteRenderer>()->Sprite = ray.Sprite;
        star->Tweens().Move(origin + Vec3(ray.Cells * CellPitch, 0), ray.Time).OnComplete(Removing(star));
    }
}

void BloodJiItem::RealUseItem() {
    RemoveObject();
    Hurt();
    const auto cell = DrawFreeCell(Game().NowRome);
    if (!cell) return;
    const GameDataManager& data = *Game().GameDataManager;
    // The one-star table is listed twice, so it is picked half the time and the other two a
    // quarter each.
    const std::vector tables{&data.OneStarTable, &data.OneStarTable, &data.TwoStarTable, &data.ThreeStarTable};
    CreateOneItemByStarFromTable(*cell, Game().NowRome, *MyTools::GetOneRandomElement(tables));
}

void PokerItem::RealUseItem() {
    MyTools::KillGameObject(AnimationGameObject);
    PlaySfx("sfx_card");
    // The card turns edge-on, changes its picture unseen and turns back. The callbacks use this,
    // so removal waits until EatBall.
    G->Tweens().RotateY(90, HalfFlipTime).Ease(Ease::Linear).OnComplete([this] { AfterHalfFlip(); });
}

void PokerItem::AfterHalfFlip() {
    // Draws 1 to 15, both skulls included.
    const int num = Random::Range(1, BigSkull + 1);
    ItemSpriteRenderer->Sprite = fmt::format("poker{}", num);
    G->Tweens().RotateY(0, HalfFlipTime).Ease(Ease::Linear).OnComplete([this, num] { EatBall(num); });
}

void PokerItem::EatBall(int num) {
    // Removal is scheduled first, so the early return for a skull cannot skip it.
    G->After(AfterFlipWaitTime, Removing(G));
    if (num >= SmallSkull) {
        Hurt(num == SmallSkull ? 1 : Blood() / 2);
        return;
    }
    for (int i = 0; i < num; ++i) Game().SetAllBloodCount(Game().AllBloodCount() + 1);
}

void CatBoxItem::RealUseItem() {
    RemoveObject();
    const auto cat = MakeForScene<CatMonster>(MonsterSite::At(Point, Rome));
    cat->Fsm->ChangeState(MonsterState::Normal);
    Rome->ShouldPauseGameObjectList.push_back(cat->GameObject);
}

void NextLevelItem::RealUseItem() {
    RemoveObject();
    // The role may have died while the item grew, and nothing lies beyond the last level.
    if (Blood() == 0 || Game().LevelNum() >= DataManager::FinalLevel) return;
    Game().NowRome = {};
    Game().SetLevelNum(Game().LevelNum() + 1);
    MySceneManager::LoadScene(SceneName::Game, DataManager::BeforeLoadSceneDo);
}

void MinusOneItem::RealUseItem() {
    RemoveObject();
    // The limit stops at 2: 3 becomes 2, and 2 stays.
    if (Game().MaxMainNum > ShortestCombo) --Game().MaxMainNum;
}

void BalloonItem::RealUseItem() {
    RemoveObject();
    Carried().SetBalloonNum(Carried().BalloonNum() + 1);
    AddUnlockTimes(BookBallonItem::ItemDataName);
}

}  // namespace Tessimar
