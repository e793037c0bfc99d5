// Eggs bring monsters into a room: an egg cell hatches a new one, and the egg that a dying monster throws onto a ball
// brings that monster back.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class Monster;

inline constexpr const char* EggController = "Monster/Anima/BloodAndMonsterEgg";

class MonsterEggBlock : public Block {
public:
    // The countdown starts with the role's first move in the room.
    explicit MonsterEggBlock(const CellSite& site);

    // Starts the countdown anew, to hatch in that many seconds.
    void ReSetBecomeMonsterUseTime(float time);

    // The last second before the hatch.
    void EggJump();

private:
    void DelayCallEggJump();
    void StartHatchTimer(float seconds, Action action);
    void BecomeMonster();
    void CreateOneMonsterFromEgg();

    float _becomMonsterUseTime;
    Tween _hatchTimer;
    bool _hasCountdownStarted = false;
};

// Stepping on the egg skips its countdown.
class MonsterEggEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

// On "Monster/_Prefab/MonsterEgg". Make a new one for each throw: it removes itself when the monster is back.
class MonsterEggCtrl : public Component {
public:
    // Seconds from the throw to the jump and from there to the hatch, and world units a second.
    static constexpr float EggTime = 7, EggJumpTime = 1, EggMoveSpeed = 1;

    // Set this before the throw.
    Handle<Tessimar::Monster> Monster;

    // The ball cell that the egg was thrown at.
    Handle<Block> NowBlock;

    void CreateEgg(Vec3 from, Handle<Block> targetBlock);
    void BreakEgg();

    void OnTriggerEnter(ObjectRef other) override;

private:
    void SetTouchable(bool touchable);
    void PlayEggAnima();
    void RealBreakEgg();

    ObjectRef _breakTimer;
    bool _isBreaking = false;
};

void BuildThrownEgg(ObjectRef object);

}  // namespace Tessimar
