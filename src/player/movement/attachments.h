// Components for objects that go along with the role.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar {

// Keeps its object on the role, at the height where this role wears things.
class AttachAttackCtrl : public Component {
public:
    void OnUpdate() override;
};

// Draws a square on each of its target's last positions, into its object's MeshRenderer.
class TestLineTrail : public Component {
public:
    ObjectRef TargeTransform;
    float StepTime = 0.02f;
    int PointNum = 20;

    // A ring; IndexOfNowPoint is its newest entry.
    std::vector<Vec2> PointArray;
    int IndexOfNowPoint = 0;
    // Holds the origin and every point recorded so far.
    Bounds BoundaryVector4{};

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec2 TargetPoint() const;
    void RecordPoint();
    void RebuildMesh();

    float _stepTickerTime = 0;
};

}  // namespace Tessimar
