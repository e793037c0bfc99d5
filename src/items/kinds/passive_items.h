// Items that stay with the role. Taking one only sets its rule in LastItemManager, where whoever meets the situation
// reads it.
#pragma once

#include "items/item.h"

namespace Tessimar {

// Hands an item over to the role: RealUseItem takes it off the board and passes its name to Grant,
// which adds the matching data entry to the carried items, except in the home scene. Plain kinds
// need only an alias with a name and a number. A class of its own is for a kind with a constant,
// an extra effect on pickup, or a static Skill that gives the item without one lying on the board.
class PassiveItem : public Item {
public:
    // Overrides that add an effect call this first, so the grant comes before the effect.
    void RealUseItem() override;

protected:
    using Item::Item;

    // For the role skills that bring an item with them.
    static void Grant(const std::string& name);
};

using CrossItem = ItemKind<"cross", 6, PassiveItem>;
using HeartPumpItem = ItemKind<"heartPump", 5, PassiveItem>;
using FungusItem = ItemKind<"fungus", 5, PassiveItem>;
using ScareMaskItem = ItemKind<"scareMask", 5, PassiveItem>;
using BloodCardItem = ItemKind<"bloodCard", 5, PassiveItem>;
using CrazyBloodItem = ItemKind<"crazyBlood", 5, PassiveItem>;
using HeartStrongItem = ItemKind<"heartStrong", 5, PassiveItem>;
using GoodMoveItem = ItemKind<"goodMove", 5, PassiveItem>;
using CloverItem = ItemKind<"clover", 5, PassiveItem>;
using DiscountItem = ItemKind<"discount", 6, PassiveItem>;
using PiggyBankItem = ItemKind<"piggyBank", 5, PassiveItem>;
using SnowHatItem = ItemKind<"snowHat", 5, PassiveItem>;
using StaticPillItem = ItemKind<"staticPill", 5, PassiveItem>;
using PoisonPillItem = ItemKind<"poisonPill", 5, PassiveItem>;
using HourGlassItem = ItemKind<"hourglass", 5, PassiveItem>;
using GlassItem = ItemKind<"glass", 5, PassiveItem>;
using ShowerHeadItem = ItemKind<"showerHead", 5, PassiveItem>;
using IronShoeItem = ItemKind<"ironShoe", 5, PassiveItem>;
using WatchItem = ItemKind<"watch", 10, PassiveItem>;
using DoubleBomb = ItemKind<"doubleBomb", 10, PassiveItem>;
using ExtraPower = ItemKind<"extraPower", 10, PassiveItem>;
using BluePill = ItemKind<"bluePill", 10, PassiveItem>;

class BloodToothItem final : public ItemKind<"bloodTooth", 5, PassiveItem> {
public:
    using ItemKind::ItemKind;

    // One kill in this many heals.
    static constexpr int RateNum = 15;
};

class DogShitItem final : public ItemKind<"dogShit", 5, PassiveItem> {
public:
    using ItemKind::ItemKind;

    // One counted cell in this many pays a diamond.
    static constexpr int RateNum = 50;
};

class BlackCardItem final : public ItemKind<"blackCard", 13, PassiveItem> {
public:
    using ItemKind::ItemKind;
    // Besides the item, unlocks an achievement, checks for the winner's one and pays one diamond.
    void RealUseItem() override;
};

class ProphetEyeItem final : public ItemKind<"prophetEye", 10, PassiveItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
    // Needs no item object, only the kind's name.
    static void Skill() { Grant(ItemDataName); }

private:
    // Shows the arrows in the main room, and in the rooms behind DoorOfZaoXingBlock and
    // DoorOfChallengeBlock where those doors exist. On levels divisible by Map::SmallLevelNum it
    // stops after the main room.
    static void ActiveRoadLine();
};

class C3H5N3O9 final : public ItemKind<"C3H5N3O9", 10, PassiveItem> {
public:
    using ItemKind::ItemKind;
    static void Skill() { Grant(ItemDataName); }
};

class Bulletproof final : public ItemKind<"bulletproof", 10, PassiveItem> {
public:
    using ItemKind::ItemKind;
    static void Skill() { Grant(ItemDataName); }
};

}  // namespace Tessimar
