// Items whose outcome is drawn at random, or that change the room or the run.
#pragma once

#include "items/item.h"

namespace Tessimar {

// Binds each chance item to its data name through ItemKind and leaves the whole effect to its
// RealUseItem override. The classes add no fields, so whatever a handler needs comes from the item
// base or the global game object. A kind's ItemDataName doubles as the key by which other items
// spawn it or count toward its unlocking, as the dice does for the fate coin.
class DiceItem final : public ItemKind<"dice", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class FateCoinItem final : public ItemKind<"fateCoin", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class FoodItem final : public ItemKind<"food", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class SwordItem final : public ItemKind<"sword", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class CurseChestItem final : public ItemKind<"curseChest", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class GiftItem final : public ItemKind<"gift", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // Static, so a gift can be drawn for any cell and room without a gift item at hand.
    static Handle<Item> CreateOneGiftOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
};

class FreshItem final : public ItemKind<"fresh", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    static void FreshAllItems();
};

class StarFallItem final : public ItemKind<"starFall", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class StarItem final : public ItemKind<"star", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    // Calls RemoveObject itself, between reading the item's position and sending the stars out.
    void CreateStarKillG();
};

class BloodJiItem final : public ItemKind<"bloodJi", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class PokerItem final : public ItemKind<"poker", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    // Runs while the card stands edge-on, and passes the number it draws to EatBall once the card
    // has turned back.
    void AfterHalfFlip();
    // Takes 1 to 15 and also schedules the card's removal.
    void EatBall(int num);
};

class CatBoxItem final : public ItemKind<"catBox", 0> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class NextLevelItem final : public ItemKind<"nextLevel", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class MinusOneItem final : public ItemKind<"minusOne", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BalloonItem final : public ItemKind<"balloon", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

}  // namespace Tessimar
