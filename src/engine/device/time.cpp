/*
 * Advances a scaled and a real clock once a frame in BeginFrame, and the other Time functions read
 * or adjust them. WallClock asks the system, or, once SetVirtual was called, counts on from a
 * given moment by Time::RealNow.
 */
#include "engine/device/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/process_state.h"

namespace Engine {
namespace {

struct Clocks {
    float Delta = 0, RealDelta = 0, Scale = 1;
    double Now = 0, RealNow = 0;
    int FrameCount = 0;
    bool IsInFixedStep = false;
} clocks;

struct VirtualClock {
    std::int64_t StartMilliseconds;
    double StartRealTime;
    int UtcOffsetSeconds;
};

std::optional<VirtualClock> virtualClock;
// Drops only the virtual clock; the frame clocks go back through Time::Reset.
const ProcessState::Resets resets([] { virtualClock.reset(); });

}  // namespace

float Time::Delta() {
    return clocks.IsInFixedStep ? FixedStep : clocks.Delta;
}

float Time::RealDelta() {
    return clocks.RealDelta;
}

double Time::Now() {
    return clocks.Now;
}

double Time::RealNow() {
    return clocks.RealNow;
}

int Time::FrameCount() {
    return clocks.FrameCount;
}

float Time::Scale() {
    return clocks.Scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, so scaled time can't run backwards.
    clocks.Scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(float realSeconds) {
    // A stall must not make things jump, but real time goes on through it.
    clocks.RealDelta = std::min(realSeconds, LongestFrame);
    // A frame of 0.2 seconds at scale 0.5 gives a RealDelta of 0.05 and a Delta of 0.025; Now
    // gains 0.025, but RealNow the full 0.2.
    clocks.Delta = clocks.RealDelta * clocks.Scale;
    clocks.RealNow += realSeconds;
    clocks.Now += clocks.Delta;
    ++clocks.FrameCount;
}

void Time::SetInFixedStep(bool inFixedStep) {
    clocks.IsInFixedStep = inFixedStep;
}

void Time::Reset() {
    clocks = {};
}

std::int64_t WallClock::UnixMilliseconds() {
    using namespace std::chrono;
    if (!virtualClock) return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const double passed = Time::RealNow() - virtualClock->StartRealTime;
    return virtualClock->StartMilliseconds + static_cast<std::int64_t>(passed * 1000);
}

int WallClock::UtcOffsetSeconds() {
    if (virtualClock) return virtualClock->UtcOffsetSeconds;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 7200 where local time is two hours ahead.
    return static_cast<int>(local.tm_gmtoff);
}

void WallClock::SetVirtual(std::int64_t unixSeconds, int utcOffsetSeconds) {
    // Call this after any Time::Reset: the start is noted in RealNow's terms, and setting that to
    // 0 later would turn the virtual time back.
    virtualClock = {unixSeconds * 1000, Time::RealNow(), utcOffsetSeconds};
}

}  // namespace Engine
