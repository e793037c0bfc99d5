// The body that a spider lets down on its thread. It is the only part of a spider that hurts or can be hurt.
#pragma once

#include "monsters/core/monster.h"

namespace Tessimar {

class spiderBodyCtrl final : public Component {
public:
    int SnowDegreeNum() const { return snowDegreeNum; }
    void SetSnowDegreeNum(int degree);

    // Ends the diamond, or thaws the snowball by one degree.
    void backToMonster();

    // Keeps the thread and the body within the room's top edge.
    void Hang();

    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(ObjectRef other) override;

    Handle<Monster> thisMonster;

private:
    void OnRoleTouch();
    void Bite();
    void Transform(MonsterForm form, Sprite sprite, float seconds);
    void RestoreShape();

    int snowDegreeNum = 0;
};

}  // namespace Tessimar
