/*
 * Computes vectors, angles, colours and flat transforms, with a chosen result where a plain
 * formula would divide by zero.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float NoLength = 1e-5f;

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > NoLength ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(Radians(degrees)), cosine = std::cos(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths > 0 ? Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f))) : 0;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // A negative maxDistance moves away from the target; the second test then avoids a division by
    // zero when both points coincide.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Color Mix(Color from, Color to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

Bounds Affine::Apply(const Bounds& bounds) const {
    const Vec2 half = glm::abs(bounds.Size()) * 0.5f;
    // Absolute axes give the farthest reach either way: a 4 by 2 rectangle turned by 90 degrees
    // has half sizes 2 and 1 and reaches 1 across and 2 up.
    const Vec2 center = Apply(bounds.Center()), reach = glm::abs(AxisX) * half.x + glm::abs(AxisY) * half.y;
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    Affine inverse;
    if (determinant != 0) {
        inverse.AxisX = Vec2(AxisY.y, -AxisX.y) / determinant;
        inverse.AxisY = Vec2(-AxisY.x, AxisX.x) / determinant;
    }
    // Origin is still zero here, so Apply uses the axes alone.
    inverse.Origin = inverse.Apply(-Origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    const auto turn = [this](Vec2 axis) { return AxisX * axis.x + AxisY * axis.y; };
    // Axes are directions and skip the translation, while the inner origin is a point and takes
    // it. The product applies `inner` first.
    return {turn(inner.AxisX), turn(inner.AxisY), Apply(inner.Origin)};
}

}  // namespace Engine
