// The frame loop, as the host, the driver and the tests run it. It needs no GL context and no sound device.
#pragma once

#include <cstdint>

#include "engine/device/device.h"

namespace Engine::Runtime {

struct Options {
    DeviceInfo Device;
    std::uint64_t Seed = 0;

    // Wait for transfers and workers before each frame, so that a run can be repeated exactly.
    bool IsLockstep = false;
};

void Start(const Options& options);

// One frame of logic, `realSeconds` after the one before.
void Step(float realSeconds);

// Raises Application::Quitting and takes everything down.
void Stop();

}  // namespace Engine::Runtime
