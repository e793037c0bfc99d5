/*
 * Splits a spider in two: the object that walks the grid, and a body on a thread that takes part
 * in collisions. The skill's phases lower the body, switch its collider on, then switch it off and
 * raise it again. What the body touches decides whether it bites, dies or becomes a snowball or a
 * diamond. Those forms are kept in the monster's state together with the body's snow degree, and a
 * timer leads back from them. Entering Normal stows body and circle, which ends a skill or a form
 * alike.
 */
#include "monsters/kinds/spider.h"

#include "core/audio_manager.h"
#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "items/components/followers.h"
#include "items/kinds/attack_items.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "monsters/core/ordinary_monster.h"
#include "player/movement/move_ctrl.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char *BodyName = "spiderBody", *CircleName = "spiderCircle", *ThreadName = "monsterSpiderLine";
constexpr float spiderBodyLocalUp = 5, spiderBodyLocalDown = 0.05f, CircleScale = 0.8f;
constexpr Vec2 BodySize{0.22f, 0.22f};
constexpr float ThreadWidth = 0.02f;
constexpr float BaseCooldown = 3;

// The drop and the climb end this long before their states do.
constexpr float SettleTime = 0.1f;

// What walks the grid is only the spider's shadow.
class SpiderMonster final : public OrdinaryMonster, IMonsterSkill {
public:
    explicit SpiderMonster(const MonsterSite& site)
        : OrdinaryMonster(SpiderKind, site), spiderCircleGameObject(GameObject->RequireChild(CircleName)) {
        InitCdTime(BaseCooldown);
        StartWith<RandomMoveBehaviour>();
        Monster::IMonsterSkill = this;
        state = MonsterForm::SpiderBody;
        SpiderBodyGameObject = GameObject->RequireChild(BodyName);
        SpiderBodyCtrl = SpiderBodyGameObject->Get<spiderBodyCtrl>();
        // Hang and the trigger handlers go through this pointer, so it is set before a cast can
        // lower the body.
        SpiderBodyCtrl->thisMonster = this;

        // Also on entering Normal, since a death, a thaw or a frozen room can cut the drop short.
        FsmActionsDictionary["AfterSkill_Exit"] = [this] { Stow(); };
        NoramlEnterAction.Add([this] { Stow(); });
        Stow();
    }

private:
    // The configured time must exceed SettleTime: with 1 s before the skill, the drop takes 0.9 s
    // and the body hangs still for the last 0.1 s.
    void BeforeCast() override {
        const float seconds = MonsterConfigData->Beforeskilltime - SettleTime;
        SpiderBodyGameObject->SetActive(true);
        // Fits the thread and the body's visibility to the raised position at once, without
        // waiting for the next update.
        SpiderBodyCtrl->Hang();
        SpiderBodyGameObject->Tweens().LocalMoveY(spiderBodyLocalDown, seconds).Ease(Ease::InOutQuart);
        spiderCircleGameObject->SetActive(true);
        spiderCircleGameObject->Tweens().Scale(CircleScale, seconds).Ease(Ease::OutQuart);
        AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_whoosh");
    }

    // The body's collider is the way both to bite and to be hit, so the spider is open to blows
    // only while it can bite.
    void Cast() override { SetBiting(true); }

    void AfterCast() override {
        const float seconds = MonsterConfigData->Afterskilltime - SettleTime;
        // Off before the climb starts, so that a rising body touches nobody.
        SetBiting(false);
        SpiderBodyGameObject->Tweens().LocalMoveY(spiderBodyLocalUp, seconds).Ease(Ease::InQuart);
        spiderCircleGameObject->Tweens().Scale(0, seconds).Ease(Ease::InQuart);
    }

    void SetBiting(bool isBiting) { SpiderBodyGameObject->Get<BoxCollider>()->SetEnabled(isBiting); }

    // Puts both parts in the pose from which BeforeCast starts. It may run several times in a row,
    // since it sets fixed values.
    void Stow() {
        SetBiting(false);
        for (const ObjectRef& part : {SpiderBodyGameObject, spiderCircleGameObject}) {
            // A tween left running would move or scale the part again after the reset below.
            part->Tweens().Kill();
            part->SetActive(false);
        }
        SpiderBodyGameObject->SetLocalPosition({0, spiderBodyLocalUp, -0.5f});
        spiderCircleGameObject->SetLocalScale(0);
    }

    ObjectRef spiderCircleGameObject;
};

// The children are later found by these names, so the constants must be used on both sides.
void BuildSpider(ObjectRef object) {
    AddAnimatedSprite(object, "monster_spider_shadow", "SpiderShadow");
    object->Add<monsterCtrl>();

    const ObjectRef circle = GameObject::Create(CircleName, object);
    circle->SetLocalPosition({0, 0, 0.1f});
    circle->Add<SpriteRenderer>("monster_spider_web");

    const ObjectRef body = GameObject::Create(BodyName, object);
    // RestoreShape gives this tag back after a change of form.
    body->SetTag(BodyName);
    AddAnimatedSprite(body, "monster_spider", "Spider");
    body->Add<BoxCollider>(BodySize);
    body->Add<spiderBodyCtrl>();

    // As a child of the body, the thread moves with it. Its length stays 0 until Hang sets it.
    const ObjectRef thread = GameObject::Create(ThreadName, body);
    thread->SetLocalPosition({0, 0, 0.1f});
    thread->Add<SpriteRenderer>("monster_spider_thread")->DrawnSize = {ThreadWidth, 0};
}

void Register() {
    RegisterTemplates({{MyTools::PathOfMonsterPrefab + SpiderKind.TemplateName, BuildSpider}});
}

}  // namespace

const MonsterKind SpiderKind{"spider", 12, "monsterSpider", 0.8f, CreateKind<SpiderMonster>, Register};

// The shadow walks and the body is tweened, so the length of the thread is worked out again in
// both updates.
void spiderBodyCtrl::OnFixedUpdate() {
    Hang();
}

void spiderBodyCtrl::OnLateUpdate() {
    Hang();
}

// High on its thread, the body would hang into the room above. The thread hangs from the room's top edge, and the
// body comes into sight there: above that edge lie the counters.
void spiderBodyCtrl::Hang() {
    const bool isSeen = thisMonster->IsInCurrentRome();
    // Height left between the body and the room's top edge. With the edge at y 8, a body at 6 has
    // a reach of 2 and is seen; at 9 the reach is -1, so the thread has no length and the body is
    // transparent.
    const float reach = thisMonster->Rome->Area().Max.y - Object->Position().y;
    const ObjectRef thread = Object->RequireChild(ThreadName);
    thread->SetActive(isSeen);
    const float scale = glm::length(Object->WorldTransform().AxisY);
    // DrawnSize is in local units, hence the division: a reach of 2 at a world scale of 0.5 needs
    // a drawn length of 4.
    thread->Get<SpriteRenderer>()->DrawnSize = {ThreadWidth, std::max(reach, 0.0f) / scale};
    Object->Get<SpriteRenderer>()->Tint.a = isSeen && reach >= 0 ? 1 : 0;
}

void spiderBodyCtrl::OnTriggerEnter(ObjectRef other) {
    const std::string& tag = other->Tag();
    if (tag == MonsterTag::Role) return OnRoleTouch();
    if (tag == MonsterTag::Deadly) return thisMonster->Die();
    // Snow on a diamond starts a snowball of degree 1, since the diamond has set the degree to 0.
    if (tag == MonsterTag::SnowShot) return SetSnowDegreeNum(snowDegreeNum + 1);
    if (tag != MonsterTag::DiamondShot) return;
    // Cleared directly, because SetSnowDegreeNum(0) would restore the spider. It also lets the
    // diamond end in one step: backToMonster takes max(0 - 1, 0), which is 0, and that restores
    // the shape.
    snowDegreeNum = 0;
    Transform(MonsterForm::Diamond, "diamond", DiamondWandItem::monsterChangeLastTime);
}

// A snowball below the full degree does nothing to the role. A full one, or a diamond, breaks at
// the touch and pays 1.
void spiderBodyCtrl::OnRoleTouch() {
    if (thisMonster->state == MonsterForm::SpiderBody) return Bite();
    if (thisMonster->state == MonsterForm::SnowBall && snowDegreeNum < monsterCtrl::FullSnowDegree) return;
    thisMonster->Die();
    Game().MoneySystem->ChangeNum(1);
}

// One protection is used per bite: first a balloon, then the small dragon. Only without either is
// the role hurt and poisoned. With no HeartSystem, nothing is spent.
void spiderBodyCtrl::Bite() {
    if (!Game().HeartSystem) return;
    LastItemManager& carried = *Game().LastItemManager;
    if (carried.BalloonNum() > 0) {
        carried.SetBalloonNum(carried.BalloonNum() - 1);
    } else if (carried.IsHaveSmallDragon()) {
        carried.SmallDragonGameObject->Get<dragonFollowCtrl>()->AttackMonster(thisMonster);
    } else {
        HurtRole();
        Game().RoleGameObject->Get<MoveCtrl>()->Poison(carried.PoisonLastTime);
    }
}

void spiderBodyCtrl::SetSnowDegreeNum(int degree) {
    // Snow on a full snowball is ignored, and its timer is not renewed.
    if (degree > monsterCtrl::FullSnowDegree) return;
    snowDegreeNum = degree;
    if (degree > 0) return Transform(MonsterForm::SnowBall, SnowBallSprite(degree), SnowManItem::monsterChangeLastTime);
    RestoreShape();
}

// The spider stops, so that what it has become stays down within the role's reach.
void spiderBodyCtrl::Transform(MonsterForm form, Sprite sprite, float seconds) {
    thisMonster->Fsm->ChangeState(MonsterState::Stop);
    thisMonster->state = form;
    Object->SetTag(MonsterTag::Transformed);
    // Otherwise the running animation could replace the sprite set next.
    Object->Get<Animator>()->SetEnabled(false);
    Object->Get<SpriteRenderer>()->Sprite = sprite;
    const ObjectRef timer = thisMonster->ThisMonsterCtrl->GetNoMoveTimerGameObject();
    // One countdown at a time: a new form or degree starts its time afresh.
    timer->Tweens().Kill();
    timer->After(seconds, [this] { backToMonster(); });
}

// Thaws step by step: from degree 2 it goes to 1, which starts a new timer, and then to 0, which
// restores the spider. A dead or already restored one is left alone.
void spiderBodyCtrl::backToMonster() {
    if (!thisMonster->isAlive || thisMonster->state == MonsterForm::SpiderBody) return;
    SetSnowDegreeNum(glm::max(snowDegreeNum - 1, 0));
}

void spiderBodyCtrl::RestoreShape() {
    thisMonster->ThisMonsterCtrl->GetNoMoveTimerGameObject()->Tweens().Kill();
    thisMonster->state = MonsterForm::SpiderBody;
    thisMonster->GetAnimator();
    Object->SetTag(BodyName);
    Object->Get<Animator>()->SetEnabled(true);
    // Comes last, as entering Normal runs Stow: the body vanishes to its high place and the spider
    // walks on.
    thisMonster->Fsm->ChangeState(MonsterState::Normal);
}

}  // namespace Tessimar
