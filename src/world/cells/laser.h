// A cell barred by a flickering electric line between two posts.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class LaserBlock : public Block {
public:
    explicit LaserBlock(const CellSite& site);
};

class LaserBlockCtrl : public Component {
public:
    ObjectRef Source, Target;

    // The line's largest jitter, in hundredths of a world unit.
    float shakeRangeMax = 3;

    // A jagged line with about one point in each `granularity` of its length.
    static std::vector<Vec3> CalculatePoints(Vec3 from, Vec3 to, float granularity, float jitter);

    // Stretches the sparks along the line.
    static void UpdateLightArc(Vec3 from, Vec3 to, ParticleStyle& sparks);

    void OnStart() override;
    void OnUpdate() override;

private:
    float _ticker = 0;
    Handle<LineRenderer> _lineRenderer;
    Handle<Particles> _lightArcParticleSystem;
};

void BuildLaser(ObjectRef object);

}  // namespace Tessimar
