// What the skill button casts, for a price in diamonds. The role's own skill object stays on the button for the whole
// run; books and shop offers only exchange its effect, price and picture.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

template <class State>
class StateMachine;

class Skill : public Tracked {
public:
    using SkillDelegate = Action;

    std::string SkillButtonSpriteName, SkillNameTermId, SkillInfoTermId;
    // The icon on the home scene's role page.
    Engine::Sprite Sprite;
    // The price of what is on the button now, and of the role's own skill.
    int UseDiamondNum, OriginalUseDiamondNum;
    bool CanCastSkill = true;

    // Puts the kind's effect and picture on the button. The passive kinds act here.
    virtual void RegisterToButton();
    // The kind's effect.
    virtual void ChildSkill() = 0;

    void SecondRegisterToButton(Handle<Button> button);
    void CastSkill();
    void SkillNeedDiamondEf() const;

    // By row of the price table.
    static int GetPriceOfSkills(int index);
    // Binds the skill button at the start of a level.
    static void InitSkills();
    static void CheckCanSkill(int nowMoneyNum);
    static void RegisterBookSkillToFirstSkillButton(const std::string& skillName, const std::string& skillSpriteName,
                                                    SkillDelegate action, int price, float changeTime);

protected:
    struct Kind {
        const char *ButtonSprite, *Icon, *NameTerm, *InfoTerm;
    };

    Skill(const Kind& kind, int price);

private:
    static void SetSwitchSkillButtonScale(const std::string& skillName);

    SkillDelegate RealCastSkillDelegate;
};

// On the button that steps through the skills the role holds.
class SwitchSkillCtrl : public Component {
public:
    void SwitchSkill();

    void OnStart() override;
};

enum class FirstSkillButtonState { Init, Skill, NextFloor, GetItem, BuyStoreItem };

// Knows whether the role stands on the exit; the cells change its state.
class FirstSkillButtonCtrl : public Component {
public:
    Handle<StateMachine<FirstSkillButtonState>> Fsm;

    void OnStart() override;

private:
    void NextFloor_Enter();
    void NextFloor_Exit();
};

}  // namespace Tessimar
