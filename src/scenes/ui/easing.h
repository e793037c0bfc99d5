// The classic easing equations in their (time, start, change, duration) form, and helpers that interpolate with them.
#pragma once

#include <functional>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace OstraCloudSave::UI::Tween {

// Yields `initialValue` at time 0 and `initialValue + totalChange` at `duration`.
using Ease = std::function<float(float current, float initialValue, float totalChange, float duration)>;
using AnimationCurve = std::function<float(float time)>;

// Every style but Linear, in the order of their numbers. Each has an enumerator, a formula and a shared function.
// clang-format off
#define TESSIMAR_EASE_STYLES(STYLE)                                       \
    STYLE(LinearEaseIn) STYLE(LinearEaseOut) STYLE(LinearEaseInOut)       \
    STYLE(BackEaseIn) STYLE(BackEaseOut) STYLE(BackEaseInOut)             \
    STYLE(BounceEaseIn) STYLE(BounceEaseOut) STYLE(BounceEaseInOut)       \
    STYLE(CircleEaseIn) STYLE(CircleEaseOut) STYLE(CircleEaseInOut)       \
    STYLE(CubicEaseIn) STYLE(CubicEaseOut) STYLE(CubicEaseInOut)          \
    STYLE(ElasticEaseIn) STYLE(ElasticEaseOut) STYLE(ElasticEaseInOut)    \
    STYLE(ExpoEaseIn) STYLE(ExpoEaseOut) STYLE(ExpoEaseInOut)             \
    STYLE(QuadEaseIn) STYLE(QuadEaseOut) STYLE(QuadEaseInOut)             \
    STYLE(QuartEaseIn) STYLE(QuartEaseOut) STYLE(QuartEaseInOut)          \
    STYLE(QuintEaseIn) STYLE(QuintEaseOut) STYLE(QuintEaseInOut)          \
    STYLE(SineEaseIn) STYLE(SineEaseOut) STYLE(SineEaseInOut)             \
    STYLE(StrongEaseIn) STYLE(StrongEaseOut) STYLE(StrongEaseInOut)
// clang-format on

#define TESSIMAR_EASE_ENUMERATOR(Style) Style,
enum class EaseStyle { Linear, TESSIMAR_EASE_STYLES(TESSIMAR_EASE_ENUMERATOR) };
#undef TESSIMAR_EASE_ENUMERATOR

enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };

namespace ConcreteEaseMethods {

float Linear(float t, float b, float c, float d);

#define TESSIMAR_EASE_FORMULA(Style) float Style(float t, float b, float c, float d);
TESSIMAR_EASE_STYLES(TESSIMAR_EASE_FORMULA)
#undef TESSIMAR_EASE_FORMULA

// `s` is the overshoot.
float BackEaseInFull(float t, float b, float c, float d, float s);
float BackEaseOutFull(float t, float b, float c, float d, float s);
float BackEaseInOutFull(float t, float b, float c, float d, float s);

// `a` is the amplitude and `p` the period; 0 picks the usual value of either.
float ElasticEaseInFull(float t, float b, float c, float d, float a, float p);
float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p);
float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p);

}  // namespace ConcreteEaseMethods

namespace EaseMethods {

// The one shared function of a style; an empty function for a number that is no style.
const Ease& GetEase(EaseStyle style);

inline const Ease& LinearEaseNone() {
    return GetEase(EaseStyle::Linear);
}

#define TESSIMAR_EASE_GETTER(Style)       \
    inline const Ease& Style() {          \
        return GetEase(EaseStyle::Style); \
    }
TESSIMAR_EASE_STYLES(TESSIMAR_EASE_GETTER)
#undef TESSIMAR_EASE_GETTER

float EasedLerp(const Ease& ease, float from, float to, float t);
glm::vec2 EaseVector2(const Ease& ease, glm::vec2 start, glm::vec2 end, float t, float dur);
glm::vec3 EaseVector3(const Ease& ease, glm::vec3 start, glm::vec3 end, float t, float dur);
glm::vec4 EaseVector4(const Ease& ease, glm::vec4 start, glm::vec4 end, float t, float dur);
glm::quat EaseQuaternion(const Ease& ease, glm::quat start, glm::quat end, float t, float dur);

// Reads the curve at the given time and ignores the other arguments.
Ease FromAnimationCurve(AnimationCurve curve);
// These two take an end value, not a change, as their third argument.
Ease FromScalingAnimationCurve(AnimationCurve curve);
Ease FromVerticalScalingAnimationCurve(AnimationCurve curve);
Ease CubicBezier(float p0, float p1, float p2, float p3);

}  // namespace EaseMethods

}  // namespace OstraCloudSave::UI::Tween
