// The component on every monster's object. It runs an ordinary monster's states and walks it from cell to cell, and
// it answers the contacts that kill a monster or turn it into a diamond or a snowball.
#pragma once

#include <optional>

#include "core/tools/ticker_system.h"
#include "monsters/core/monster.h"

namespace Tessimar {

class monsterCtrl final : public Component {
public:
    static constexpr int FullSnowDegree = 3;

    void Init(Handle<Rome> rome, Handle<Monster> monster);
    void InitFsm(Handle<MonsterMoveBehaviour> monsterMoveBehaviour);

    void ForceStateToHappyState();
    void EndCastSkill();

    // Kills even a snail that still has its shell.
    void KillOutright();

    // A new road: to a target chosen by the kind's move type, or to column x, row y.
    void FreshToRealemptyRoadList();
    void FreshToPointRoadList(int x, int y);
    void ChangeMonsterPoint(Handle<Block> block);

    // From 0, thawed, to FullSnowDegree, a ball that the role can push.
    int SnowDegreeNum() const { return snowDegreeNum; }
    void SetSnowDegreeNum(int degree);

    // Ends the diamond, or thaws the snowball by one degree.
    void BackToMonster();

    // Its tweens time the transformations, and pause with the room.
    ObjectRef GetNoMoveTimerGameObject();

    void OnStart() override;
    void OnTriggerEnter(ObjectRef other) override;

    Handle<Monster> thisMonster;
    Handle<Rome> ThisRome;
    Handle<Map> ThisMap;

    // The eye turns as a whole, so its shadow has to be put back under it.
    ObjectRef ShadowGameObject;
    Sprite spriteMonster;
    std::optional<TickerSystem::Ticker> SkillStateTicker;

    // Raised instead of a death when a weapon touches a "puppetBoss", "puppetHeart" or "loverBoss" object.
    Event<> WoundAction;

private:
    using Ticker = TickerSystem::Ticker;

    void BindStates();
    void CreateTickers(const MonsterConfigData& row);
    void ChangeState(MonsterState state);
    void Tick(std::optional<Ticker>& ticker);
    void BeginCastSkill();
    void CallSkill(void (IMonsterSkill::*step)());
    void RunHook(std::string_view name);

    void Normal_Enter();
    void Normal_Update();
    void Sleep_Enter();
    void Sleep_Update();
    void Sleep_Exit();
    void Happy_Enter();
    void Happy_Update();
    void Happy_Exit();
    void BeforeSkill_Enter();
    void BeforeSkill_Update();
    void Skill_Enter();
    void Skill_Update();
    void Skill_Exit();
    void AfterSkill_Enter();
    void AfterSkill_Update();
    void AfterSkill_Exit();
    void Stop_Enter();
    void Stop_Exit();

    void ShowExpression(Sprite sprite);
    void HideExpression();
    void PlaceEyeShadow();

    void Walk();
    void Face(Vec2 way);
    void Arrive();
    void Reaim();
    Point ChooseTarget() const;
    Point CellAheadOfRole() const;
    Point RandomEnterableCell() const;

    void OnDeadlyTouch();
    void BecomeDiamond();
    void OnRoleTouch(ObjectRef role);
    void Roll(ObjectRef role);
    void Crash();
    void Transform(MonsterForm form, Sprite sprite, float seconds);

    std::optional<Ticker> NormalStateTicker, SleepStateTicker, HappyStateTicker, SkillCdStateTicker;
    std::optional<Ticker> BeforeSkillStateTicker, AfterSkillStateTicker;
    float _freshTargetTimer = 0;
    float _freshTargetMaxTime = 0;
    ObjectRef _noMoveTimerGameObject;
    Tween _roll;
    int snowDegreeNum = 0;
};

}  // namespace Tessimar
