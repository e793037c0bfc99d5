/*
 * Keeps the list of carried items and turns each gain or loss into flags, timers, follower objects
 * and skill button entries. AddOneItem and DelOneItem both end in ApplyItem, which looks the id up
 * in CarryRules and then handles the few items that need more than a flag. Setters with a visible
 * side, such as balloons, dragon and countdown, keep the scene object in step with the stored
 * value. The skill part holds a list of shared entries and remembers which one to return to after
 * a purchase. ClearAllItemAndInit has to run before the skill methods, because it builds their
 * first two entries.
 */
#include "items/last_item_manager.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/object_pool.h"
#include "core/save/game_data_manager.h"
#include "items/item_tools.h"
#include "items/kinds/books.h"
#include "items/kinds/passive_items.h"
#include "items/kinds/pickups.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/ui/irregular_screen_fit_manager.h"

namespace Tessimar {
namespace {

using Manager = LastItemManager;

// Carrying the item gives the flag this value; losing it gives the other.
struct CarryRule {
    // Compared with the carried id as text, and also used as the sprite name.
    const char* Id;
    bool Manager::*Flag;
    // False suits the "Can..." flags, which are true until an item blocks them.
    bool WhileCarried = true;
};

// An id may have several rows: snowHat sets IsHaveSnowHat and clears CanFrozen. Whoever walks the
// table must therefore not stop at the first match.
constexpr CarryRule CarryRules[] = {
    {"cross", &Manager::IsHaveCross},
    {"heartPump", &Manager::IsHaveHeartPump},
    {"fungus", &Manager::IsHaveFungus},
    {"scareMask", &Manager::IsHaveScareMask},
    {"bloodCard", &Manager::IsHaveBloodCard},
    {"bloodTooth", &Manager::IsHaveBloodTooth},
    {"crazyBlood", &Manager::IsHaveCrazyBlood},
    {"heartStrong", &Manager::IsHaveHeartStrong},
    {"goodMove", &Manager::IsHaveGoodMove},
    {"dogShit", &Manager::IsHaveDogShit},
    {"clover", &Manager::IsHaveClover},
    {"blackCard", &Manager::IsHaveBlackCard},
    {"discount", &Manager::IsHaveDiscount},
    {"prophetEye", &Manager::IsHaveProphetEye},
    {"doubleBomb", &Manager::IsHaveDoubleBomb},
    {"extraPower", &Manager::IsHaveExtraPower},
    {"bluePill", &Manager::IsHaveBluePill},
    {"C3H5N3O9", &Manager::IsHaveC3H5N3O9},
    {"bulletproof", &Manager::IsHaveBulletproof},
    {"bookDragon", &Manager::IsHaveDragonBook},
    {"bookFlash", &Manager::IsHaveFlashBook},
    {"bookFlower", &Manager::IsHaveFlowerBook},
    {"bookShoe", &Manager::IsHaveShoeBook},
    {"bookBalloon", &Manager::IsHaveBalloonBook},
    {"snowHat", &Manager::IsHaveSnowHat},
    {"snowHat", &Manager::CanFrozen, false},
    {"staticPill", &Manager::CanMess, false},
    {"poisonPill", &Manager::CanPoison, false},
    {"glass", &Manager::CanLightEye, false},
    {"showerHead", &Manager::CanFireRune, false},
    {"ironShoe", &Manager::CanThornRune, false},
    {"piggyBank", &Manager::CanMinusMoney, false},
};

constexpr float ShortAilmentTime = 2, ShortBlindTime = 0.8f, WatchBonus = 3;

constexpr int MaxBalloons = 3;
constexpr float BalloonBurstTime = 0.5f;
constexpr Vec3 FollowerOffset{0, CellPitch, 0};

// From the top right corner, under the level's label. It is drawn over the pick-up bar, whose text keeps clear of it.
constexpr Vec2 CountdownPosition{-23, -70};

// SwitchSkill chooses its branch by these names, and the indices must match the order in which
// ResetSkills builds the list.
constexpr const char *BuySkill = "diamond", *RoleSkill = "role_skill";
constexpr std::size_t BuySkillIndex = 0, RoleSkillIndex = 1;
constexpr float SkillChangeTime = 0.15f;

}  // namespace

void LastItemManager::ClearAllItemAndInit() {
    SetBalloonNum(0);
    SetIsHaveSmallDragon(false);
    // Writes the not-carried value straight into each flag: IsHaveCross becomes false, CanMess
    // becomes true. ApplyItem isn't used, so the black card's effect on the money doesn't run
    // here.
    for (const CarryRule& rule : CarryRules) this->*rule.Flag = !rule.WhileCarried;
    SetIsHaveHourglass(false);
    SetIsHaveWatch(false);
    SetIsHaveChiZaoPill(false);
    LastBookSkill.clear();
    AllItemList.clear();
    AllItemJsonList.clear();
    ResetSkills();
}

void LastItemManager::InitStatePerLevel() {
    // The five holds are cleared directly, without SetHold, so CanMove has to be set by hand right
    // after.
    _isFrozen = _isForceStopByShootGun = _isForceStopByCannon = _isForceStopByBackSword = _isForceStopByBullHorn =
        false;
    CanMove = true;
    isMess = isPoison = isFlying = false;
    IsByFirstDamage = IsHaveShield = IsHaveFlower = false;
    // A snowman may have been left behind in the last level.
    RestoreCanFrozen();
    // Whatever is left of this item ends with the level, even if it was never used up.
    Drop(CrazyBloodItem::ItemDataName);
    // The pill outlasts the level but its countdown object may not. Only the object is made anew;
    // LifeRemainTime is kept, so the count goes on from where it stood.
    if (_isHaveChiZaoPill && !_minusLifeTimeGameObject) CreateChiZaoEf();
}

void LastItemManager::AddAllLastItemSpriteToDictionary() {
    IsHaveAddToDictionary = true;
    balloon1Sprite = "balloon1";
    balloon2Sprite = "balloon2";
    balloon3Sprite = "balloon3";
    // The sprite has the same name as the item. snowHat is written twice with the same value,
    // which does no harm.
    for (const CarryRule& rule : CarryRules) ItemSpriteDictionary[rule.Id] = rule.Id;
    for (const char* id : {HourGlassItem::ItemDataName, WatchItem::ItemDataName}) ItemSpriteDictionary[id] = id;
}

bool LastItemManager::IsCarried(const std::string& name) const {
    return std::ranges::find(AllItemList, name) != AllItemList.end();
}

void LastItemManager::AddOneItem(const std::shared_ptr<JsonItem>& jsonItem, bool isDisplayOnPanel) {
    // Returning here keeps AllItemList free of duplicates and stops an effect from being applied
    // twice.
    if (!jsonItem || IsCarried(jsonItem->Id)) return;
    const std::string& id = jsonItem->Id;
    AllItemList.push_back(id);
    if (isDisplayOnPanel) {
        AllItemJsonList.push_back(jsonItem);
        if (Game().GameSceneUiCtrl) Game().GameSceneUiCtrl->AddOnePanelItem(jsonItem);
    }
    if (FindBookSkill(id)) {
        // The old book must go before LastBookSkill is set, since RemoveLastBook reads that field
        // and empties it.
        RemoveLastBook();
        LastBookSkill = id;
    }
    ApplyItem(id, true);
}

void LastItemManager::RemoveLastBook() {
    // The exchange empties the field first and passes the old id on as a separate string, so the
    // field already reads "no book" while DelOneItem runs.
    if (!LastBookSkill.empty()) DelOneItem(std::exchange(LastBookSkill, {}));
}

// Doesn't ask whether the item was carried. The not-carried values are written either way, which
// for the black card includes setting the money to 0.
void LastItemManager::DelOneItem(const std::string& name) {
    std::erase(AllItemList, name);
    ApplyItem(name, false);
}

// The flag becomes true when both sides agree. Taking staticPill compares true with false, so
// CanMess turns false; losing it compares false with false, so CanMess turns true again. Items
// without a row or a branch here change nothing.
void LastItemManager::ApplyItem(const std::string& name, bool isCarried) {
    for (const CarryRule& rule : CarryRules)
        if (name == rule.Id) this->*rule.Flag = isCarried == rule.WhileCarried;
    if (name == HourGlassItem::ItemDataName) SetIsHaveHourglass(isCarried);
    if (name == WatchItem::ItemDataName) SetIsHaveWatch(isCarried);
    if (name == ChiZaoPillItem::ItemDataName) SetIsHaveChiZaoPill(isCarried);
    // Only the black card touches the money: taking it redraws the amount, losing it sets the
    // amount to 0.
    if (name != BlackCardItem::ItemDataName) return;
    if (isCarried)
        Game().MoneySystem->FreshText();
    else
        Game().MoneySystem->SetMoneyNum(0);
}

// The effect is undone first, so an item that was carried without an icon is still removed
// properly before the index check returns. The index found in AllItemJsonList is used for the icon
// as well, which works because AddOneItem appends to both in the same order.
void LastItemManager::DelOnePanelListItem(const std::shared_ptr<JsonItem>& jsonItem) {
    if (!jsonItem) return;
    DelOneItem(jsonItem->Id);
    const int index = GetIndexOfAllItemList(jsonItem);
    if (index < 0) return;
    AllItemJsonList.erase(AllItemJsonList.begin() + index);
    // Outside a level, and early in one, there are no icons yet.
    const auto ui = Game().GameSceneUiCtrl;
    // With fewer icons than rows, the row is already gone and there is simply no icon to remove.
    if (!ui || index >= std::ssize(ui->PanelItemList)) return;
    MyTools::KillGameObject(ui->PanelItemList[index]);
    ui->PanelItemList.erase(ui->PanelItemList.begin() + index);
}

void LastItemManager::Drop(const std::string& name) {
    DelOnePanelListItem(Game().GameDataManager->GetJsonItemByName(name));
}

// Compares ids, not pointers, so a different object for the same row is found too. The argument
// must not be null.
int LastItemManager::GetIndexOfAllItemList(const std::shared_ptr<JsonItem>& jsonItem) const {
    const auto found = std::ranges::find(AllItemJsonList, jsonItem->Id, &JsonItem::Id);
    return found == AllItemJsonList.end() ? -1 : static_cast<int>(found - AllItemJsonList.begin());
}

void LastItemManager::CleanAllLastItemFromRole() {
    for (const char* id : {Bulletproof::ItemDataName, C3H5N3O9::ItemDataName, ProphetEyeItem::ItemDataName}) Drop(id);
}

// `hold` refers to one of the five private flags, and it is written before CanMove is worked out
// from all of them. If the role is frozen and also held by the cannon, releasing the cannon leaves
// CanMove false until the freezing ends as well.
void LastItemManager::SetHold(bool& hold, bool value) {
    hold = value;
    CanMove = !_isFrozen && !_isForceStopByShootGun && !_isForceStopByCannon && !_isForceStopByBackSword &&
              !_isForceStopByBullHorn;
}

void LastItemManager::RestoreCanFrozen() {
    CanFrozen = !IsCarried(SnowHatItem::ItemDataName);
}

// With the hourglass, mess and poison last 2 instead of 3 and blindness 0.8 instead of 1.5.
// Freezing stays at 3 in both cases.
void LastItemManager::SetIsHaveHourglass(bool value) {
    _isHaveHourglass = value;
    FrozenLastTime = UsualAilmentTime;
    MesslastTime = PoisonLastTime = value ? ShortAilmentTime : UsualAilmentTime;
    EyeBlindTime = value ? ShortBlindTime : UsualBlindTime;
}

void LastItemManager::SetIsHaveWatch(bool value) {
    _isHaveWatch = value;
    GoodItemLastTimeAdding = value ? WatchBonus : 0;
}

// Going from 3 to 4 plays the sound, shows the burst and stores 0. Going from 3 to 2 shows the
// burst without the sound and keeps two. A negative count is stored as 0.
void LastItemManager::SetBalloonNum(int count) {
    if (count == _balloonNum) return;
    const bool isOneTooMany = count > MaxBalloons;
    if (isOneTooMany) PlaySfx("sfx_exp_balloon");
    // Must come before ShowBalloons, which may destroy the object whose position the burst takes.
    if (isOneTooMany || count < _balloonNum) CreateBalloonBoomAnima();
    _balloonNum = isOneTooMany ? 0 : std::max(count, 0);
    ShowBalloons();
}

void LastItemManager::ShowBalloons() {
    if (_balloonNum == 0) {
        MyTools::KillGameObject(std::exchange(BalloonGameObject, {}));
        return;
    }
    if (!BalloonGameObject)
        BalloonGameObject = MyTools::CreateGameObject("balloonFowllow", RolePosition() + FollowerOffset);
    const Sprite bunches[] = {balloon1Sprite, balloon2Sprite, balloon3Sprite};
    // The count is 1 to 3 here, because 0 returned above and SetBalloonNum stores nothing higher.
    // Two balloons pick entry 1.
    BalloonGameObject->Get<SpriteRenderer>()->Sprite = bunches[_balloonNum - 1];
}

void LastItemManager::CreateBalloonBoomAnima() const {
    if (!BalloonGameObject) return;
    const ObjectRef burst =
        ObjectPool::GetInstance().GetObeject("speedBoom", BalloonGameObject->Position(), CurrentRoomObject());
    burst->After(BalloonBurstTime, Removing(burst));
}

// May be called again with the same value: a dragon that is already there is kept, and a missing
// one is made. RestoreFollowers relies on this when it passes the current flag back in.
void LastItemManager::SetIsHaveSmallDragon(bool value) {
    _isHaveSmallDragon = value;
    if (!value)
        MyTools::KillGameObject(std::exchange(SmallDragonGameObject, {}));
    else if (!SmallDragonGameObject)
        SmallDragonGameObject = Item::GenerateGameObject("smallDragon", RolePosition() + FollowerOffset);
}

void LastItemManager::RestoreFollowers() {
    ShowBalloons();
    SetIsHaveSmallDragon(_isHaveSmallDragon);
}

// Setting true a second time doesn't restart the countdown. The flag is stored last because the
// branch above needs its old value.
void LastItemManager::SetIsHaveChiZaoPill(bool value) {
    if (!value) {
        if (_minusLifeTimeGameObject) StopAndRemove(std::exchange(_minusLifeTimeGameObject, {}));
    } else if (!_isHaveChiZaoPill) {
        LifeRemainTime = ChiZaoPillItem::lastLifeTime;
        CreateChiZaoEf();
    }
    _isHaveChiZaoPill = value;
}

void LastItemManager::CreateChiZaoEf() {
    const ObjectRef countdown = Instantiate("Ui/Times", Game().GameSceneUiCtrl->CanvasGameObject);
    const float notch = IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight;
    // The notch height moves the text further down: with a notch of 30 it sits at -100 instead of
    // -70.
    countdown->Rect()->SetAnchoredPosition(CountdownPosition - Vec2(0, notch));
    countdown->SetSiblingIndex(GameObject::Require("ItemInfoUpPanel")->SiblingIndex() + 1);
    countdown->After(1, {}).Loops(Endless).OnLoop([this] { LifeTimeMinusOneSecond(); });
    // Has to be stored before ShowLifeTime, which writes through this reference.
    _minusLifeTimeGameObject = countdown;
    ShowLifeTime();
}

void LastItemManager::ShowLifeTime() const {
    _minusLifeTimeGameObject->Get<Text>()->SetContent(fmt::format("{:.0f}", LifeRemainTime));
}

// Runs once a second. At 1 it goes to 0, shows that and carries on to the end; above 0 it returns
// early. Turning the pill off comes first and stops the loop, so the role can't be killed a second
// time by the same countdown.
void LastItemManager::LifeTimeMinusOneSecond() {
    LifeRemainTime -= 1;
    ShowLifeTime();
    if (LifeRemainTime > 0) return;
    SetIsHaveChiZaoPill(false);
    LifeRemainTime = 0;
    Item::DisplayUseBeiDongItem(ChiZaoPillItem::ItemDataName);
    if (Game().HeartSystem) Game().HeartSystem->ForceToDie();
    Game().GameDataManager->UnlockOneAchievement("xv");
}

// Without a role the cost is 0. DiamondSillBackToSkillStruct shares the entry in the list, so a
// cost changed later through ActiveSkill is seen there too.
void LastItemManager::ResetSkills() {
    const int roleCost = Game().NowRoleFace ? Game().NowRoleFace->Skill->OriginalUseDiamondNum : 0;
    NowSkillList = {std::make_shared<NowSkillStruct>(NowSkillStruct{BuySkill, 0, false}),
                    std::make_shared<NowSkillStruct>(NowSkillStruct{RoleSkill, roleCost, true})};
    DiamondSillBackToSkillStruct = NowSkillList[RoleSkillIndex];
    Game().SecondSkill = {};
}

void LastItemManager::AddSkill(const SkillEntry& skill) {
    if (std::ranges::find(NowSkillList, skill->Name, &NowSkillStruct::Name) == NowSkillList.end())
        NowSkillList.push_back(skill);
}

// Walks the whole list so that the entry active before is switched off. A name that isn't listed
// leaves none active.
void LastItemManager::ActiveSkill(const std::string& name, int price) {
    for (const SkillEntry& skill : NowSkillList) {
        skill->Active = skill->Name == name;
        if (skill->Active && price > 0) skill->SkillCost = price;
    }
}

// `skill` is taken by value: the copy keeps the entry, and so the reference `name`, alive while
// DiamondSillBackToSkillStruct is overwritten.
void LastItemManager::SwitchSkill(SkillEntry skill, const Action& action, float time) {
    const std::string& name = skill->Name;
    // The buy action returns before the assignment below, so the entry to go back to is still the
    // one from before the shelf.
    if (name == BuySkill) {
        Skill::RegisterBookSkillToFirstSkillButton(name, name, action, skill->SkillCost, time);
        return;
    }
    DiamondSillBackToSkillStruct = skill;
    if (name == RoleSkill) {
        const Handle<Skill> own = Game().NowRoleFace->Skill.get();
        Skill::RegisterBookSkillToFirstSkillButton(
            name, own->SkillButtonSpriteName, [own] { own->ChildSkill(); }, skill->SkillCost, time);
    } else if (const BookSkill* book = FindBookSkill(name)) {
        // A book's price is looked up from its price row; the entry's own SkillCost isn't read.
        Skill::RegisterBookSkillToFirstSkillButton(name, name, book->Cast, Skill::GetPriceOfSkills(book->PriceRow),
                                                   time);
    }
}

// With diamond, role_skill and one book in the list, role_skill gives the book and the book wraps
// round to role_skill. If nothing is active, the first book is returned.
LastItemManager::SkillEntry LastItemManager::GetNextSkill() const {
    constexpr std::size_t FirstBookIndex = RoleSkillIndex + 1;
    if (NowSkillList.size() <= FirstBookIndex) return nullptr;
    const auto active = std::ranges::find_if(NowSkillList, &NowSkillStruct::Active);
    if (active == NowSkillList.end()) return NowSkillList[FirstBookIndex];
    return active + 1 == NowSkillList.end() ? NowSkillList[RoleSkillIndex] : *(active + 1);
}

LastItemManager::SkillEntry LastItemManager::GetNowActiveNowSkillStruct() const {
    const auto active = std::ranges::find_if(NowSkillList, &NowSkillStruct::Active);
    return active == NowSkillList.end() ? nullptr : *active;
}

void LastItemManager::SwitchSkillToBuySkill(int cost, const Action& action) {
    // The cost goes into the entry first, because SwitchSkill reads it from there.
    NowSkillList.at(BuySkillIndex)->SkillCost = cost;
    SwitchSkill(NowSkillList[BuySkillIndex], action, SkillChangeTime);
}

void LastItemManager::SwitchSkillToBook(const SkillEntry& book) {
    AddSkill(book);
    SwitchSkill(book, {}, SkillChangeTime);
}

void LastItemManager::SwitchSkillToOriginSkill() {
    SwitchSkill(OriginSkill(), {}, SkillChangeTime);
}

void LastItemManager::SwitchSkillToOriginSkillWithOutTime() {
    SwitchSkill(OriginSkill(), {}, 0);
}

LastItemManager::SkillEntry LastItemManager::OriginSkill() const {
    // Falls back to the role's skill if nothing was remembered; at() throws if the list hasn't
    // been built.
    return DiamondSillBackToSkillStruct ? DiamondSillBackToSkillStruct : NowSkillList.at(RoleSkillIndex);
}

}  // namespace Tessimar
