// The scarecrow that lures monsters, and the hammer that falls on one.
#pragma once

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class scarecrowCtrl final : public Component {
public:
    // Calls the monsters to `point` every `perTime` seconds.
    void beginSkill(float perTime, float allTime, Point point);
    void OnStart() override;

private:
    void MonstersAttackMe() const;

    Point _point;
};

class HammerCtrl final : public Component {
public:
    // Falls from `upDistance` above the target, keeping over it.
    void BeginMove(ObjectRef target, float upDistance, float time);
    void OnUpdate() override;

private:
    ObjectRef _targetGameObject;
    // Remembered, in case the target goes during the fall.
    Vec2 _landing{0};
    float _speed = 0;
    bool _moveTag = false;
};

}  // namespace Tessimar
