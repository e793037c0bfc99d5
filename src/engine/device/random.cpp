/*
 * Keeps three generators with separate states, so that drawing from one doesn't shift the numbers
 * of another. They start from fixed seeds until Seed replaces all three.
 */
#include "engine/device/random.h"

#include <initializer_list>

namespace Engine {
namespace {

RandomGenerator shared(1), shuffles(2), cosmetic(3);

}  // namespace

// SplitMix64: unlike the standard distributions, it gives the same numbers with every compiler.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span may not fit an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits, as many as a float holds exactly, give a share from 0 to just under 1.
    const float share = static_cast<float>(Next() >> 40) * 0x1p-24f;
    return min + (max - min) * share;
}

RandomGenerator& Random::Shared() {
    return shared;
}

RandomGenerator& Random::Shuffles() {
    return shuffles;
}

RandomGenerator& Random::Cosmetic() {
    return cosmetic;
}

void Random::Seed(std::uint64_t seed) {
    RandomGenerator seeds(seed);
    for (RandomGenerator* generator : {&shared, &shuffles, &cosmetic}) *generator = RandomGenerator(seeds.Next());
}

}  // namespace Engine
