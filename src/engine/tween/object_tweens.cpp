/*
 * Builds the tweens that move, scale, turn and resize a game object. A Property pairs a getter
 * with a setter, and Whole, OneAxis and Along make a Custom tween of it in two stages: a begin
 * function that reads the start value once the delay is over, and the applier it returns, which
 * writes a value for each eased progress. The lambdas hold the raw object pointer. The tween's
 * state keeps a handle to the same object, whatever its Target is changed to, and is checked for
 * life before it is advanced.
 */
#include <algorithm>
#include <cmath>

#include "engine/device/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Something of an object that a tween can read and write, as a vector whatever it really is.
struct Property {
    Vec3 (*Read)(const GameObject&);
    void (*Write)(GameObject&, Vec3);
};

constexpr Property WorldPosition{[](const GameObject& o) { return o.Position(); },
                                 [](GameObject& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property LocalPosition{[](const GameObject& o) { return o.LocalPosition(); },
                                 [](GameObject& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Property LocalScale{[](const GameObject& o) { return o.LocalScale(); },
                              [](GameObject& o, Vec3 v) { o.SetLocalScale(v); }};
// Needs an object with a rect, as does RectSize. The unused z is read as 0 and dropped on writing.
constexpr Property AnchoredPosition{[](const GameObject& o) { return Vec3(o.Rect()->AnchoredPosition(), 0); },
                                    [](GameObject& o, Vec3 v) { o.Rect()->SetAnchoredPosition(Vec2(v)); }};
constexpr Property RectSize{[](const GameObject& o) { return Vec3(o.Rect()->Size(), 0); },
                            [](GameObject& o, Vec3 v) { o.Rect()->SetSize(Vec2(v)); }};
// x is unused. Writing sets both angles, so a one-axis tween passes the other back as it has just
// read it.
constexpr Property Angles{[](const GameObject& o) { return Vec3(0, o.LocalRotationY(), o.LocalRotation()); },
                          [](GameObject& o, Vec3 v) {
                              o.SetLocalRotationY(v.y);
                              o.SetLocalRotation(v.z);
                          }};

// The values index a Vec3, so their order matters.
enum Axis { X, Y, Z };

// Exact at both ends, and on an axis that does not change.
Vec3 Between(Vec3 from, Vec3 to, float progress) {
    // Back and elastic curves give progress below 0 or above 1, which carries the result past an
    // end. At 1 the sum could miss `to` by rounding, hence the separate case.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Writes every component from the stored start, so it overrides whatever else changes the property
// while it runs.
Tween Whole(GameObject* object, Property property, Vec3 to, float seconds) {
    return TargetTweens(object).Custom(seconds, [=]() -> TargetTweens::Applier {
        return [=, from = property.Read(*object)](float progress) {
            property.Write(*object, Between(from, to, progress));
        };
    });
}

// Reads the property anew at each step and replaces one component, so that MoveX and MoveY can run
// together on one object, each with its own length and curve.
TargetTweens::Applier AxisApplier(GameObject* object, Property property, Axis axis, float to) {
    return [=, from = property.Read(*object)[axis]](float progress) {
        Vec3 value = property.Read(*object);
        value[axis] = std::lerp(from, to, progress);
        property.Write(*object, value);
    };
}

Tween OneAxis(GameObject* object, Property property, Axis axis, float to, float seconds) {
    return TargetTweens(object).Custom(seconds, [=] { return AxisApplier(object, property, axis, to); });
}

Tween Along(GameObject* object, Property property, std::vector<Vec3> points, float seconds) {
    return TargetTweens(object).Custom(seconds, [=, stops = std::move(points)]() -> TargetTweens::Applier {
        // The path starts where the object is now, and distances[i] is the length travelled on
        // reaching path[i]. Stops 3 and then 1 apart give 0, 3, 4.
        std::vector<Vec3> path{property.Read(*object)};
        std::vector<float> distances{0};
        for (const Vec3& stop : stops) {
            distances.push_back(distances.back() + glm::distance(path.back(), stop));
            path.push_back(stop);
        }
        return [=](float progress) {
            const float distance = std::max(progress, 0.0f) * distances.back();
            // The first point farther along than `distance`. With distances 0, 3, 4 and progress
            // 0.5, distance is 2, next is 1 and share is 2/3. next is at least 1, because
            // distances[0] is 0 and distance is not negative.
            const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
            // Reached at the end, on overshoot, and when no points were given or all coincide.
            if (next == path.size()) return property.Write(*object, path.back());
            // The divisor is above 0, as distances[next] is greater than distance and
            // distances[next - 1] is not; repeated points are thus skipped.
            const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
            property.Write(*object, Between(path[next - 1], path[next], share));
        };
    });
}

}  // namespace

ObjectTweens::ObjectTweens(GameObject* object) : TargetTweens(object), _object(object) {}

Tween ObjectTweens::Move(Vec3 to, float seconds) const {
    return Whole(_object, WorldPosition, to, seconds);
}

Tween ObjectTweens::MoveX(float to, float seconds) const {
    return OneAxis(_object, WorldPosition, X, to, seconds);
}

Tween ObjectTweens::MoveY(float to, float seconds) const {
    return OneAxis(_object, WorldPosition, Y, to, seconds);
}

Tween ObjectTweens::MoveZ(float to, float seconds) const {
    return OneAxis(_object, WorldPosition, Z, to, seconds);
}

Tween ObjectTweens::LocalMove(Vec3 to, float seconds) const {
    return Whole(_object, LocalPosition, to, seconds);
}

Tween ObjectTweens::LocalMoveX(float to, float seconds) const {
    return OneAxis(_object, LocalPosition, X, to, seconds);
}

Tween ObjectTweens::LocalMoveY(float to, float seconds) const {
    return OneAxis(_object, LocalPosition, Y, to, seconds);
}

Tween ObjectTweens::Path(std::vector<Vec3> points, float seconds) const {
    return Along(_object, WorldPosition, std::move(points), seconds);
}

Tween ObjectTweens::LocalPath(std::vector<Vec3> points, float seconds) const {
    return Along(_object, LocalPosition, std::move(points), seconds);
}

Tween ObjectTweens::Shake(Vec2 strength, float seconds, int vibrato) const {
    // Copies _object, because begin runs on a later frame, when this ObjectTweens may be gone.
    const auto begin = [=, object = _object]() -> Applier {
        // At least 2, so that one displaced stop lies between the two ends.
        const int jolts = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
        // The first and last stops stay at the start position, which brings the object back.
        std::vector<Vec3> stops(jolts + 1, object->LocalPosition());
        for (int jolt = 1; jolt < jolts; ++jolt) {
            // Falls from 1 in equal steps: 5 jolts give 1, 0.8, 0.6 and 0.4.
            const float fade = 1 - static_cast<float>(jolt - 1) / static_cast<float>(jolts);
            stops[jolt] += Vec3(Rotated({fade, 0}, Random::Cosmetic().Range(0.0f, 360.0f)) * strength, 0);
        }
        return [=](float progress) {
            const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jolts);
            // At progress 1, `at` equals jolts; the cap keeps from + 1 within stops and gives the
            // last segment a share of 1.
            const int from = std::min(static_cast<int>(at), jolts - 1);
            object->SetLocalPosition(Between(stops[from], stops[from + 1], at - static_cast<float>(from)));
        };
    };
    // The default OutQuad would crowd the jolts into the beginning.
    return Custom(seconds, begin).Ease(Ease::Linear);
}

Tween ObjectTweens::Scale(Vec3 to, float seconds) const {
    return Whole(_object, LocalScale, to, seconds);
}

Tween ObjectTweens::ScaleX(float to, float seconds) const {
    return OneAxis(_object, LocalScale, X, to, seconds);
}

Tween ObjectTweens::ScaleY(float to, float seconds) const {
    return OneAxis(_object, LocalScale, Y, to, seconds);
}

Tween ObjectTweens::Rotate(float to, float seconds) const {
    return OneAxis(_object, Angles, Z, to, seconds);
}

Tween ObjectTweens::RotateShortest(float to, float seconds) const {
    return Custom(seconds, [to, object = _object] {
        // The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes
        // 20, and the tween ends at 370. It is worked out here so that it uses the rotation after
        // the delay.
        const float from = object->LocalRotation();
        return AxisApplier(object, Angles, Z, from + std::remainder(to - from, 360.0f));
    });
}

Tween ObjectTweens::RotateY(float to, float seconds) const {
    return OneAxis(_object, Angles, Y, to, seconds);
}

Tween ObjectTweens::AnchoredMove(Vec2 to, float seconds) const {
    return Whole(_object, AnchoredPosition, {to, 0}, seconds);
}

Tween ObjectTweens::AnchoredMoveX(float to, float seconds) const {
    return OneAxis(_object, AnchoredPosition, X, to, seconds);
}

Tween ObjectTweens::AnchoredMoveY(float to, float seconds) const {
    return OneAxis(_object, AnchoredPosition, Y, to, seconds);
}

Tween ObjectTweens::Resize(Vec2 to, float seconds) const {
    return Whole(_object, RectSize, {to, 0}, seconds);
}

}  // namespace Engine
