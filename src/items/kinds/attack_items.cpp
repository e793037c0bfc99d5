/*
 * Turns a picked-up weapon item into a weapon object and makes it the only one the role holds.
 * Most weapons go through PutOn or PutAround into Equip, which clears the item's own object, takes
 * the slot, makes the weapon and starts its countdown. The gun takes the slot by itself, and the
 * wings don't use it. The slot is AttackItem and AttackItemName in the game data, and effects on
 * the role are kept as flags on the carried-items manager.
 */
#include "items/kinds/attack_items.h"

#include "core/audio_manager.h"
#include "core/save/game_data_manager.h"
#include "items/components/weapons.h"
#include "items/item_tools.h"
#include "items/kinds/books.h"
#include "player/movement/camera.h"
#include "player/movement/move_ctrl.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// Relative to the role.
constexpr float InFront = -0.5f, ShieldDepth = -1, Behind = 0.5f;
constexpr Vec3 FlyingShadowPosition{0, -0.26f, 2};
constexpr float ShortRingTime = 2;

}  // namespace

void WeaponItem::TakeWeaponSlot() {
    GameDataManager& data = *Game().GameDataManager;
    // The old weapon is undone only while its object still exists. One that has run out leaves
    // just its name and item here to be overwritten.
    if (data.AttackItem && data.AttackItem->AttachAttackGameObject) {
        if (data.AttackItemName == ShootGunItem::ItemDataName) shootGunCtrl::ReleaseRole();
        data.AttackItem->DestroyAttackGameObject();
        Carried().IsHaveShield = Carried().IsHaveFlower = false;
    }
    data.AttackItem = this;
    data.AttackItemName = ItemName;
}

void WeaponItem::PutOn(const std::string& weapon, float depth, float liveTime) {
    Equip(weapon, Game().RoleGameObject, depth, liveTime);
}

void WeaponItem::PutAround(const std::string& weapon) {
    Equip(weapon, {}, 0, LiveTime);
    PlaySfx("sfx_zap");
}

// The slot is taken before the new weapon is made, so the old one and its flags are gone by the
// time a caller sets flags of its own.
void WeaponItem::Equip(const std::string& weapon, ObjectRef parent, float depth, float liveTime) {
    RemoveObject();
    TakeWeaponSlot();
    AttachAttackGameObject = GenerateGameObject(weapon, RolePosition() + Vec3(0, 0, depth), parent);
    ShakeAndDestroyAttackGameObject(liveTime, shakeTime);
}

void ShieldItem::RealUseItem() {
    // LiveTime here is the shield's own 10, which hides the base class's 3. It must be passed, as
    // PutOn's default would use the 3.
    PutOn("shield", ShieldDepth, LiveTime);
    // Set after PutOn, because replacing a live weapon clears this flag.
    Carried().IsHaveShield = true;
}

void BowItem::RealUseItem() {
    PutOn("bow", InFront);
    // Must follow PutOn, which records the bow's name that the check reads.
    CheckWinnerAchievement();
}

void DiamondWandItem::RealUseItem() {
    PutOn("diamondWandAttach", InFront);
}

void SnowManItem::RealUseItem() {
    PutOn("snowMan", InFront);
    Carried().CanFrozen = false;
    JsonAchievement::AddUnlockTimes("snowFight");
}

void TankItem::RealUseItem() {
    PutOn("tank", Behind);
}

void BatteryItem::RealUseItem() {
    PutAround("battery");
    AddUnlockTimes(BookFlashItem::ItemDataName);
}

void SawItem::RealUseItem() {
    JsonAchievement::AddUnlockTimes("saw_A");
    PutAround("saw");
}

void FlashCircleItem::RealUseItem() {
    PutAround("flashCircle");
}

void FlashCircleItem::Skill() {
    MyTools::KillGameObject(GenerateGameObject("flashCircle", RolePosition()), ShortRingTime);
}

void ShootGunItem::RealUseItem() {
    LingerAndRemoveObject();
    // First, or taking an earlier gun away would lift this one's hold.
    TakeWeaponSlot();
    Carried().SetIsForceStopByShootGun(true);
    // The gun hangs on the room, not on the role, and no countdown is started for it here.
    AttachAttackGameObject = GenerateGameObject("shootGun", {Vec2(RolePosition()), ItemDepth}, CurrentRoomObject());
    Game().CameraLerpFollow->TargetGameObject = AttachAttackGameObject;
}

void WingItem::RealUseItem() {
    LingerAndRemoveObject();
    Skill();
}

void WingItem::Skill() {
    // A role that already flies gets no second pair of wings and no second sound.
    if (Carried().isFlying) return;
    const ObjectRef role = Game().RoleGameObject;
    if (const ObjectRef shadow = role->Child("shadow")) shadow->SetLocalPosition(FlyingShadowPosition);
    const Handle<Animator> animator = role->Get<Animator>();
    // This face has a flying animation of its own. Other faces get a wing object half a unit
    // behind the role.
    if (Game().NowRoleFace->ThisDataName == AngleFace::DataName) {
        animator->SetController("RoleFace/Angel/FlyCtrl");
    } else {
        GenerateGameObject("wing", RolePosition() + Vec3(0, 0, Behind), role);
        animator->Play("idle");
    }
    Carried().isFlying = true;
    role->Get<Collider>()->IsTrigger = true;
    PlaySfx("sfx_whoosh");
    // Comes after isFlying is set, since the check reads it.
    CheckWinnerAchievement();
}

// A bow that has run out still counts, until another weapon is taken.
void CheckWinnerAchievement() {
    GameDataManager& data = *Game().GameDataManager;
    if (data.AttackItemName == BowItem::ItemDataName && Carried().isFlying && Carried().IsHaveBlackCard)
        data.UnlockOneAchievement("winner");
}

}  // namespace Tessimar
