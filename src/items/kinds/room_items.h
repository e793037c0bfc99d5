// Items that reach every ball, every rune or every monster of a room.
#pragma once

#include "items/item.h"

namespace Tessimar {

// Gives the room-wide items their entry points: RealUseItem starts an effect, and the two timed
// ones, net and snowflower, pair it with a RestoreFromIceState that ends it. Their durations are
// class constants, so each kind keeps its own figures.
class Monster;

class DiamondBagItem final : public ItemKind<"diamondBag", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BloodMoveItem final : public ItemKind<"bloodMove", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    // Works on the item's own room, and moves nothing when that has no balls or no empty cells.
    void MoveBloodBall();
};

class BigMirrorItem final : public ItemKind<"bigMirror", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class ThornKillerItem final : public ItemKind<"thornKiller", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class FireKillerItem final : public ItemKind<"fireKiller", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class SpiderNetItem final : public ItemKind<"spiderNet", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    // How long a net holds, and the seconds it adds to each step.
    static constexpr float frosonTime = 6, addPerBlockTime = 0.2f;

    // Static, as the monster and the net are all it needs.
    static void RestoreFromIceState(Handle<Monster> monster, ObjectRef net);
};

class SnowFlowerItem final : public ItemKind<"snowFlower", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    static constexpr float frosonTime = 2;

    // Not static, unlike the net's: it has to take the flower off the pause list of this item's
    // room.
    void RestoreFromIceState(Handle<Monster> monster, ObjectRef flower);
};

class HornItem final : public ItemKind<"horn", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

}  // namespace Tessimar
