// Weapons, of which the role holds one at a time, and the wings.
#pragma once

#include "items/item.h"

namespace Tessimar {

class WeaponItem : public Item {
public:
    // Seconds before the blinking, and a quarter of one blink.
    static constexpr float LiveTime = 3, shakeTime = 0.15f;

protected:
    using Item::Item;

    // Takes away the weapon before this one, with whatever it did for the role.
    void TakeWeaponSlot();
    // Replaces the item's object by a weapon that lasts `liveTime`: on the role, or loose in the scene.
    void PutOn(const std::string& weapon, float depth, float liveTime = LiveTime);
    void PutAround(const std::string& weapon);

private:
    void Equip(const std::string& weapon, ObjectRef parent, float depth, float liveTime);
};

class ShieldItem final : public ItemKind<"shield", 2, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    static constexpr float LiveTime = 10;
};

class BowItem final : public ItemKind<"bow", 3, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class DiamondWandItem final : public ItemKind<"diamondWand", 3, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // How long a monster stays a diamond.
    static constexpr float monsterChangeLastTime = 5;
};

class SnowManItem final : public ItemKind<"snowMan", 3, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // How long one degree of snow lasts, and how fast a snowed-in monster rolls.
    static constexpr float monsterChangeLastTime = 5, monsterBecomeSnowBallMovePerBlockTime = 0.1f;
};

class TankItem final : public ItemKind<"tank", 2, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BatteryItem final : public ItemKind<"battery", 2, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class SawItem final : public ItemKind<"saw", 2, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class FlashCircleItem final : public ItemKind<"flashCircle", 2, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // A short ring that leaves the weapon slot alone.
    static void Skill();
};

class ShootGunItem final : public ItemKind<"shootGun", 3, WeaponItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class WingItem final : public ItemKind<"wing", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

    // Lifts the role for the rest of the level. The Angel's own skill does the same.
    static void Skill();
};

// The achievement for holding bow, wings and black card together.
void CheckWinnerAchievement();

}  // namespace Tessimar
