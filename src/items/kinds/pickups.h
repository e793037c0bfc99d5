// Items that act once on the role's hearts, diamonds or bombs.
#pragma once

#include "items/item.h"

namespace Tessimar {

// Pays diamonds and counts toward the unlocking of a richer kind.
class TreasureItem : public Item {
public:
    void RealUseItem() override;

protected:
    using Item::Item;
};

using OneDiamondItem = ItemKind<"oneDiamond", 1, TreasureItem>;
using PrismDiamondItem = ItemKind<"prismDiamond", 3, TreasureItem>;
using SquareDiamondItem = ItemKind<"squareDiamond", 5, TreasureItem>;
using CrownItem = ItemKind<"crown", 5, TreasureItem>;

// Adds hearts to the bar, fills them, or both.
class HeartItem : public Item {
public:
    void RealUseItem() override;

protected:
    using Item::Item;
};

using BloodItem = ItemKind<"blood", 2, HeartItem>;
using BloodFullItem = ItemKind<"bloodFull", 5, HeartItem>;
using BlackBloodItem = ItemKind<"blackBlood", 3, HeartItem>;
using StrawberryItem = ItemKind<"strawberry", 3, HeartItem>;
using PlumItem = ItemKind<"plum", 5, HeartItem>;

class BloodBagItem final : public ItemKind<"bloodBag", 4> {
public:
    BloodBagItem(Tessimar::Point point, Handle<Tessimar::Rome> rome, bool isHaveEnter);
    void RealUseItem() override;
};

class KnifeItem final : public ItemKind<"knife", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BreakHeartItem final : public ItemKind<"breakHeart", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class OnebombItem final : public ItemKind<"oneBomb", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class ChiZaoPillItem final : public ItemKind<"chiZaoPill", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // Seconds from the pill to the tomb.
    static constexpr int lastLifeTime = 300;

    // Fills the hearts and starts the countdown, or winds it back.
    static void Swallow();
};

}  // namespace Tessimar
