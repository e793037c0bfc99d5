// What the ordinary kinds share: a table row, a template, a state machine, kill counting and the common death.
#pragma once

#include "monsters/core/monster_kinds.h"

namespace Tessimar {

class OrdinaryMonster : public Monster {
public:
    void Die() override { DiePartCode(); }

    // The kind's own cool-down, and that plus the level's. The skill is paced by the table row, not by these.
    float BaseCdTime = 0;
    float SkillCdTime = 0;

protected:
    OrdinaryMonster(const MonsterKind& kind, const MonsterSite& site, std::string name = {});

    // The end of every kind's construction.
    template <class Behaviour>
    void StartWith() {
        IsRandom = std::is_same_v<Behaviour, RandomMoveBehaviour>;
        const Handle<Behaviour> behaviour = MakeForScene<Behaviour>();
        behaviour->Monster = this;
        InitFsm(behaviour);
    }

    void InitCdTime(float baseCdTime);

    // Plays the resting animation whenever a skill is over or cut short.
    void RestIn(std::string animation);

    // How many cells in a row can be entered, from the neighbour in that direction on.
    int GetLoneNum(int x, int y) const;

private:
    void InitFsm(Handle<Tessimar::MonsterMoveBehaviour> behaviour);
    void SetMonsterConfigData(int row);
    void CheckIsAddCheckDo();
    static void CheckDieNumDo(const std::string& name);
};

// A kind whose skill opens with the warning: it plays "warn" in the state before the skill, and rests in its own
// animation whenever a skill is over or cut short.
class SkilledMonster : public OrdinaryMonster, IMonsterSkill {
protected:
    using OrdinaryMonster::OrdinaryMonster;

    // The end of such a kind's construction.
    template <class Behaviour>
    void StartWithSkill(std::string restingAnimation) {
        StartWith<Behaviour>();
        Monster::IMonsterSkill = this;
        RestIn(std::move(restingAnimation));
    }

    void BeforeCast() override;
};

template <class Kind>
Handle<Monster> CreateKind(const MonsterSite& site) {
    return MakeForScene<Kind>(site);
}

}  // namespace Tessimar
