/*
 * Keeps the running count of a chain of balls and pays for it at fixed places in each cycle.
 * AddBall and AddEmpty decide whether the chain holds, and a step that counts goes through
 * CountStep, which works out level and place, sends a bomb or the cycle's item, and shows the
 * number. A reward is made only when its flight ends, so it carries its cell and room with it.
 * Reset clears both counts but leaves LastBlock.
 */
#include "player/stats/combo_system.h"

#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/save/game_data_manager.h"
#include "core/save/settings_data.h"
#include "core/tools/my_tools.h"
#include "items/components/big_chest.h"
#include "items/kinds/chance_items.h"
#include "items/kinds/passive_items.h"
#include "items/last_item_manager.h"
#include "player/stats/counters.h"
#include "player/stats/money_system.h"
#include "scenes/run/gate.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

// Steps without a ball that end a chain.
constexpr int ClearNum = 1;
// The place in each cycle that drops a bomb.
constexpr int BombPlace = 8;
constexpr int BestReward = 3;
// One reward in this many is a level better for the clover.
constexpr int CloverRate = 18;
constexpr float RewardFlightTime = 0.6f;
constexpr float LargeNumber = 0.3f, SmallNumber = 0.12f, SmallNumberDelay = 0.4f;
constexpr float BombPictureScale = 2.2f;

using RewardMaker = std::function<void(Point, Handle<Rome>)>;

// Only the pointer is kept until the flight ends, so the name must be a string that lasts, such as
// a literal.
RewardMaker Named(const char* item) {
    return [item](Point cell, Handle<Rome> rome) { Item::CreateOneItemByName(item, cell, rome); };
}

// None on the tutorial's first level.
RewardMaker RewardOfLevel(int level) {
    const DataManager& game = Game();
    if (!game.Settings().TutorialPassed) {
        if (game.LevelNum() == 2) return Named("oneDiamond");
        return game.LevelNum() == 3 ? Named("throwSword") : nullptr;
    }
    const GameDataManager& data = *game.GameDataManager;
    // Level must be 1 to 3, or at() throws. CheckReward caps the upper end.
    const Item::Table* table = std::array{&data.OneStarTable, &data.TwoStarTable, &data.ThreeStarTable}.at(level - 1);
    return [table](Point cell, Handle<Rome> rome) { Item::CreateOneItemByStarFromTable(cell, rome, *table); };
}

// The reward lands in the room it set out in, even when the role has left by then.
void SendReward(Handle<Block> from, const RewardMaker& make) {
    const Handle<Rome> rome = Game().NowRome;
    if (!make || !rome || rome->GetMap()->realEmptyPointsList.empty()) return;
    const Point cell = MyTools::GetOneRandomElement(rome->GetMap()->realEmptyPointsList, true);
    BigChestCtrl::ItemOutFromChestEf(
        from->Position(), rome->GetBlockPositionByPoint(cell), RewardFlightTime, [=] { make(cell, rome); },
        Ease::OutCubic);
}

Color ColorOfLevel(int level) {
    if (level == 1) return Colors::White;
    return level == 2 ? Colors::Red : MyTools::GetOneRandomElement(Game().ColorList);
}

void ShowNumber(Handle<Block> block, int number, int level, float scale) {
    constexpr float GrowTime = 0.3f, RiseTime = 0.1f, StayTime = 1, ShrinkTime = 1;
    // Over the monsters, but just behind the role, whose face it would hide.
    constexpr float Depth = -2.99f;
    // The text comes from a pool, so content, tint and scale are set afresh each time. Growing
    // ends after 0.3 s, well before the shrinking starts at 1 s, so the two scale tweens never
    // overlap.
    const ObjectRef font =
        ObjectPool::GetInstance().GetObeject("ComboFont", block->Position(), block->Rome->RomeGameObject);
    const auto text = font->Get<Text>();
    text->SetContent(std::to_string(number));
    text->Tint = ColorOfLevel(level);
    font->SetLocalScale(0);
    font->Tweens().Scale(scale, GrowTime);
    font->Tweens().MoveZ(Depth, RiseTime);
    font->Tweens().Scale(0, ShrinkTime).Delay(StayTime).OnComplete([font] { MyTools::KillGameObject(font); });
}

void RevealBombControls() {
    DataManager& game = Game();
    // The exchange sets the flag as it reads it, so the controls grow only once.
    if (game.Settings().TutorialPassed || std::exchange(game.IstutorialDispalyBomb, true)) return;
    RevealForTutorial(game.Gate->BoomberButtonGameObject, game.Gate->BoomberButtonvector3);
    RevealForTutorial(game.Gate->BombNumberGameObject, game.Gate->BombNumvector3);
    RevealForTutorial(game.Gate->BombPnGameObject, Vec3(BombPictureScale));
}

}  // namespace

ComboSystem::ComboSystem() : maxMainNum(Game().MaxMainNum) {}

void ComboSystem::AddBall(int n, Handle<Block> block) {
    // The first ball is measured from the cell that the role stands on, if there is one.
    if (!LastBlock) LastBlock = block->Rome->NowOnBlock ? block->Rome->NowOnBlock : block;
    const Point jump = block->GetPoint() - LastBlock->GetPoint();
    if (!block->IsSingleBloodBall) LastBlock = block;
    // Only a side neighbour gives 1; a diagonal step gives 2 and the same cell 0. With n = 1 such
    // a jump reaches ClearNum and resets the count, so this ball starts a new chain at 1.
    if (std::abs(jump.X) + std::abs(jump.Y) != 1) SetEmptyCount(emptyCount + n);

    emptyCount = 0;
    // Balls are counted singly so that a large n cannot skip a bomb or a cycle's end. Only the
    // last one shows its number.
    for (int ball = 1; ball <= n; ++ball) {
        ++mainCount;
        CountStep(block, ball == n);
    }
    if (Game().LastItemManager->IsHaveDogShit && Random::Range(0, DogShitItem::RateNum) == 0) {
        Item::DisplayUseBeiDongItem(DogShitItem::ItemDataName);
        Game().MoneySystem->ChangeNum(1);
    }
}

void ComboSystem::AddEmpty(int n, Handle<Block> block) {
    if (block != LastBlock) SetEmptyCount(emptyCount + n);
}

// Goes through CountStep, so a count set to a rewarded place pays out as if it had been reached by
// eating.
void ComboSystem::SetMainCount(int count) {
    mainCount = count;
    emptyCount = 0;
    if (LastBlock) CountStep(LastBlock, true);
}

void ComboSystem::SetEmptyCount(int count) {
    emptyCount = count;
    if (emptyCount >= ClearNum) Reset();
}

void ComboSystem::Reset() {
    mainCount = emptyCount = 0;
}

void ComboSystem::CountStep(Handle<Block> block, bool showsNumber) {
    if (mainCount == 0) return;
    // Both are taken before CheckReward, which may reset mainCount. With a maxMainNum of 16, count
    // 16 is level 1, place 16, and count 17 is level 2, place 1.
    const int level = (mainCount - 1) / maxMainNum + 1, place = (mainCount - 1) % maxMainNum + 1;
    const bool endsCycle = place == maxMainNum;
    if (endsCycle)
        CheckReward(level, block);
    else if (place == BombPlace)
        SendReward(block, Named("oneBomb"));

    if (!showsNumber) return;
    if (endsCycle || place == BombPlace)
        ShowNumber(block, place, level, LargeNumber);
    else  // by then the role has moved off the cell
        Tweens::DelayedCall(SmallNumberDelay, [=] { ShowNumber(block, place, level, SmallNumber); });
}

void ComboSystem::CheckReward(int level, Handle<Block> block) {
    // The clover can also end a chain early: a level 2 reward raised to 3 resets the count below.
    if (Game().LastItemManager->IsHaveClover && Random::Range(0, CloverRate) == 0) ++level;
    if (level >= BestReward) {
        Reset();
        level = BestReward;
    }
    SendReward(block, RewardOfLevel(level));
    Item::AddUnlockTimes(MinusOneItem::ItemDataName);
}

void ComboSystem::AddBomb(int n) {
    constexpr float PulseTime = 0.1f;
    const ObjectRef icon = Game().UiBombImage->Object;
    Sequence(icon).Append(icon->Tweens().Scale({1.2f, 1.2f, 1}, PulseTime)).Append(icon->Tweens().Scale(1, PulseTime));
    Game().ChangeBoom(n);
    RevealBombControls();
}

}  // namespace Tessimar
