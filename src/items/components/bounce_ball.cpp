#include "items/components/bounce_ball.h"

#include "core/audio_manager.h"
#include "items/item_tools.h"
#include "monsters/bosses/frog.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float LiveTime = 5, NotHurtTime = 0.2f, BurstTime = 1;
constexpr float BossRedTime = 0.9f, BossFadeTime = 0.1f;

// By the side that the ball was hit on. Each flight is longer than any room.
struct Flight {
    const char* Side;
    Vec2 Cells;
    const char* Animation;
};

constexpr Flight Flights[] = {
    {"up", {0, -13}, "bounceToDown"},
    {"down", {0, 13}, "bounceToUp"},
    {"right", {-19, 0}, "bounceToLeft"},
    {"left", {19, 0}, "bounceToRight"},
};

// Null for a hit exactly on a diagonal.
const Flight* FlightAwayFrom(ObjectRef ball, ObjectRef hitter) {
    const std::string side = MyTools::GetDirectionOfHitmeGameObject(ball, hitter);
    for (const Flight& flight : Flights)
        if (side == flight.Side) return &flight;
    return nullptr;
}

Tween Fly(ObjectRef ball, const Flight& flight) {
    const Vec3 end = ball->Position() + Vec3(flight.Cells * CellPitch, 0);
    return ball->Tweens().Move(end, glm::length(flight.Cells) * bounceBallCtrl::perBlockTime).Ease(Ease::Linear);
}

}  // namespace

void bounceBallCtrl::OnStart() {
    Rome = Game().NowRome;
    Rome->ShouldPauseGameObjectList.push_back(Object);
    Object->After(LiveTime, [this] { KillSelfAfterTime(); });
}

void bounceBallCtrl::KillSelfAfterTime() {
    if (isStatic) SetBounceNum(0);
}

void bounceBallCtrl::SetBounceNum(int value) {
    const bool hasBurst = _bounceNum <= 0;
    _bounceNum = value;
    if (value > 0 || hasBurst) return;
    if (Rome) std::erase(Rome->ShouldPauseGameObjectList, Object);
    if (PopBoss) {
        if (PopBoss->BounceBallNum > 0) --PopBoss->BounceBallNum;
        std::erase(PopBoss->BounceBallGameObjectList, Object);
    }
    Object->Get<Animator>()->Play("ballonBoomAnima");
    Object->Get<BoxCollider>()->SetEnabled(false);
    MyTools::KillGameObject(Object, BurstTime);
}

void bounceBallCtrl::OnTriggerEnter(ObjectRef other) {
    const std::string tag = other->Tag();
    if (isStatic) {
        if (tag == "Player") Push(other);
    } else if (tag == "Player") {
        if (_canHurt) Hurt();
    } else if (tag == "popBoss") {
        HitBoss(other);
    } else if (tag == "door" || tag == CellTag::Stone || tag == CellTag::Tunnel) {
        Rebound(other);
    }
}

void bounceBallCtrl::Push(ObjectRef role) {
    isStatic = false;
    // Now, so that the very first monster it meets sees the tag.
    Object->SetTag(DeadlyTag);
    AudioManager::GetInstance().PlayNewSound(Object, "sfx_push_ball");
    Object->Get<Animator>()->Play("rolling");
    if (const Flight* flight = FlightAwayFrom(Object, role)) Fly(Object, *flight);
    Object->After(NotHurtTime, [this] { _canHurt = true; });
}

void bounceBallCtrl::HitBoss(ObjectRef boss) const {
    const auto skin = boss->Get<SpriteRenderer>();
    skin->Tint = Colors::Red;
    skin->Tweens().Tint(Colors::White, BossFadeTime).Delay(BossRedTime);
    if (!PopBoss || PopBoss->AllHeartNum() <= 0) return;
    PopBoss->SetDisplayBloodNum(PopBoss->DisplayBloodNum() - 1);
    AudioManager::GetInstance().PlaySound(PopBoss->afxDieLive, "sfx_boss_hurt");
    PopBoss->SetAllHeartNum(PopBoss->AllHeartNum() - 1);
}

// The old flight is killed, not paused: the room resumes whatever is paused when a panel closes. This also ends the
// harm timer, so a ball pushed straight into a wall never turns on the role.
void bounceBallCtrl::Rebound(ObjectRef wall) {
    Object->Tweens().Kill();
    SetBounceNum(_bounceNum - 1);
    const Flight* flight = FlightAwayFrom(Object, wall);
    if (_bounceNum < 1 || !flight) return;
    Object->Get<Animator>()->Restart(flight->Animation);
    Fly(Object, *flight).Delay(delayTime);
}

}  // namespace Tessimar
