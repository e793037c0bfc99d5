// How a monster dies, what it leaves behind, and how it comes back.
#include <algorithm>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "items/kinds/keys.h"
#include "items/kinds/passive_items.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/kinds/spider.h"
#include "player/stats/heart_system.h"
#include "world/cells/eggs.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr Color GhostTint = Color::Hex(0xE94E4E, 200.0f / 255);
constexpr Vec2 BossBarOutOfView{0, 55};
constexpr float BurstDepth = 1.5f, FragmentDepth = 1.4f;

// The two items are checked separately, so one kill can pay out for both.
void RewardKillWithHearts() {
    const auto hearts = Game().HeartSystem;
    if (!hearts) return;
    const LastItemManager& carried = *Game().LastItemManager;
    if (carried.IsHaveCrazyBlood) hearts->AddOneblood();
    if (carried.IsHaveBloodTooth && Random::Range(0, BloodToothItem::RateNum) == 0) hearts->AddOneblood();
}

}  // namespace

// The order matters. Vanish clears isAlive, so a second call does nothing. The egg is thrown and
// the monster moved to the dead list before CheckRomeCleared, which reads both IsEggState and the
// lists; checked earlier, the room would still count this monster as alive.
void Monster::DiePartCode() {
    if (!isAlive) return;
    AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_monster_death");
    DieNumCheckAction.Raise(_id);
    CreateAnimationBoom();

    // While still alive, so that a skill under way is ended.
    Fsm->ChangeState(MonsterState::Stop);
    Vanish();
    ThrowEgg();
    MoveToDeadList();
    DieLeaveItemAction.Raise();
    CheckRomeCleared();
}

void Monster::Vanish() {
    CleanAttachState();
    // Kept for Save_0, which puts the monster back on this cell.
    DieBlock = NowBlock();
    GameObject->Tweens().Kill();
    GameObject->SetActive(false);
    // The arrows are counted on the map, not on this object, so hiding the monster would leave
    // them behind.
    RemoveAllViaLinePoint();
    isAlive = false;
}

void Monster::CleanAttachState() {
    if (NetGameObject) PerBlockTime = RealBlockTime;
    // The member is emptied before the object goes, so no handle to a destroyed net or flower
    // stays behind for the next call.
    MyTools::KillGameObject(std::exchange(NetGameObject, {}));
    MyTools::KillGameObject(std::exchange(SnowFlowerGameObject, {}));
    IsNetBySnowFlower = IsForzenBySnowFlower = false;
    StunTimeLeft = 0;
}

void Monster::MoveToDeadList() {
    const Handle<Monster> self = this;
    std::erase(Rome->MonstersBehaviour->MonstersAliveList, self);
    Rome->MonstersBehaviour->MonstersDeadList.push_back(self);
}

// Without a nest there is no egg, and IsEggState stays as it was. With one, the flag keeps the
// room from counting as cleared until HatchOn drops it.
void Monster::ThrowEgg() {
    const Handle<Block> nest = MyTools::GetOneRandomElement(Map->BloodBlocksList);
    if (!nest) return;
    const Vec3 from = GameObject->Position();
    const auto egg = MyTools::CreateGameObject("Monster/_Prefab/MonsterEgg", from)->Get<MonsterEggCtrl>();
    egg->Monster = this;
    egg->CreateEgg(from, nest);
    IsEggState = true;
}

// A room is cleared when no monster lives, no nest is left and no dead monster is still an egg.
// The event carries the cell of the monster whose death completed this.
void Monster::CheckRomeCleared() {
    const MonstersBehaviour& spawner = *Rome->MonstersBehaviour;
    if (!spawner.MonstersAliveList.empty() || !Map->BloodBlocksList.empty()) return;
    if (std::ranges::any_of(spawner.MonstersDeadList, [](const auto& dead) { return dead->IsEggState; })) return;
    spawner.MonsterAllDieDoAction.Raise(NowPoint());
}

void Monster::NormalDieLeaveItem() {
    if (isGhost || Rome->BackDoorBlock) return;
    // Set before the rewards: while it holds, another death of this monster adds nothing to the
    // kill count and gives no drop or hearts.
    isGhost = true;
    SpriteRenderer->Tint = GhostTint;
    if (SpiderBodyGameObject) SpiderBodyGameObject->Get<Engine::SpriteRenderer>()->Tint = GhostTint;
    ++Game().KillMonsterNum;
    LeaveDrop();
    RewardKillWithHearts();
    if (BossBloodBarGameObject) BossBloodBarGameObject->Rect()->SetAnchoredPosition(BossBarOutOfView);
}

void Monster::LeaveDrop() {
    if (!IsKeyMonster) return Item::CreateMonsterOutRandomItem(NowPoint(), Rome);
    const Point cell = Map->GetAroundEmptyPoint(NowPoint());
    if (cell != Point()) Item::CreateOneItemByName(KeyRandomItem::ItemDataName, cell, Rome);
}

// Returns the blood burst, not the fragments, so the overload with a colour recolours the blood
// alone.
ObjectRef Monster::CreateDeathBurst() {
    const Vec2 place = GameObject->Position();
    MyTools::CreateGameObject("Partical/CorpseFragmentPartical", Vec3(place, FragmentDepth));
    return MyTools::CreateGameObject("Partical/" + BloodParticalName, Vec3(place, BurstDepth));
}

void Monster::CreateAnimationBoom() {
    CreateDeathBurst();
}

void Monster::CreateAnimationBoom(Color color) {
    CreateDeathBurst()->Get<Particles>()->Style.StartColor = color;
}

// A monster that is still alive, or has no Fsm, is not moved or revived, but AfterSaveDoAction is
// raised for it all the same.
void Monster::Save_0() {
    if (!Rome->MonstersBehaviour) return;
    if (Fsm && !isAlive) {
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_relive");
        // Must come before ChangeMonsterPoint, since FreshToPointRoadList plans nothing for a dead
        // monster.
        isAlive = true;
        ThisMonsterCtrl->ChangeMonsterPoint(DieBlock);
        ReturnToLife();
    }
    AfterSaveDoAction.Raise();
}

// The same steps as a revival, but on the given block instead of DieBlock. IsEggState is dropped
// last, so listeners to AfterSaveDoAction still find it set.
void Monster::HatchOn(Handle<Block> block) {
    isAlive = true;
    ThisMonsterCtrl->ChangeMonsterPoint(block);
    ReturnToLife();
    AfterSaveDoAction.Raise();
    IsEggState = false;
}

// A monster may have died as a diamond or a rolling ball. Setting the snow degree to 0 gives back
// its form, sprite and tag and returns it to the Normal state; where there is a SpiderBodyCtrl,
// that one is reset instead.
void Monster::ReturnToLife() {
    if (SpiderBodyCtrl)
        SpiderBodyCtrl->SetSnowDegreeNum(0);
    else
        ThisMonsterCtrl->SetSnowDegreeNum(0);
    Active = true;
    PerBlockTime = RealBlockTime;
    GameObject->SetActive(true);

    const Handle<Monster> self = this;
    std::erase(Rome->MonstersBehaviour->MonstersDeadList, self);
    // Undoes MoveToDeadList, so that CheckRomeCleared counts the monster as alive again.
    Rome->MonstersBehaviour->MonstersAliveList.push_back(self);
}

}  // namespace Tessimar
