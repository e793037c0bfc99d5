// The clocks. They all come from here, so that a driver can steer them.
#pragma once

#include <cstdint>

namespace Engine {

namespace Time {

inline constexpr float FixedStep = 0.02f;
inline constexpr float LongestFrame = 0.05f;

// This frame's length in scaled and in real seconds. During a fixed update, Delta is FixedStep.
float Delta();
float RealDelta();

// Seconds since the start.
double Now();
double RealNow();
int FrameCount();

// 0 stops fixed steps and scaled tweens, but not updates or input.
float Scale();
void SetScale(float scale);

// For the runtime.
void BeginFrame(float realSeconds);
void SetInFixedStep(bool inFixedStep);
void Reset();

}  // namespace Time

namespace WallClock {

std::int64_t UnixMilliseconds();
inline std::int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

// How far local time is ahead of UTC.
int UtcOffsetSeconds();

// Leaves the system's clock: from now on the time runs from this moment, with the frames, in a fixed zone.
void SetVirtual(std::int64_t unixSeconds, int utcOffsetSeconds);

}  // namespace WallClock
}  // namespace Engine
