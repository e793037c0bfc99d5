// Items that strike at monsters, throw the role or summon a helper.
#pragma once

#include "items/item.h"

namespace Tessimar {

// Just Handle<Monster> and Handle<Tessimar::ThornBoss> appear below, so these declarations do and
// the full class headers stay out.
class Monster;
class ThornBoss;

class ScarecrowItem final : public ItemKind<"scarecrow", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class HammerItem final : public ItemKind<"hammer", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    // Both helpers are static and get the monster by handle. They can't read the item's own state,
    // so a delayed call doesn't depend on the item still existing.
    static void OnTheFloor(Handle<Monster> target);
    static void DizzyMonster(Handle<Monster> monster);
};

class CannonItem final : public ItemKind<"cannon", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class FishComeItem final : public ItemKind<"fishCome", 2> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    void TurnAroundFishBulite(ObjectRef fish) const;
    Tween SwimTo(ObjectRef fish, int column) const;
};

class NuclearItem final : public ItemKind<"nuclear", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class ThrowSwordItem final : public ItemKind<"throwSword", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class DiamondGremlinItem final : public ItemKind<"diamondGremlin", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

// Inside this class the member ThornBoss hides the class of that name, which is why its type is
// spelled Tessimar::ThornBoss. ItemFunc is public and separate from RealUseItem, so other code can
// trigger the cut.
class ScissorsItem final : public ItemKind<"scissors", 0> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
    // The cut itself.
    void ItemFunc();

    // Set by the boss that lays the scissors.
    Handle<Tessimar::ThornBoss> ThornBoss;
};

}  // namespace Tessimar
