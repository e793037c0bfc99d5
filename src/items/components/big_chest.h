// The chest that a beaten boss leaves, and the arched flight by which any reward reaches its cell.
#pragma once

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class Rome;

class BigChestCtrl final : public Component {
public:
    Point P;
    Handle<Tessimar::Rome> Rome;
    // Where the drop ends.
    Vec3 TargetVector3{0};
    // It can't be opened before it has landed.
    bool IsDown = false;

    void OnUpdate() override;
    void OnTriggerEnter(ObjectRef other) override;
    void OnCollisionEnter(ObjectRef other) override { OnTriggerEnter(other); }

    bool IsOpen() const { return _isOpen; }
    void OpenThisChest();
    // Eats every ball of the room at once.
    void EatAllBlood();

    // Flies a spark from `start` to `end`, where it bursts and `action` runs.
    static void ItemOutFromChestEf(Vec3 start, Vec3 end, float time, Action action, Ease ease);

private:
    static void CreatePartiEf(ObjectRef spark, const Action& action);

    bool _isOpen = false;
};

}  // namespace Tessimar
