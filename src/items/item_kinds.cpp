/*
 * Gathers the item classes into one constant table that pairs each class's id with a function that
 * makes it. Create gives the different classes one common signature, EntriesOf expands the class
 * list into entries at compile time, and AllItemKinds hands out a read-only view of the result. A
 * class that isn't named in the list gets no entry.
 */
#include "items/item_kinds.h"

#include <array>

#include "items/kinds/attack_items.h"
#include "items/kinds/bomb_items.h"
#include "items/kinds/books.h"
#include "items/kinds/chance_items.h"
#include "items/kinds/keys.h"
#include "items/kinds/passive_items.h"
#include "items/kinds/pickups.h"
#include "items/kinds/room_items.h"
#include "items/kinds/strike_items.h"

namespace Tessimar {
namespace {

// One plain function per class, so that its address fits the function pointer in ItemKindEntry.
template <class Kind>
Handle<Item> Create(Point point, Handle<Rome> rome, bool isHaveEnter) {
    return MakeForScene<Kind>(point, rome, isHaveEnter);
}

template <class... Kinds>
constexpr std::array<ItemKindEntry, sizeof...(Kinds)> EntriesOf() {
    // Entries keep the order of the list, and the array's size follows its length. The ids point
    // at static text, so they can be stored without a copy.
    return {ItemKindEntry{Kinds::ItemDataName, Create<Kinds>}...};
}

constexpr auto Entries = EntriesOf<
    BloodItem, FoodItem, ThrowSwordItem, TankItem, CrownItem, BreakHeartItem, BlackBloodItem, BloodFullItem, KnifeItem,
    BloodBagItem, PrismDiamondItem, SquareDiamondItem, DiceItem, BloodJiItem, FlashCircleItem, SawItem, BatteryItem,
    StarItem, StarFallItem, SwordItem, NuclearItem, FishComeItem, BoomberItem, BounceBallItem, CatBoxItem, ShootGunItem,
    DiamondWandItem, BowItem, SnowManItem, HammerItem, BoomPlaneItem, StrawberryItem, PlumItem, MinusOneItem,
    CurseChestItem, PokerItem, WingItem, HornItem, SnowFlowerItem, SpiderNetItem, FireKillerItem, ThornKillerItem,
    FateCoinItem, BigMirrorItem, NextLevelItem, CannonItem, KeyBloodBallItem, KeyRandomItem, KeyChallengeItem,
    KeyStoreItem, ScarecrowItem, BloodMoveItem, FreshItem, DiamondBagItem, BlackCardItem, BloodCardItem, BloodToothItem,
    BookDragonItem, BookFlashItem, BookFlowerItem, BookShoeItem, CloverItem, CrazyBloodItem, DiscountItem, DogShitItem,
    GlassItem, GoodMoveItem, HeartStrongItem, HourGlassItem, IronShoeItem, PiggyBankItem, PoisonPillItem,
    ProphetEyeItem, ScareMaskItem, ShowerHeadItem, SnowHatItem, StaticPillItem, WatchItem, ChiZaoPillItem, CrossItem,
    FungusItem, HeartPumpItem, BookBallonItem, BalloonItem, DiamondGremlinItem, ShieldItem, GiftItem, OneDiamondItem,
    DoubleBomb, ExtraPower, BluePill, C3H5N3O9, Bulletproof, ScissorsItem, OnebombItem>();

}  // namespace

// The view points into a static array, so it stays valid for the whole run.
std::span<const ItemKindEntry> AllItemKinds() {
    return Entries;
}

}  // namespace Tessimar
