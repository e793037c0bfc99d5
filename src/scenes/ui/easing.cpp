/*
 * Computes eased values from a few unit curves that run from 0 to 1. In, Out and InOut stretch
 * such a curve to a start, change and duration, and a macro stamps out the three named functions
 * of each plain family. Expo, Back and Elastic are written out because they need corrections or
 * extra parameters. GetEase then serves every style from one table, and the helpers at the end
 * apply an ease to vectors and rotations or make one from a custom curve.
 */
#include "scenes/ui/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/ext/quaternion_common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace OstraCloudSave::UI::Tween {

namespace ConcreteEaseMethods {
namespace {

constexpr float _2PI = 2 * std::numbers::pi_v<float>;
constexpr float _HALF_PI = std::numbers::pi_v<float> / 2;
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershootFactor = 1.525f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticInOutPeriod = 0.45f;

// A family is one curve that eases in over [0, 1]; its other two styles mirror that curve.
float In(auto curve, float t, float b, float c, float d) {
    return b + c * curve(t / d);
}

float Out(auto curve, float t, float b, float c, float d) {
    // Runs the curve backwards and upside down. For a square at a quarter of the time: 1 - 0.75 *
    // 0.75 = 0.4375 of the change.
    return b + c * (1 - curve(1 - t / d));
}

float InOut(auto curve, float t, float b, float c, float d) {
    // Each half gets half the change and half the duration, so they meet at b + c / 2. A square at
    // a quarter of the time has covered c / 8.
    return t < d / 2 ? In(curve, t, b, c / 2, d / 2) : Out(curve, t - d / 2, b + c / 2, c / 2, d / 2);
}

template <int Exponent>
float Power(float u) {
    return std::pow(u, static_cast<float>(Exponent));
}

float Sine(float u) {
    return 1 - std::cos(u * _HALF_PI);
}

float Circle(float u) {
    return 1 - std::sqrt(1 - u * u);
}

float Expo(float u) {
    // The formula alone would give 2^-10, about 0.001, at 0; the special case makes the start
    // exact.
    return u == 0 ? 0 : std::exp2(10 * (u - 1));
}

float Bounce(float u) {
    // The arcs are laid out from the landing end, so time is turned round. Each floor makes
    // neighbouring arcs meet at 0: at fall = 1 / 2.75 the first gives 1 - 1 and the second 1 -
    // (0.25 + 0.75).
    const float fall = 1 - u;
    const auto arc = [fall](float middle, float floor) {
        const float offset = fall - middle / 2.75f;
        return 1 - (7.5625f * offset * offset + floor);
    };
    if (fall < 1 / 2.75f) return arc(0, 0);
    if (fall < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (fall < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

auto Back(float s) {
    // Negative until u = s / (s + 1), which is the pull backwards. With s = 1.70158 it dips to
    // about -0.1 near u = 0.42, then reaches 1 at u = 1.
    return [s](float u) { return u * u * ((s + 1) * u - s); };
}

// The swing of a spring, `u` durations away from the moment it is let go.
struct Spring {
    float amplitude, period, phase, duration;

    Spring(float c, float d, float a, float p) : amplitude(c), period(p), phase(p / 4), duration(d) {
        // An amplitude smaller than the change is ignored, since asin needs c / a within [-1, 1].
        // Either phase makes At(0) equal -c, which lets the elastic functions join their end
        // values without a jump.
        if (a == 0 || a < std::abs(c)) return;
        amplitude = a;
        phase = p / _2PI * std::asin(c / a);
    }

    float At(float u) const {
        // The absolute value lets time run either way from the release. One duration away the
        // swing has shrunk to 1/1024.
        return amplitude * std::exp2(-10 * std::abs(u)) * std::sin((u * duration - phase) * _2PI / period);
    }
};

}  // namespace

float Linear(float t, float b, float c, float d) {
    return c * t / d + b;
}

#define TESSIMAR_MIRRORED_FAMILY(Family, curve)                   \
    float Family##EaseIn(float t, float b, float c, float d) {    \
        return In(curve, t, b, c, d);                             \
    }                                                             \
    float Family##EaseOut(float t, float b, float c, float d) {   \
        return Out(curve, t, b, c, d);                            \
    }                                                             \
    float Family##EaseInOut(float t, float b, float c, float d) { \
        return InOut(curve, t, b, c, d);                          \
    }

// Power<1> makes all three linear styles the same straight line. Strong and Quint share one
// exponent, so their values are equal.
TESSIMAR_MIRRORED_FAMILY(Linear, Power<1>)
TESSIMAR_MIRRORED_FAMILY(Quad, Power<2>)
TESSIMAR_MIRRORED_FAMILY(Cubic, Power<3>)
TESSIMAR_MIRRORED_FAMILY(Quart, Power<4>)
TESSIMAR_MIRRORED_FAMILY(Quint, Power<5>)
TESSIMAR_MIRRORED_FAMILY(Strong, Power<5>)
TESSIMAR_MIRRORED_FAMILY(Sine, Sine)
TESSIMAR_MIRRORED_FAMILY(Circle, Circle)
TESSIMAR_MIRRORED_FAMILY(Bounce, Bounce)

// The curve is lowered by a thousandth so that it leaves its start without a jump.
float ExpoEaseIn(float t, float b, float c, float d) {
    // Just after the start Expo gives about 0.00098, so lowering it by 0.001 leaves almost
    // nothing.
    return t == 0 ? b : In(Expo, t, b, c, d) - 0.001f * c;
}

float ExpoEaseOut(float t, float b, float c, float d) {
    return Out(Expo, t, b, c, d);
}

float ExpoEaseInOut(float t, float b, float c, float d) {
    return InOut(Expo, t, b, c, d);
}

float BackEaseInFull(float t, float b, float c, float d, float s) {
    return In(Back(s), t, b, c, d);
}

float BackEaseOutFull(float t, float b, float c, float d, float s) {
    return Out(Back(s), t, b, c, d);
}

float BackEaseInOutFull(float t, float b, float c, float d, float s) {
    // Each half covers only half the change, so a larger overshoot is needed: 1.70158 * 1.525 is
    // about 2.595, which dips to -0.2 of a half, again about a tenth of the whole.
    return InOut(Back(s * InOutOvershootFactor), t, b, c, d);
}

float ElasticEaseInFull(float t, float b, float c, float d, float a, float p) {
    // The swing has not quite died out a full duration away, so both ends are returned exactly. A
    // period of 0 must be replaced before Spring divides by it.
    if (t == 0) return b;
    if (t == d) return b + c;
    return b - Spring(c, d, a, p == 0 ? d * ElasticPeriod : p).At(t / d - 1);
}

float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    if (t == d) return b + c;
    return b + c + Spring(c, d, a, p == 0 ? d * ElasticPeriod : p).At(t / d);
}

float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // Runs from -1 to 1 in half durations. At the middle the swing is -c / 2, so both branches
    // give b + c / 2.
    const float fromMiddle = t / (d / 2) - 1;
    const float swing = Spring(c, d, a, p == 0 ? d * ElasticInOutPeriod : p).At(fromMiddle) / 2;
    return fromMiddle < 0 ? b - swing : b + c + swing;
}

float BackEaseIn(float t, float b, float c, float d) {
    return BackEaseInFull(t, b, c, d, Overshoot);
}

float BackEaseOut(float t, float b, float c, float d) {
    return BackEaseOutFull(t, b, c, d, Overshoot);
}

float BackEaseInOut(float t, float b, float c, float d) {
    return BackEaseInOutFull(t, b, c, d, Overshoot);
}

float ElasticEaseIn(float t, float b, float c, float d) {
    return ElasticEaseInFull(t, b, c, d, 0, 0);
}

float ElasticEaseOut(float t, float b, float c, float d) {
    return ElasticEaseOutFull(t, b, c, d, 0, 0);
}

float ElasticEaseInOut(float t, float b, float c, float d) {
    return ElasticEaseInOutFull(t, b, c, d, 0, 0);
}

}  // namespace ConcreteEaseMethods

namespace EaseMethods {

const Ease& GetEase(EaseStyle style) {
#define TESSIMAR_EASE_ROW(Style) ConcreteEaseMethods::Style,
    // Linear followed by the same macro list as the enum keeps each index equal to its style's
    // number. Being static, the entries can be returned by reference.
    static const Ease styles[] = {ConcreteEaseMethods::Linear, TESSIMAR_EASE_STYLES(TESSIMAR_EASE_ROW)};
    static const Ease none;
    const auto index = static_cast<std::size_t>(style);
    // A negative number becomes a huge index and also yields the empty function, which throws
    // std::bad_function_call if called.
    return index < std::size(styles) ? styles[index] : none;
}

float EasedLerp(const Ease& ease, float from, float to, float t) {
    // With a duration of 1, `t` is a fraction: QuadEaseIn from 10 to 30 at 0.5 gives 10 + 20 *
    // 0.25 = 15.
    return ease(t, from, to - from, 1);
}

glm::vec2 EaseVector2(const Ease& ease, glm::vec2 start, glm::vec2 end, float t, float dur) {
    // The ease supplies only the mixing factor, so all components move in step. Back and elastic
    // styles leave [0, 1], and mix then goes past the end points.
    return glm::mix(start, end, ease(t, 0, 1, dur));
}

glm::vec3 EaseVector3(const Ease& ease, glm::vec3 start, glm::vec3 end, float t, float dur) {
    return glm::mix(start, end, ease(t, 0, 1, dur));
}

glm::vec4 EaseVector4(const Ease& ease, glm::vec4 start, glm::vec4 end, float t, float dur) {
    return glm::mix(start, end, ease(t, 0, 1, dur));
}

glm::quat EaseQuaternion(const Ease& ease, glm::quat start, glm::quat end, float t, float dur) {
    // slerp takes the shorter way round between the two rotations.
    return glm::slerp(start, end, ease(t, 0, 1, dur));
}

Ease FromAnimationCurve(AnimationCurve curve) {
    return [curve = std::move(curve)](float t, float, float, float) { return curve(t); };
}

Ease FromScalingAnimationCurve(AnimationCurve curve) {
    return [curve = std::move(curve)](float t, float start, float end, float d) {
        // A duration of zero or less jumps to the end instead of dividing by it. The vector
        // helpers pass 0 and 1, for which an end value and a change are the same.
        return d <= 0 ? end : std::lerp(start, end, curve(t / d));
    };
}

Ease FromVerticalScalingAnimationCurve(AnimationCurve curve) {
    return FromScalingAnimationCurve(std::move(curve));
}

Ease CubicBezier(float p0, float p1, float p2, float p3) {
    return [=](float t, float b, float c, float d) {
        // Time is used directly as the curve's parameter, and the four numbers are heights.
        // Starting at b and ending at b + c takes p0 = 0 and p3 = 1; with 0, 0, 1, 1 the middle is
        // 0.375 + 0.125 = 0.5.
        const float u = t / d;
        const float v = 1 - u;
        return b + c * (v * v * v * p0 + 3 * u * v * v * p1 + 3 * u * u * v * p2 + u * u * u * p3);
    };
}

}  // namespace EaseMethods

}  // namespace OstraCloudSave::UI::Tween
