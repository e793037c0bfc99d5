// Arithmetic on vectors and angles, and the pop with which the game's panels open and close. Angles are in degrees
// unless a name says otherwise, and clockwise is as seen on the screen.
#pragma once

#include <array>

#include "core/prelude.h"

namespace Tessimar::VectorTool {

// Clockwise from up.
extern const std::array<Vec2, 8> EightDir;

// These take a Vec2 or a Vec3 and give the same kind.
template <class Vector>
Vector SetX(Vector v, float x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector SetY(Vector v, float y) {
    v.y = y;
    return v;
}

auto Offset(auto v, float distance) {
    return v + distance;
}
auto OffsetX(auto v, float distance) {
    return SetX(v, v.x + distance);
}
auto OffsetY(auto v, float distance) {
    return SetY(v, v.y + distance);
}

inline Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 OffsetZ(Vec3 v, float distance) {
    return SetZ(v, v.z + distance);
}
inline Vec3 SetXy(Vec3 v, float x, float y) {
    return {x, y, v.z};
}
inline Vec3 SetXy(Vec3 v, Vec2 xy) {
    return {xy, v.z};
}
inline Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}
inline Vec2 ToVector2XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 ToVector3(Vec2 v, float z) {
    return {v, z};
}
inline Vec3 ToVector3XZ(Vec2 v, float y) {
    return {v.x, y, v.y};
}
inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

template <class Number>
Number GetMax(Number a, Number b) {
    return a < b ? b : a;
}

template <class Number>
Number GetMin(Number a, Number b) {
    return b < a ? b : a;
}

template <class Number>
Number BackToRange(Number value, Number down, Number up) {
    return GetMin(GetMax(value, down), up);
}

inline float Length(float value) {
    return glm::abs(value);
}
inline float Normal(float value) {
    return glm::sign(value);
}
inline float ToPi(float degrees) {
    return degrees * Pi / 180;
}
inline float ToAng(float radians) {
    return radians * 180 / Pi;
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}

// 0 to 180; 0 when either has no length.
float AngleBetweenVectors(Vec2 a, Vec2 b);
bool IsClockwise(Vec2 start, Vec2 end);

// Above 0 and up to 360, which equal directions give.
float ClockwiseAngle(Vec2 start, Vec2 end);
Vec2 VectorClockwiseRotate(Vec2 v, float radians);

// `from`, turned towards `to` by at most `limit`.
Vec2 RotateTo(Vec2 from, Vec2 to, float limit);

// The nearest of the eight directions; and the last of them that the direction has reached, going clockwise.
Vec2 ToEightDir(Vec2 direction);
Vec2 ToEightDirForAI(Vec2 direction);

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 GetOneRandomPointBetweenTwoPoint(Vec3 from, Vec3 to);

// How a panel pops, and what goes with it. Every object is optional.
struct PanelJump {
    float Time = 0.3f;
    ObjectRef Background{};  // made to cover the canvas
    Handle<Image> BackgroundImage{};
    Handle<CanvasGroup> Group{};
    float NormalScale = 1;
    Action OnComplete{};
    bool IsRealTime = false;
    float BackgroundAlpha = 0.9f;
    ObjectRef Companion{};  // pops with the panel, and takes the three control-scheme buttons along at its own size
};

void JumpPanelOpen(ObjectRef panel, const PanelJump& jump = {});
void JumpPanelClose(ObjectRef panel, const PanelJump& jump = {});

// A simpler pop, in real time: PanelIn shrinks the panel away, PanelOut brings it out.
void PanelIn(ObjectRef panel, float scale, Action onComplete);
void PanelOut(ObjectRef panel, float scale);

}  // namespace Tessimar::VectorTool
