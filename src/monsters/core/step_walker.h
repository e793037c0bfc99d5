// A monster that walks by a chain of tweens on its object, one to a cell: bosses, their parts and the caged monster.
// Pausing or killing the object's tweens pauses or ends the walk; MoveToTarget starts it.
#pragma once

#include "monsters/core/monster.h"

namespace Tessimar {

class StepWalker : public Monster {
public:
    // Chooses a target and sets off. Does nothing while dead or while IsAutoMoveToTarget is off.
    void MoveToTarget() override;
    void RepeatMove() override;
    void Move(ObjectRef seftGameObject, Handle<Block> targetBlock, float perBlockTime) override;

protected:
    StepWalker(std::string id, const MonsterSite& site, float perBlockTime);

    // At the start of each journey. By default the sprite turns white again.
    virtual void OnSetOff();

    // With IsRandom a ball, or a free cell when fewer than two balls are left; otherwise the role's cell.
    virtual Point ChooseTarget();

    // Before each step, with the way to go in world units. By default, with IsFlip, the sprite is mirrored going left.
    virtual void Face(Vec2 way);

    // On each cell reached, and on taking up a detour.
    virtual void OnArrive() {}
    virtual void OnDetour() {}

    // By default the next journey begins: at once, or after WaitTime when there was no road to walk.
    virtual void OnRoadEnd();
    virtual void OnNoWay();
    virtual float StepTime() const { return PerBlockTime; }

    // Faces the cell and slides onto it.
    Tween SlideTo(Handle<Block> targetBlock, float seconds);

    // A step counts as sideways when it goes further than this.
    static constexpr float FacingThreshold = 0.1f;

private:
    void WalkTo(Point target);
};

}  // namespace Tessimar
