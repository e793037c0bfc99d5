// The states of an ordinary monster and their timers. The walk and the contacts have files of their own.
#include "monsters/core/monster_ctrl.h"

#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/state_machine.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float HappyLastTime = 1;

// Plants that share a room should not all shoot at once.
constexpr FloatRange PlantCooldownFactor{0.7f, 1.7f};
// The shadow offset is subtracted from the monster's position: it puts the shadow 0.152 lower and
// 4 further along z.
constexpr Vec3 EyeShadowOffset{0.003f, 0.152f, -4}, EyeBubblePlace{0.2625f, 0.4f, -6};

}  // namespace

// Runs when the monster adopts its object, before InitFsm. A monster without a config row keeps
// the Speed it has.
void monsterCtrl::Init(Handle<Rome> rome, Handle<Monster> monster) {
    ThisRome = rome;
    ThisMap = monster->Map;
    thisMonster = monster;
    if (monster->MonsterConfigData) monster->Speed = monster->MonsterConfigData->Speed * Game().SpeedRate;
}

void monsterCtrl::OnStart() {
    if (const auto picture = Object->Get<SpriteRenderer>()) spriteMonster = picture->Sprite;
}

// The machine must exist before its states are bound, and they must be bound before the first
// change. Init has no handlers, so the monster neither walks nor counts time until something else
// changes its state. Without a config row there are no tickers, and no state ends by itself.
void monsterCtrl::InitFsm(Handle<MonsterMoveBehaviour> monsterMoveBehaviour) {
    thisMonster->Fsm = StateMachine<MonsterState>::Initialize(this);
    thisMonster->MonsterMoveBehaviour = monsterMoveBehaviour;
    BindStates();
    ChangeState(MonsterState::Init);
    if (thisMonster->MonsterConfigData) CreateTickers(*thisMonster->MonsterConfigData);
}

void monsterCtrl::BindStates() {
    using enum MonsterState;
    using M = monsterCtrl;
    // Confuse and Stop have no timer and no update, so whoever puts a monster into them must also
    // take it out.
    auto& fsm = *thisMonster->Fsm;
    fsm.On(Normal).Enter(&M::Normal_Enter).Update(&M::Normal_Update);
    fsm.On(Sleep).Enter(&M::Sleep_Enter).Update(&M::Sleep_Update).Exit(&M::Sleep_Exit);
    fsm.On(Happy).Enter(&M::Happy_Enter).Update(&M::Happy_Update).Exit(&M::Happy_Exit);
    fsm.On(BeforeSkill).Enter(&M::BeforeSkill_Enter).Update(&M::BeforeSkill_Update);
    fsm.On(Skill).Enter(&M::Skill_Enter).Update(&M::Skill_Update).Exit(&M::Skill_Exit);
    fsm.On(AfterSkill).Enter(&M::AfterSkill_Enter).Update(&M::AfterSkill_Update).Exit(&M::AfterSkill_Exit);
    fsm.On(Confuse).Exit(&M::HideExpression);
    fsm.On(Stop).Enter(&M::Stop_Enter).Exit(&M::Stop_Exit);
}

void monsterCtrl::CreateTickers(const MonsterConfigData& row) {
    using enum MonsterState;
    // Builds the ticker that ends one state and starts the next. next is captured by value because
    // the ticker outlives this call.
    const auto lasting = [this](MonsterState state, float seconds, MonsterState next) {
        return Ticker(std::string(NameOf(state)), seconds, [this, next] { ChangeState(next); });
    };
    // Without a sleep time both tickers stay empty and the monster never dozes off. The random
    // part is drawn once for each monster: with Normaltime 5 and Normaltimeoffset 2 its waking
    // spell is fixed somewhere from 5 to 7 seconds.
    if (row.Sleeptime > 0) {
        NormalStateTicker = lasting(Normal, row.Normaltime + Random::Range(0.0f, row.Normaltimeoffset), Sleep);
        SleepStateTicker = lasting(Sleep, row.Sleeptime + Random::Range(0.0f, row.Sleeptimeoffset), Normal);
    }
    HappyStateTicker = lasting(Happy, HappyLastTime, Normal);
    // An empty ticker here is also a sign: BeginCastSkill and EndCastSkill then skip the warning
    // or the recovery.
    if (row.Beforeskilltime > 0) BeforeSkillStateTicker = lasting(BeforeSkill, row.Beforeskilltime, Skill);
    if (row.Afterskilltime > 0) AfterSkillStateTicker = lasting(AfterSkill, row.Afterskilltime, Normal);

    float cooldown = row.Skillcd;
    // A cooldown of 10 becomes 7 to 17 seconds, drawn once for each plant.
    if (thisMonster->Name == PlantMonsterName)
        cooldown *= Random::Range(PlantCooldownFactor.Min, PlantCooldownFactor.Max);
    SkillCdStateTicker = Ticker("SkillCd", cooldown, [this] { BeginCastSkill(); });
    SkillStateTicker = Ticker("Skill", row.Skilltime, [this] { EndCastSkill(); });
    _freshTargetMaxTime = row.Freshtargetsteptime;
}

void monsterCtrl::ChangeState(MonsterState state) {
    // Ignored until InitFsm has made the machine.
    if (thisMonster->Fsm) thisMonster->Fsm->ChangeState(state);
}

void monsterCtrl::Tick(std::optional<Ticker>& ticker) {
    // An empty ticker means that the state has no time limit. The Active flag goes along, so the
    // ticker knows whether the monster is in play.
    if (ticker) ticker->FrameTicker(Time::Delta(), thisMonster->Active);
}

void monsterCtrl::ForceStateToHappyState() {
    ChangeState(MonsterState::Happy);
}

void monsterCtrl::BeginCastSkill() {
    // A kind with no warning time strikes at once.
    ChangeState(BeforeSkillStateTicker ? MonsterState::BeforeSkill : MonsterState::Skill);
}

void monsterCtrl::EndCastSkill() {
    // Also reached from Monster::SetSpeedUpBlockNum when a charge has used up its cells, so a
    // skill can end before its own ticker does.
    ChangeState(AfterSkillStateTicker ? MonsterState::AfterSkill : MonsterState::Normal);
}

void monsterCtrl::CallSkill(void (IMonsterSkill::*step)()) {
    const Monster& monster = *thisMonster;
    // A kind without a skill still passes through the skill states, but nothing is called. The
    // dead and the inactive cast nothing either.
    if (monster.IMonsterSkill && monster.Active && monster.isAlive) (monster.IMonsterSkill->*step)();
}

void monsterCtrl::RunHook(std::string_view name) {
    // Hooks are optional, and a name that nobody registered is skipped. The map compares without
    // building a std::string, which lets it search by string_view.
    const auto hook = thisMonster->FsmActionsDictionary.find(name);
    if (hook != thisMonster->FsmActionsDictionary.end()) hook->second();
}

void monsterCtrl::Normal_Enter() {
    thisMonster->NoramlEnterAction.Raise();
}

void monsterCtrl::Normal_Update() {
    // The cooldown counts only in this state, so time spent asleep, happy or casting does not
    // bring the next skill closer.
    Walk();
    Tick(NormalStateTicker);
    Tick(SkillCdStateTicker);
}

void monsterCtrl::Sleep_Enter() {
    ShowExpression("sleep");
}

void monsterCtrl::Sleep_Update() {
    Tick(SleepStateTicker);
}

void monsterCtrl::Sleep_Exit() {
    HideExpression();
    _freshTargetTimer = _freshTargetMaxTime;
}

void monsterCtrl::Happy_Enter() {
    RunHook("Happy_Enter");
    thisMonster->HappyEnterAction.Raise();
    ShowExpression("happy");
}

void monsterCtrl::Happy_Update() {
    // The ticker comes before the hook, so the hook still runs in the frame in which the time is
    // up.
    Tick(HappyStateTicker);
    RunHook("Happy_Update");
}

void monsterCtrl::Happy_Exit() {
    HideExpression();
    RunHook("Happy_Exit");
}

void monsterCtrl::BeforeSkill_Enter() {
    CallSkill(&IMonsterSkill::BeforeCast);
}

void monsterCtrl::BeforeSkill_Update() {
    Tick(BeforeSkillStateTicker);
}

void monsterCtrl::Skill_Enter() {
    CallSkill(&IMonsterSkill::Cast);
}

void monsterCtrl::Skill_Update() {
    Tick(SkillStateTicker);
    // Reads the row unchecked, so only a monster with MonsterConfigData may enter Skill.
    // Isskillmove decides whether the kind keeps walking while it strikes.
    if (thisMonster->MonsterConfigData->Isskillmove) Walk();
}

// Also for a monster that a frozen room has just made inactive, or its beam would burn on while it sleeps.
void monsterCtrl::Skill_Exit() {
    // The Active test of CallSkill is left out here on purpose, but a dead monster is still passed
    // over.
    if (thisMonster->IMonsterSkill && thisMonster->isAlive) thisMonster->IMonsterSkill->EndSkill_0();
}

void monsterCtrl::AfterSkill_Enter() {
    CallSkill(&IMonsterSkill::AfterCast);
}

void monsterCtrl::AfterSkill_Update() {
    Tick(AfterSkillStateTicker);
}

void monsterCtrl::AfterSkill_Exit() {
    RunHook("AfterSkill_Exit");
}

void monsterCtrl::Stop_Enter() {
    if (thisMonster->Animator) thisMonster->Animator->SetEnabled(false);
    // Holds every tween on the object, timers made with After included. Stop_Exit gives back only
    // the animator.
    Object->Tweens().Pause();
}

// A diamond that a frozen room sends to sleep keeps its look.
void monsterCtrl::Stop_Exit() {
    if (thisMonster->Animator && thisMonster->state != MonsterForm::Diamond) thisMonster->Animator->SetEnabled(true);
}

void monsterCtrl::ShowExpression(Sprite sprite) {
    // This call makes the bubble if there is none, so it must come before PlaceEyeShadow, which
    // hangs the bubble on the shadow.
    thisMonster->GetExpretionSpriteRender()->Sprite = sprite;
    if (ShadowGameObject) PlaceEyeShadow();
}

void monsterCtrl::HideExpression() {
    // Only the picture is cleared; the bubble object stays for the next mood.
    thisMonster->GetExpretionSpriteRender()->Sprite = {};
}

// The bubble rides on the shadow, so that it stays upright too.
void monsterCtrl::PlaceEyeShadow() {
    // Set again at each call, because the shadow must not turn with the monster.
    ShadowGameObject->SetRotation(0);
    ShadowGameObject->SetPosition(Object->Position() - EyeShadowOffset);
    const ObjectRef bubble = thisMonster->noWayGameObject;
    // The shadow is placed on every call, but the bubble is moved over only once; after that it
    // follows its new parent.
    if (!bubble || bubble->Parent() == ShadowGameObject) return;
    bubble->SetParent(ShadowGameObject, false);
    bubble->SetLocalPosition(EyeBubblePlace);
}

}  // namespace Tessimar
