// Tells the identity feature the time, which is the device's. Once started it also keeps a record of the login
// server's time, for a host that wants to compare the two.
#pragma once

#include "common/net/base_api.h"

namespace Quorvane::Utils {

class TimeFixer final : public Common::Singleton<TimeFixer>, public Common::ILifeCycle {
public:
    static constexpr unsigned RunLocalIntervalSecond = 1;
    static constexpr unsigned FixLocalTimeIntervalSecond = 1800;

    struct TimePair {
        DateTime net, local;
    };

    DateTime Time() const { return DateTime::Now(); }

    // Fetches now and then at every interval, until the program ends.
    void Start() override { Refresh(); }
    void Update() override {}
    void Destroy() override {}

    TimePair Net2LocalTime;  // of the last fetch that succeeded
    std::uint64_t PassSeconds = 0;

private:
    Engine::Task<Base::NetTime> GetNetTime();
    Engine::Task<> Refresh();
};

}  // namespace Quorvane::Utils
