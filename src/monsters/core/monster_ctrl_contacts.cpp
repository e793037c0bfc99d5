// What touches a monster: weapons that kill it, shots that transform it, and the role collecting or pushing it.
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/kinds/attack_items.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// In cells, by the side on which the role stands. Each is further than any room reaches.
Vec2 RollAwayFrom(const std::string& side) {
    constexpr float Across = 19, Along = 13;
    if (side == "up") return {0, -Along};
    if (side == "down") return {0, Along};
    if (side == "right") return {-Across, 0};
    if (side == "left") return {Across, 0};
    return {0, 0};
}

}  // namespace

void monsterCtrl::OnTriggerEnter(ObjectRef other) {
    if (!thisMonster || !thisMonster->isAlive) return;
    const std::string& tag = other->Tag();
    if (tag == MonsterTag::Deadly) return OnDeadlyTouch();

    // Bosses cannot be transformed, and so cannot be collected or pushed either.
    if (!thisMonster->Fsm) return;
    if (_roll.IsAlive() && IsObstacle(other)) return Crash();
    if (tag == MonsterTag::Role) return OnRoleTouch(other);
    if (_roll.IsAlive()) return;
    if (tag == MonsterTag::DiamondShot) return BecomeDiamond();
    if (tag == MonsterTag::SnowShot) SetSnowDegreeNum(snowDegreeNum + 1);
}

void monsterCtrl::OnDeadlyTouch() {
    const std::string& own = Object->Tag();
    if (own == "puppetHeart" || own == "puppetBoss" || own == "loverBoss") return WoundAction.Raise();
    if (own != "popBoss" && own != "thornBoss" && own != "puppetLimbs" && own != "snake") thisMonster->Die();
}

void monsterCtrl::OnRoleTouch(ObjectRef role) {
    if (thisMonster->state == MonsterForm::Diamond) {
        KillOutright();
        Game().MoneySystem->ChangeNum(1);
    } else if (snowDegreeNum == FullSnowDegree) {
        Roll(role);
    }
}

void monsterCtrl::Roll(ObjectRef role) {
    const Vec2 cells = RollAwayFrom(MyTools::GetDirectionOfHitmeGameObject(Object, role));
    if (cells == Vec2(0)) return;
    AudioManager::GetInstance().PlayNewSound(Object, "sfx_push_ball");
    Object->SetTag(MonsterTag::Deadly);
    _roll.Kill();

    // The roll belongs to this component, out of reach of a room's freeze, which would never resume it.
    // A ball that meets no wall has left the room through a tunnel, and must not thaw out there.
    const float seconds = glm::length(cells) * SnowManItem::monsterBecomeSnowBallMovePerBlockTime;
    _roll = Object->Tweens()
                .Move(Object->Position() + Vec3(cells * CellPitch, 0), seconds)
                .Ease(Ease::Linear)
                .Target(this)
                .OnComplete([this] { KillOutright(); });
}

void monsterCtrl::Crash() {
    _roll.Kill();
    KillOutright();
    if (thisMonster->Id() != "snail") Game().MoneySystem->ChangeNum(1);
}

void monsterCtrl::KillOutright() {
    thisMonster->Die();
    if (thisMonster->isAlive) thisMonster->Die();
}

void monsterCtrl::BecomeDiamond() {
    snowDegreeNum = 0;
    Transform(MonsterForm::Diamond, "diamond", DiamondWandItem::monsterChangeLastTime);
}

void monsterCtrl::SetSnowDegreeNum(int degree) {
    if (degree > FullSnowDegree) return;
    snowDegreeNum = degree;
    if (!thisMonster) return;
    if (degree > 0) return Transform(MonsterForm::SnowBall, SnowBallSprite(degree), SnowManItem::monsterChangeLastTime);

    _roll.Kill();
    GetNoMoveTimerGameObject()->Tweens().Kill();
    thisMonster->state = MonsterForm::Monster;
    thisMonster->SpriteRenderer->Sprite = spriteMonster;
    thisMonster->GetAnimator();
    Object->Tweens().Resume();
    Object->SetTag(MonsterTag::Hurts);
    ChangeState(MonsterState::Normal);
}

void monsterCtrl::Transform(MonsterForm form, Sprite sprite, float seconds) {
    ChangeState(MonsterState::Stop);
    thisMonster->state = form;
    thisMonster->SpriteRenderer->Sprite = sprite;
    if (!_roll.IsAlive()) Object->SetTag(MonsterTag::Transformed);
    const ObjectRef timer = GetNoMoveTimerGameObject();
    timer->Tweens().Kill();
    timer->After(seconds, [this] { BackToMonster(); });
}

void monsterCtrl::BackToMonster() {
    if (!thisMonster->isAlive) return;
    if (thisMonster->state == MonsterForm::Diamond) SetSnowDegreeNum(0);
    if (thisMonster->state == MonsterForm::SnowBall) SetSnowDegreeNum(snowDegreeNum - 1);
}

ObjectRef monsterCtrl::GetNoMoveTimerGameObject() {
    if (!_noMoveTimerGameObject) {
        _noMoveTimerGameObject = GameObject::Create("NoMoveTimer");
        ThisRome->ShouldPauseGameObjectList.push_back(_noMoveTimerGameObject);
    }
    return _noMoveTimerGameObject;
}

}  // namespace Tessimar
