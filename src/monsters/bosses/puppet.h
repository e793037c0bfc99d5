// The puppet of the last floor. Its body wears a shield that only the blood sword lying in the arena wears down; each
// time the shield breaks, the puppet falls apart into five parts for a while, and only then can the sword reach its
// heart. It dies when it comes together again with an empty heart.
#pragma once

#include "monsters/bosses/puppet_limbs.h"

namespace Tessimar {

class PuppetBoss final : public RecalledWalker<Boss> {
public:
    // The shield is refilled to this when it breaks, which happens below 0: it takes one hit more than it shows.
    static constexpr int realShieldNum = 8;
    static constexpr int MaxHeartBloodNum = 100;

    // Where the parts sit when the puppet is whole, worked out for the room of the puppet last made.
    static inline Vec3 headVector3, leftHandVector3, rightHandVector3, legVector3, heartVector3;

    // The body always starts at the centre, whatever cell it is offered.
    explicit PuppetBoss(const MonsterSite& site);

    int ShieldNum() const { return shieldNum; }
    void SetShieldNum(int shield);
    int HeartBloodNum() const { return heartBloodNum; }
    void SetHeartBloodNum(int blood);

    // The role has stepped onto the sword: the puppet wakes, and the sword fires at it from now on.
    void TakeSword();
    bool IsTakeSword() const { return isTakeSword; }
    Point SwordCell() const;

    // Pays for the shot just fired with a ball, or with a heart when the balls are spent. True: fire on.
    bool PerShootDoSth();

    // The body does not walk before the sword is taken.
    void MoveToTarget() override;

    // The parts, in the order in which they spread and gather.
    std::vector<Handle<PuppetLimb>> Limbs() const;
    // From the break until the parts have come together again: the sword can reach the heart.
    bool IsHeartOut() const { return heartOfPuppet->GameObject->IsActive(); }

    Handle<HeartOfPuppet> heartOfPuppet;
    Handle<LeftHandOfPuppet> leftHandOfPuppet;
    Handle<RightHandOfPuppet> rightHandOfPuppet;
    Handle<LegOfPuppet> legOfPuppet;
    Handle<HeadOfPuppet> headOfPuppet;
    ObjectRef AttachAttackGameObject;
    Handle<bloodSwordCtrl> _bloodSwordCtrl;
    Handle<Engine::Animator> animatorOfHeart;

    const float breakStateLastTime = 10;
    const float breakUseTime = 1;

private:
    void Face(Vec2 way) override;
    void OnDying() override;
    void ClearArena() override;
    void AfterArriveCenterBlock() override;

    void CaculatePositions();
    void GetAnimatorOfHeart();
    void CreateLimbs();
    void LaySword();

    void CastBreak();
    void BreakLimbs(float time);
    void CastCombine();
    void FnCheckIsAllLimbsArrive(float perTime);
    void CombineLimbs(float time);
    void AfterCombineLimbs();

    bool isTakeSword = false;
    int shieldNum = realShieldNum;
    int heartBloodNum = MaxHeartBloodNum;
};

void RegisterPuppetTemplates();

}  // namespace Tessimar
