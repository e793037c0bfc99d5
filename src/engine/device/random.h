// Random numbers. Every generator derives from one seed, so a run can be repeated.
#pragma once

#include <cstdint>

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

namespace Random {

// The game's shared generator, and the separate one for shuffles.
RandomGenerator& Shared();
RandomGenerator& Shuffles();

// For looks only (particles, shakes), so that they never change what happens in the game.
RandomGenerator& Cosmetic();

inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

void Seed(std::uint64_t seed);

}  // namespace Random
}  // namespace Engine
