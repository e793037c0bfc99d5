// What the role carries through a run, and the status flags that items, role, monsters and bosses share. The flags
// hold no logic: whoever meets the situation reads the flag and applies it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

struct JsonItem;

// Something the skill button can hold: "diamond" (a shop's buy action), "role_skill" or a book's id.
struct NowSkillStruct {
    std::string Name;
    int SkillCost = 0;
    // On the button now.
    bool Active = false;
};

class LastItemManager : public Tracked {
public:
    using SkillEntry = std::shared_ptr<NowSkillStruct>;

    static constexpr float UsualAilmentTime = 3, UsualBlindTime = 1.5f;

    // The ids carried, and the rows of those that the item panel shows, in the order they were taken.
    std::vector<std::string> AllItemList;
    std::vector<std::shared_ptr<JsonItem>> AllItemJsonList;
    // The panel's icons.
    std::map<std::string, Sprite> ItemSpriteDictionary;
    bool IsHaveAddToDictionary = false;

    // Entry 0 is the buy action, entry 1 the role's skill; the books follow.
    std::vector<SkillEntry> NowSkillList;
    // What the button returns to when the role leaves a shelf.
    SkillEntry DiamondSillBackToSkillStruct;
    ObjectRef SwitchSkillButtonGameObject;

    ObjectRef BalloonGameObject, SmallDragonGameObject;
    Sprite balloon1Sprite, balloon2Sprite, balloon3Sprite;

    // The role has lost blood in this level.
    bool IsByFirstDamage = false;
    bool CanMove = true;
    bool isMess = false, isPoison = false, isFlying = false, IsFadeIn = false;
    bool IsHaveShield = false, IsHaveFlower = false;
    float FrozenLastTime = UsualAilmentTime, MesslastTime = UsualAilmentTime, PoisonLastTime = UsualAilmentTime;
    float EyeBlindTime = UsualBlindTime;
    // Added to the life of a weapon.
    float GoodItemLastTimeAdding = 0;
    // Seconds until the chiZao pill kills.
    float LifeRemainTime = 0;

    // True means that the bad thing can happen.
    bool CanFrozen = true, CanMess = true, CanPoison = true, CanLightEye = true, CanMinusMoney = true;
    bool CanThornRune = true, CanFireRune = true, CanDragonFireCreateFire = true, CanDragonFireDamage = true;

    bool IsHaveCross = false, IsHaveHeartPump = false, IsHaveFungus = false, IsHaveScareMask = false;
    bool IsHaveBloodCard = false, IsHaveBloodTooth = false, IsHaveCrazyBlood = false, IsHaveHeartStrong = false;
    bool IsHaveGoodMove = false, IsHaveDogShit = false, IsHaveClover = false, IsHaveBlackCard = false;
    bool IsHaveDiscount = false, IsHaveProphetEye = false, IsHaveSnowHat = false, IsHaveBulletproof = false;
    bool IsHaveDoubleBomb = false, IsHaveExtraPower = false, IsHaveBluePill = false, IsHaveC3H5N3O9 = false;
    bool IsHaveDragonBook = false, IsHaveFlashBook = false, IsHaveFlowerBook = false, IsHaveShoeBook = false;
    bool IsHaveBalloonBook = false;
    // The book carried; empty for none.
    std::string LastBookSkill;

    // At the start and the end of a run.
    void ClearAllItemAndInit();
    void InitStatePerLevel();
    void AddAllLastItemSpriteToDictionary();

    bool IsCarried(const std::string& name) const;
    // A second copy of a carried item changes nothing. A book takes the place of the book before it.
    void AddOneItem(const std::shared_ptr<JsonItem>& jsonItem, bool isDisplayOnPanel);
    // Undoes the item's effect; DelOnePanelListItem also takes its icon off the panel.
    void DelOneItem(const std::string& name);
    void DelOnePanelListItem(const std::shared_ptr<JsonItem>& jsonItem);
    // The same, by id.
    void Drop(const std::string& name);
    // Its place in AllItemJsonList, or -1.
    int GetIndexOfAllItemList(const std::shared_ptr<JsonItem>& jsonItem) const;
    // Drops what a role's skill granted, so that it doesn't pass to the next role.
    void CleanAllLastItemFromRole();

    // Holds on the role. It moves again when the last one is let go.
    bool IsFrozen() const { return _isFrozen; }
    void SetIsFrozen(bool value) { SetHold(_isFrozen, value); }
    bool IsForceStopByShootGun() const { return _isForceStopByShootGun; }
    void SetIsForceStopByShootGun(bool value) { SetHold(_isForceStopByShootGun, value); }
    bool IsForceStopByCannon() const { return _isForceStopByCannon; }
    void SetIsForceStopByCannon(bool value) { SetHold(_isForceStopByCannon, value); }
    bool IsForceStopByBackSword() const { return _isForceStopByBackSword; }
    void SetIsForceStopByBackSword(bool value) { SetHold(_isForceStopByBackSword, value); }
    bool IsForceStopByBullHorn() const { return _isForceStopByBullHorn; }
    void SetIsForceStopByBullHorn(bool value) { SetHold(_isForceStopByBullHorn, value); }
    // Freezing is possible again, unless the snow hat is carried.
    void RestoreCanFrozen();

    // 0 to 3; a fourth balloon bursts them all.
    int BalloonNum() const { return _balloonNum; }
    void SetBalloonNum(int count);
    bool IsHaveSmallDragon() const { return _isHaveSmallDragon; }
    void SetIsHaveSmallDragon(bool value);
    // Makes the balloons and the dragon that the role carries, where the scene lacks them.
    void RestoreFollowers();

    bool IsHaveHourglass() const { return _isHaveHourglass; }
    void SetIsHaveHourglass(bool value);
    bool IsHaveWatch() const { return _isHaveWatch; }
    void SetIsHaveWatch(bool value);
    // Turning this on starts the countdown.
    bool IsHaveChiZaoPill() const { return _isHaveChiZaoPill; }
    void SetIsHaveChiZaoPill(bool value);

    void AddSkill(const SkillEntry& skill);
    // Marks that entry alone as active; a price above 0 becomes its cost.
    void ActiveSkill(const std::string& name, int price);
    // Puts the entry on the button. Only "diamond" uses `action`.
    void SwitchSkill(SkillEntry skill, const Action& action, float time);
    // The entry after the active one, never the buy action; none without a book.
    SkillEntry GetNextSkill() const;
    SkillEntry GetNowActiveNowSkillStruct() const;
    void SwitchSkillToBuySkill(int cost, const Action& action);
    // Also adds the entry to the list.
    void SwitchSkillToBook(const SkillEntry& book);
    void SwitchSkillToOriginSkill();
    void SwitchSkillToOriginSkillWithOutTime();

private:
    void ApplyItem(const std::string& name, bool isCarried);
    void RemoveLastBook();
    void ShowLifeTime() const;
    void SetHold(bool& hold, bool value);
    void ShowBalloons();
    void CreateBalloonBoomAnima() const;
    void CreateChiZaoEf();
    void LifeTimeMinusOneSecond();
    void ResetSkills();
    SkillEntry OriginSkill() const;

    bool _isFrozen = false, _isForceStopByShootGun = false, _isForceStopByCannon = false;
    bool _isForceStopByBackSword = false, _isForceStopByBullHorn = false;
    bool _isHaveSmallDragon = false, _isHaveHourglass = false, _isHaveWatch = false, _isHaveChiZaoPill = false;
    int _balloonNum = 0;
    ObjectRef _minusLifeTimeGameObject;
};

}  // namespace Tessimar
