/*
 * Draws a crackling line between two posts and spreads sparks along it. BuildLaser adds the line
 * and the particles, then LaserBlockCtrl with its two posts; OnStart caches the two components,
 * and OnUpdate rebuilds the points from where the posts are at that moment. OnStart has to come
 * before OnUpdate, which uses the line renderer without a check.
 */
#include "world/cells/laser.h"

#include "common/style/palette.h"
#include "core/tools/my_static_tools.h"
#include "core/tools/my_tools.h"
#include "world/cells/floor.h"

namespace Tessimar {
namespace {

constexpr float CdTime = 0.1f, Granularity = 0.1f;
constexpr int PassCount = 6;
constexpr float ArcWidth = 0.1f, SparksPerUnit = 11.8f;
constexpr float PostOffset = 0.13f;

// A missing post counts as the origin, so the points can still be computed.
Vec3 PositionOf(ObjectRef end) {
    return end ? end->Position() : Vec3(0);
}

ObjectRef AddPost(ObjectRef laser, const char* name, float x) {
    const ObjectRef post = GameObject::Create(name, laser);
    post->SetLocalPosition({x, 0, -0.1f});
    post->Add<SpriteRenderer>("laserPost");
    return post;
}

}  // namespace

LaserBlock::LaserBlock(const CellSite& site) : Block(site, "Block/LaserBlock", Passage::Blocked) {
    SetBehaviour<EmptyEnterBehaviour>();
}

std::vector<Vec3> LaserBlockCtrl::CalculatePoints(Vec3 from, Vec3 to, float granularity, float jitter) {
    RandomGenerator& random = Random::Cosmetic();
    const Vec3 along = Normalized(to - from);
    std::vector<Vec3> points{from};
    // Each step picks a spot inside its own slice of the line, so before jitter the points keep
    // their order. A length of 0.26 at 0.1 gives two inner points, four with both ends.
    for (int index = 0; index < static_cast<int>(glm::distance(from, to) / granularity); ++index) {
        const float spread = random.Range(0.0f, jitter);
        const float distance = static_cast<float>(index) * granularity + random.Range(0.0f, granularity);
        points.push_back(from + along * distance +
                         Vec3{random.Range(-spread, spread), random.Range(-spread, spread), 0});
    }
    points.push_back(to);
    return points;
}

void LaserBlockCtrl::UpdateLightArc(Vec3 from, Vec3 to, ParticleStyle& sparks) {
    const float length = glm::distance(from, to);
    sparks.ShapePosition = (from + to) / 2.0f;
    sparks.ShapeSize = {ArcWidth, length};
    // The emitter's long side is its y side, hence the angle measured from (0, 1).
    sparks.ShapeRotation = MyTools::GetRotateAngleVector2({0, 1}, to - from);
    sparks.Rate = length * SparksPerUnit;
}

void LaserBlockCtrl::OnStart() {
    _lineRenderer = Object->GetOrAdd<LineRenderer>();
    _lightArcParticleSystem = Object->Get<Particles>();
}

void LaserBlockCtrl::OnUpdate() {
    _ticker += Time::Delta();
    if (_ticker < CdTime) return;
    _ticker = 0;

    Vec3 from = PositionOf(Source), to = PositionOf(Target);
    std::vector<std::vector<Vec3>> passes;
    for (int pass = 0; pass < PassCount; ++pass) {
        passes.push_back(CalculatePoints(from, to, Granularity, shakeRangeMax / 100));
        // Swapping the ends starts the next pass where this one stopped, so the joined passes form
        // one unbroken line.
        std::swap(from, to);
    }
    _lineRenderer->Points = MyStaticTools::CombineArrayVector3(passes);
    // Sparks take the posts' local positions, unlike the line, which takes world ones.
    if (Source && Target && _lightArcParticleSystem)
        UpdateLightArc(Source->LocalPosition(), Target->LocalPosition(), _lightArcParticleSystem->Style);
}

void BuildLaser(ObjectRef object) {
    object->Add<SpriteRenderer>();
    object->Add<LineRenderer>(0.01f, Palette::Diamond);
    object->Add<Particles>(ParticleStyle{.Sprite = "fx_spark", .StartColor = Palette::Diamond, .Speed = {0, 0.1f}});
    const auto ctrl = object->Add<LaserBlockCtrl>();
    ctrl->Source = AddPost(object, "source", -PostOffset);
    ctrl->Target = AddPost(object, "target", PostOffset);
}

}  // namespace Tessimar
