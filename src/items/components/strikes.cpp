/*
 * Runs two strikes that act over time. The scarecrow repeats its lure on a timer once beginSkill
 * has given it a cell, and the hammer drops frame by frame after BeginMove, then fades and removes
 * itself.
 */
#include "items/components/strikes.h"

#include "items/item_tools.h"

namespace Tessimar {
namespace {

// Stands the scarecrow's pole on its cell.
constexpr float ScarecrowLift = 0.2f;
constexpr float HammerFadeTime = 0.2f;

}  // namespace

void scarecrowCtrl::beginSkill(float perTime, float allTime, Point point) {
    _point = point;
    // The count is cut to a whole number: 5 s at one call every 2 s gives 2 calls, the first after
    // 2 s.
    Object->After(perTime, {}).Loops(static_cast<int>(allTime / perTime)).OnLoop([this] { MonstersAttackMe(); });
}

void scarecrowCtrl::OnStart() {
    Object->SetY(Object->Position().y + ScarecrowLift);
}

void scarecrowCtrl::MonstersAttackMe() const {
    LureMonsters(_point);
}

void HammerCtrl::BeginMove(ObjectRef target, float upDistance, float time) {
    _targetGameObject = target;
    _landing = Vec2(target->Position());
    _speed = upDistance / time;
    _moveTag = true;
    Object->SetPosition({_landing + Vec2(0, upDistance), ItemDepth});
}

void HammerCtrl::OnUpdate() {
    if (!_moveTag) return;
    // A target that still exists moves the landing point; once it is gone, the last one stands.
    if (_targetGameObject) _landing = Vec2(_targetGameObject->Position());
    const float y = Object->Position().y - _speed * Time::Delta();
    _moveTag = y > _landing.y;
    // Held at the landing height, so a long frame can't carry the hammer below it. The fade then
    // starts once, as _moveTag is now off.
    Object->SetPosition({_landing.x, std::max(y, _landing.y), ItemDepth});
    if (!_moveTag) Object->Get<SpriteRenderer>()->Tweens().Fade(0, HammerFadeTime).OnComplete(Removing(Object));
}

}  // namespace Tessimar
