// The thorn boss fills the arena with darts. Three iron balls make a pair of scissors, each pair costs it a round and
// sends it into a rage, and the sixth ends it.
#pragma once

#include "monsters/bosses/boss.h"

namespace Tessimar {

class ThornBoss final : public Boss {
public:
    static constexpr int PerRoundIronBallNum = 3;

    explicit ThornBoss(const MonsterSite& site);

    int RoundNum() const { return roundNum; }

    // At 0 the scissors are laid and the count starts again.
    int IronBallLeft() const { return ironBallleft; }
    void SetIronBallLeft(int left);

    // Lays this round's balls, unless they have been laid.
    void CreateIronball(int n);

    // The cut of the scissors.
    void FirstSkillCast();

    void ChangeAllEmptyBlockToThornRune();

private:
    void OnSetOff() override;
    void OnDying() override;
    void Face(Vec2 way) override;
    void ShootThorn();
    void CreateScissors();
    void CreateFollowBigThron();
    void SetRage(bool isRaging);

    int roundNum = 5;
    int ironBallleft = PerRoundIronBallNum;
    bool _isShoot8Direction = false;
    bool _canCreateIronBall = true;
};

// A flying thorn: one of a volley, or the big one that hunts the role.
class thornBuliteCtrl final : public Component {
public:
    // Removes the thorn. After the big one, its boss lays the next iron balls.
    void Spend();

    void OnUpdate() override;
    void OnTriggerEnter(ObjectRef other) override;

    // What the big thorn follows, and who threw it.
    ObjectRef ParentFlowerGameObject;
    Handle<Tessimar::ThornBoss> ThornBoss;
    int MinnusBloodNum = 1;
};

// A thorn trap that hurts while it is red.
class thornCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;

    bool isRed = false;
};

void RegisterThornTemplates();

}  // namespace Tessimar
