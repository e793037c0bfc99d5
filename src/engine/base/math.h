// Vectors, colours, rectangles and flat transforms. Y points up and angles are degrees, counter-clockwise.
// Vectors start at zero; write Vec3(v2, z) and Vec2(v3) to convert, and glm::distance, glm::mix and so on to compute.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 Rotated(Vec2 v, float degrees);

// The unsigned angle between two directions, 0 to 180; 0 when either has no length.
float AngleBetween(Vec2 a, Vec2 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color Mix(Color from, Color to, float amount);

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Clear{0, 0, 0, 0}, Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Yellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

struct Bounds {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Contains(const Bounds& inner) const { return Contains(inner.Min) && Contains(inner.Max); }
    bool HasArea() const { return Max.x > Min.x && Max.y > Min.y; }
    // Merely touching is not overlapping: a pixel on a common edge goes to one side alone.
    bool Overlap(const Bounds& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    // Without area where they do not overlap.
    Bounds Intersection(const Bounds& other) const {
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }
};

// Maps a point p to Origin + p.x * AxisX + p.y * AxisY.
struct Affine {
    Vec2 AxisX{1, 0}, AxisY{0, 1}, Origin{0, 0};

    Vec2 Apply(Vec2 p) const { return Origin + AxisX * p.x + AxisY * p.y; }
    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }

    // True at scale 0, where nothing is drawn or touched.
    bool IsCollapsed() const { return Determinant() == 0; }

    // The smallest upright rectangle around the mapped one.
    Bounds Apply(const Bounds& bounds) const;

    // A collapsed transform has no inverse; this one then only undoes its translation.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const;
};

}  // namespace Engine
