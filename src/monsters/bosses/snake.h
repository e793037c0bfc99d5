// The snake grows a segment for every egg it reaches. When a round's eggs are gone it goes wild and falls apart;
// the role wins by outliving three such rounds.
#pragma once

#include "monsters/bosses/boss.h"

namespace Tessimar {

class SnakeBody final : public StepWalker {
public:
    explicit SnakeBody(const MonsterSite& site);

    // One step behind the segment in front.
    void MoveOneTime(Handle<Block> targetBlock, float seconds);
    void RunLoose(float perBlockTime);
    void Die() override;

private:
    void OnSetOff() override {}
};

class SnakeBoss final : public Boss, private IBoss {
public:
    static constexpr int AllRoundNum = 3;

    explicit SnakeBoss(const MonsterSite& site);

    // The rounds still to come after this one; -1 in the last wild phase.
    int RoundNum() const { return roundNum; }
    void Move(ObjectRef seftGameObject, Handle<Block> targetBlock, float perBlockTime) override;

    std::vector<Handle<SnakeBody>> snakeBodyList;

private:
    void OnSetOff() override {}
    Point ChooseTarget() override;
    void OnArrive() override;
    float StepTime() const override { return nowPerBlockTime; }
    void PlaceExit() override;
    void AfterDeath() override;
    void BossHurt() override;

    void CreateEgg(int n);
    void EatEgg(Handle<Block> block);
    void Grow();
    void EndRoundIfEggsAreGone();
    void MoveCrazy();
    void CreateMonsterEgg();
    void KillSnakeBody();
    void KillSegments();

    int firstRoundEggNum = 6;
    int roundNum = AllRoundNum - 1;
    float nowPerBlockTime = 0;
    bool isEatUpEgg = false;
    bool isFollowHead = true;

    // The cells that the head has set off toward, oldest first.
    std::vector<Handle<Block>> movelineList;
};

void RegisterSnakeTemplates();

}  // namespace Tessimar
