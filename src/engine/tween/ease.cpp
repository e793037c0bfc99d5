/*
 * Turns a tween's linear time into eased progress. Evaluate answers the ends and Linear itself,
 * then splits the enum value into a family and a form and derives the form from the family's
 * single "in" function. The order of Families must therefore match that of Ease.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace Engine {
namespace {

float BounceOut(float t) {
    // Steepness is Span squared, so neighbouring arcs meet at 1: at t = 1 / Span both arc(0, 0)
    // and arc(1.5, 0.75) give 1.
    constexpr float Steepness = 7.5625f, Span = 2.75f;
    const auto arc = [&](float middle, float top) {
        return Steepness * (t - middle / Span) * (t - middle / Span) + top;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of Ease. The other two forms are mirror images of it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Pi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float time) {
    // Keeps the ends exact: the exponential curve alone starts at 2^-10.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    // OutCubic is 8, so index 7 picks family 2, the cube, and form 1, the mirrored one.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(time);
        case 1: return 1 - in(1 - time);
        default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace Engine
