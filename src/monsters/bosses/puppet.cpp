/*
 * Runs the fight from the shield through the breaks to the death. The constructor works out the
 * assembled positions, lays the sword and makes the five parts; taking the sword starts both the
 * body's walk and the shooting. A broken shield then sends control round a circle: CastBreak,
 * AfterArriveCenterBlock, BreakLimbs, CastCombine, FnCheckIsAllLimbsArrive, CombineLimbs,
 * AfterCombineLimbs, and from there back to walking or on to Die. Body and parts take turns at
 * being active, while the timers that drive the circle hang on the body.
 */
#include "monsters/bosses/puppet.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/bosses/new_lover_boss.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "world/cells/boss_cells.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr BossKind Puppet{"puppet", "puppetBoss", "boss_puppet_leave", "ToyMultiple_0", 0.2f};

// The shots aim above the body's feet, where most of it is drawn; its trigger sits there, about a cell wide.
constexpr float BodyRadius = 0.16f;
constexpr Vec2 BodyMiddle{0, 0.1f};

// A larger z lies further back: the heart at Depth + 0.1 is behind the links at Depth + 0.05, and
// these are behind the other assembled parts at Depth.
constexpr float HeartDepth = Monster::Depth + 0.1f;
constexpr Vec3 HeartOffset{0, 0.08f, 0}, LeftHandOffset{-0.07f, 0.06f, 0}, RightHandOffset{0.07f, 0.05f, 0};
constexpr Vec3 HeadOffset{0, 0.24f, 0}, LegOffset{0, -0.1f, 0};

constexpr float ReassembledWait = 1.8f, HeartFlashTime = 0.2f;
constexpr float ArrivalCheckTime = 1;
constexpr Point SwordOffset{-2, 0};

// The shield glows less as it wears down.
constexpr float FaintestShield = 0.2f;

MonsterSite AtCentre(const MonsterSite& site) {
    return MonsterSite::At(site.Map->Centre(), site.Rome);
}

void BuildPuppet(ObjectRef object) {
    BuildCreature(object, "puppet_boss", "Puppet", "puppetBoss", BodyRadius);
    object->Get<CircleCollider>()->Offset = BodyMiddle;
    const ObjectRef shield = GameObject::Create("shield", object);
    // Local z decides the layers: the shield at -0.05 covers the small heart at -0.02, and both
    // lie in front of the body at 0.
    shield->SetLocalPosition({BodyMiddle, -0.05f});
    AddAnimatedSprite(shield, "puppet_shield", "PuppetShield");
    const ObjectRef heart = GameObject::Create("heartAnima", object);
    // The same offset as in heartVector3, so that the small heart and the loose one coincide when
    // the body gives way to its parts.
    heart->SetLocalPosition({HeartOffset.x, HeartOffset.y, -0.02f});
    AddAnimatedSprite(heart, "puppet_heart_small", "PuppetHeartBeat");
}

void BuildSword(ObjectRef object) {
    object->Add<SpriteRenderer>("blood_sword");
    object->Add<bloodSwordCtrl>();
}

}  // namespace

PuppetBoss::PuppetBoss(const MonsterSite& site) : RecalledWalker<Boss>(Puppet, AtCentre(site)) {
    // Has to run before CreateLimbs, because the constructors of the parts copy these static
    // vectors into AssembledPosition.
    CaculatePositions();
    ThisMonsterCtrl->WoundAction.Add([this] {
        // Wounds on a dying body leave the shield alone, so that no break starts during the death.
        if (isAlive && !IsDying()) SetShieldNum(shieldNum - 1);
    });
    LaySword();
    GetAnimatorOfHeart();
    CreateLimbs();
    Game().SetAllBloodCount(Game().AllBloodCount());
    // The bar follows the heart, not the shield: the wound handler set in CreateLimbs takes one
    // point off it.
    CreatBossBloodBar(MaxHeartBloodNum, MaxHeartBloodNum);
}

void PuppetBoss::CaculatePositions() {
    const Vec3 centre(Vec2(Rome->GetBlockPositionByPoint(Map->Centre())), Depth);
    heartVector3 = Vec3(Vec2(centre + HeartOffset), HeartDepth);
    leftHandVector3 = centre + LeftHandOffset;
    rightHandVector3 = centre + RightHandOffset;
    headVector3 = centre + HeadOffset;
    legVector3 = centre + LegOffset;
}

Point PuppetBoss::SwordCell() const {
    return Map->Centre() + SwordOffset;
}

// The sword's cell is not free while the sword lies there, so that nothing else is laid on it.
void PuppetBoss::LaySword() {
    LayOnCell(SwordCell(), "bloosSword")->SetBehaviour<TakeSwordBlockEnterBehaviour>([this] { TakeSword(); });
}

void PuppetBoss::GetAnimatorOfHeart() {
    // BuildPuppet gives the child this name. Without such a child the handle stays empty, which
    // AfterCombineLimbs allows for.
    for (const ObjectRef& child : GameObject->Children())
        if (child->Name() == "heartAnima") animatorOfHeart = child->Get<Engine::Animator>();
}

// The parts are made once for the whole fight; breaking and gathering show and hide the same five
// objects.
void PuppetBoss::CreateLimbs() {
    const MonsterSite centre = MonsterSite::At(Map->Centre(), Rome);
    heartOfPuppet = MakeForScene<HeartOfPuppet>(centre);
    rightHandOfPuppet = MakeForScene<RightHandOfPuppet>(centre);
    leftHandOfPuppet = MakeForScene<LeftHandOfPuppet>(centre);
    legOfPuppet = MakeForScene<LegOfPuppet>(centre);
    headOfPuppet = MakeForScene<HeadOfPuppet>(centre);
    heartOfPuppet->ThisMonsterCtrl->WoundAction.Add([this] {
        const Handle<Engine::SpriteRenderer> heart = heartOfPuppet->SpriteRenderer;
        heart->Tint = Colors::Red;
        heartOfPuppet->GameObject->After(HeartFlashTime, [heart] { heart->Tint = Colors::White; });
        // SetHeartBloodNum ignores a count below 0, so further wounds leave an empty heart at 0.
        SetHeartBloodNum(heartBloodNum - 1);
        SetDisplayBloodNum(DisplayBloodNum() - 1);
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_boss_hurt");
        MyTools::CreateGameObject("Partical/RedBoomParti", heartOfPuppet->GameObject->Position());
    });
    // Set while the parts are still inactive, because puppetLimbsLinkCtrl::OnStart creates its
    // links on AnotherGameObject.
    leftHandOfPuppet->GameObject->Get<puppetLimbsLinkCtrl>()->AnotherGameObject = rightHandOfPuppet->GameObject;
    headOfPuppet->GameObject->Get<puppetLimbsLinkCtrl>()->AnotherGameObject = legOfPuppet->GameObject;
}

std::vector<Handle<PuppetLimb>> PuppetBoss::Limbs() const {
    return {heartOfPuppet, leftHandOfPuppet, rightHandOfPuppet, headOfPuppet, legOfPuppet};
}

void PuppetBoss::SetShieldNum(int shield) {
    if (shield < -1) return;
    shieldNum = shield;
    if (shield == -1) {
        CastBreak();
        // Refilled before the tint is worked out, so that -1 never enters the fraction and the
        // shield glows fully again.
        shieldNum = realShieldNum;
    }
    // At 4 of 8 the alpha is 0.2 + 0.8 * 0.5 = 0.6, and at 0 it is 0.2.
    const float left = float(shieldNum) / float(realShieldNum);
    GameObject->RequireChild("shield")->Get<Engine::SpriteRenderer>()->Tint.a =
        FaintestShield + (1 - FaintestShield) * left;
}

void PuppetBoss::SetHeartBloodNum(int blood) {
    if (blood < 0) return;
    heartBloodNum = blood;
    // An empty heart changes its picture here but does not end the fight; AfterCombineLimbs reads
    // the count and decides.
    if (blood == 0) heartOfPuppet->SpriteRenderer->Sprite = "breakHeartOfPuppet";
}

void PuppetBoss::TakeSword() {
    if (isTakeSword) return;
    // Set before MoveToTarget, whose override refuses to walk while this is false. It also turns a
    // second call away, so that there is one sword and one chain of shots.
    isTakeSword = true;
    Rome->HaveStartMove = true;
    // The leg's ReturnCell is this same cell, the centre plus (-2, 0), so this also clears the
    // place the leg later walks back to.
    Map->Blocks[SwordCell()]->Vacate();
    MoveToTarget();

    const ObjectRef role = Game().RoleGameObject;
    AttachAttackGameObject = MyTools::CreateGameObject("bloodSword", role->Position(), role);
    AttachAttackGameObject->SetLocalPosition(Vec3(0));
    Rome->ShouldPauseGameObjectList.push_back(AttachAttackGameObject);
    _bloodSwordCtrl = AttachAttackGameObject->Get<bloodSwordCtrl>();
    // The callback lives on the sword, so it holds a Handle and tests it first: without a boss it
    // returns false and the shooting ends.
    _bloodSwordCtrl->PerShootDoSthAction = [boss = Handle<PuppetBoss>(this)] { return boss && boss->PerShootDoSth(); };
    _bloodSwordCtrl->PuppetBoss = this;
}

// Once the balls are spent, every eleventh shot costs a heart, and the ten balls it brings pay for the next ten.
bool PuppetBoss::PerShootDoSth() {
    // A heart is exchanged when the count was exactly 0. The count has then already become -1, so
    // the result is false unless the exchange lifts it to 0 or more. With 3 balls, 2 are left and
    // no heart is touched.
    const int balls = Game().AllBloodCount();
    Game().SetAllBloodCount(balls - 1);
    if (balls == 0) NewLoverBoss::OneHeartToBlood();
    return Game().HeartSystem && Game().AllBloodCount() >= 0;
}

void PuppetBoss::MoveToTarget() {
    if (isTakeSword) RecalledWalker<Boss>::MoveToTarget();
}

void PuppetBoss::Face(Vec2 way) {
    if (!Animator) return;
    // Both tests run, so when both parts of the way pass the threshold the vertical animation is
    // played last and stays.
    if (glm::abs(way.x) > FacingThreshold) Animator->Play(way.x > 0 ? "puppetRight" : "puppetLeft");
    if (glm::abs(way.y) > FacingThreshold) Animator->Play(way.y > 0 ? "puppetUp" : "puppetDown");
}

// The break: the body walks to the centre and falls apart there.
void PuppetBoss::CastBreak() {
    TurnRoadToPoint(Map->Centre());
}

void PuppetBoss::AfterArriveCenterBlock() {
    // BreakLimbs sets its timer on the body, which is deactivated right after, so the gathering
    // relies on After counting on an inactive object.
    BreakLimbs(breakUseTime);
    GameObject->SetActive(false);
}

void PuppetBoss::BreakLimbs(float time) {
    for (const Handle<PuppetLimb>& limb : Limbs()) {
        limb->isArrive = false;
        // The recall and CombineLimbs both switch this off. Unless each break switches it on
        // again, the head's MoveToTarget returns at once.
        limb->IsAutoMoveToTarget = true;
        limb->GameObject->SetActive(true);
        // All parts spread at Depth, the heart included, so it comes forward for the break; its
        // AssembledPosition takes it back to HeartDepth.
        const Vec3 spread(Vec2(Rome->GetBlockPositionByPoint(limb->SpreadCell)), Depth);
        limb->GameObject->Tweens().Move(spread, time).Ease(Ease::Linear).OnComplete([limb] { limb->MoveToTarget(); });
    }
    // The timer starts with the break: 10 - 1 = 9 seconds, of which 1 goes on the glide and 8 on
    // wandering.
    GameObject->After(breakStateLastTime - time, [this] { CastCombine(); });
}

void PuppetBoss::CastCombine() {
    // A part that already stands on its return cell has no road to end; it reports through OnNoWay
    // instead, and so still sets isArrive.
    for (const Handle<PuppetLimb>& limb : Limbs()) limb->TurnRoadToPoint(limb->ReturnCell);
    FnCheckIsAllLimbsArrive(ArrivalCheckTime);
}

// Tests at once and then every perTime seconds, so the gathering may start up to that much after
// the last arrival. One part that has not arrived keeps the whole puppet waiting.
void PuppetBoss::FnCheckIsAllLimbsArrive(float perTime) {
    const auto limbs = Limbs();
    if (std::ranges::all_of(limbs, [](const auto& limb) { return limb->isArrive; })) return CombineLimbs(breakUseTime);
    GameObject->After(perTime, [this, perTime] { FnCheckIsAllLimbsArrive(perTime); });
}

void PuppetBoss::CombineLimbs(float time) {
    for (const Handle<PuppetLimb>& limb : Limbs()) {
        limb->isArrive = false;
        limb->IsAutoMoveToTarget = false;
        limb->GameObject->SetActive(true);
        const Tween glide = limb->GameObject->Tweens().Move(limb->AssembledPosition, time).Ease(Ease::Linear);
        // The end of the leg's glide stands for all five: they take equal time and the leg's
        // starts last, so the leg has to stay at the end of Limbs().
        if (limb == legOfPuppet)
            glide.OnComplete([this] { AfterCombineLimbs(); });
        else
            glide.OnComplete([limb] { limb->MoveToTarget(); });
    }
}

void PuppetBoss::AfterCombineLimbs() {
    for (const Handle<PuppetLimb>& limb : Limbs()) limb->GameObject->SetActive(false);
    GameObject->SetActive(true);
    // OnDetour switched this off when the body was called to the centre.
    IsAutoMoveToTarget = true;
    const bool isHeartLeft = heartBloodNum > 0;
    if (animatorOfHeart) animatorOfHeart->Play(isHeartLeft ? "heartPump" : "heartBreak");
    // The outcome is captured before the wait, so that it agrees with the heart animation just
    // started.
    GameObject->After(ReassembledWait, [this, isHeartLeft] {
        if (isHeartLeft)
            MoveToTarget();
        else
            Die();
    });
}

void PuppetBoss::OnDying() {
    Game().IsKilledFinalBoss = true;
}

void PuppetBoss::ClearArena() {
    for (const Handle<PuppetLimb>& limb :
         std::vector<Handle<PuppetLimb>>{headOfPuppet, heartOfPuppet, leftHandOfPuppet, rightHandOfPuppet, legOfPuppet})
        limb->Die();
    // Empty when the sword was never taken.
    if (!AttachAttackGameObject) return;
    // Taken off the list before it is killed, so that the room does not keep an entry for a dead
    // object.
    std::erase(Rome->ShouldPauseGameObjectList, AttachAttackGameObject);
    MyTools::KillGameObject(AttachAttackGameObject);
}

void RegisterPuppetTemplates() {
    RegisterTemplates({{Puppet.Template, BuildPuppet}, {"bloodSword", BuildSword}});
    RegisterPuppetLimbTemplates();
}

}  // namespace Tessimar
