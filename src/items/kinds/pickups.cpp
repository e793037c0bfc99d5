/*
 * Applies one-time pickups to diamonds, hearts and bombs. Treasures and heart items share one
 * handler per family and look up their amounts by ItemName, so a new kind of either needs a table
 * row, or at() throws std::out_of_range when it is used. The item leaves the board before its
 * effect is applied.
 */
#include "items/kinds/pickups.h"

#include <map>

#include "items/item_tools.h"
#include "player/stats/combo_system.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"

namespace Tessimar {
namespace {

struct Treasure {
    int Diamonds;
    // Data name of the kind whose unlock count rises when this treasure is taken.
    const char* CountsToward;
};

const std::map<std::string, Treasure> Treasures = {
    {OneDiamondItem::ItemDataName, {1, "crown"}},
    {PrismDiamondItem::ItemDataName, {3, "diamondBag"}},
    {SquareDiamondItem::ItemDataName, {5, "crown"}},
    {CrownItem::ItemDataName, {10, "blackCard"}},
};

struct Nourishment {
    int NewHearts, Heals;
};

// A plum adds two hearts and heals 2; a bloodFull adds none and heals 10.
const std::map<std::string, Nourishment> Nourishments = {
    {BloodItem::ItemDataName, {0, 1}},      {BloodFullItem::ItemDataName, {0, 10}},
    {BlackBloodItem::ItemDataName, {1, 0}}, {StrawberryItem::ItemDataName, {1, 1}},
    {PlumItem::ItemDataName, {2, 2}},
};

constexpr int BloodBagCost = 5, BloodBagHeals = 5;
constexpr int MostKnifeHearts = 5;

void AddHearts(int count) {
    for (int i = 0; i < count; ++i) Game().HeartSystem->AddEmptyBloodBar();
}

}  // namespace

void TreasureItem::RealUseItem() {
    const Treasure& treasure = Treasures.at(ItemName);
    RemoveObject();
    AddUnlockTimes(treasure.CountsToward);
    Game().MoneySystem->ChangeNum(treasure.Diamonds);
}

void HeartItem::RealUseItem() {
    const Nourishment& nourishment = Nourishments.at(ItemName);
    RemoveObject();
    // New hearts arrive empty, so they are added before the healing that can fill them.
    AddHearts(nourishment.NewHearts);
    Heal(nourishment.Heals);
}

BloodBagItem::BloodBagItem(Tessimar::Point point, Handle<Tessimar::Rome> rome, bool isHaveEnter)
    : ItemKind(point, rome, isHaveEnter) {
    UseItemCostDiamondNum = BloodBagCost;
}

// A shop sets the use cost to 0: there the price pays for it.
void BloodBagItem::RealUseItem() {
    RemoveObject();
    // With 4 diamonds and a cost of 5 the bag is used up, but nothing is charged or healed.
    if (Game().MoneySystem->MoneyNum() < UseItemCostDiamondNum) return;
    Game().MoneySystem->ChangeNum(-UseItemCostDiamondNum);
    Heal(BloodBagHeals);
}

void KnifeItem::RealUseItem() {
    RemoveObject();
    // One to five hearts, all empty.
    AddHearts(Random::Range(1, MostKnifeHearts + 1));
}

void BreakHeartItem::RealUseItem() {
    RemoveObject();
    Game().HeartSystem->BreakFullHeart();
}

void OnebombItem::RealUseItem() {
    RemoveObject();
    Game().ComboSystem->AddBomb(1);
}

void ChiZaoPillItem::RealUseItem() {
    RemoveObject();
    Swallow();
}

void ChiZaoPillItem::Swallow() {
    Carried().LifeRemainTime = lastLifeTime;
    Carried().SetIsHaveChiZaoPill(true);
    // Heals one for each heart in the bar; without a heart system only the countdown and the flag
    // are set.
    if (Game().HeartSystem) Heal(static_cast<int>(Game().HeartSystem->HeartList.size()));
}

}  // namespace Tessimar
