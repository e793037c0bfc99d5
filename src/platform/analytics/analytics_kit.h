// What the game needs of an analytics service. The host supplies it.
#pragma once

#include "platform/analytics/analytics_value.h"
#include "platform/sdk/host_bridge.h"

namespace Tessimar {

class IAnalyticsKit {
public:
    virtual ~IAnalyticsKit() = default;

    virtual std::string DeviceId() = 0;
    virtual void CalibrateTimeWithNtp(const std::string& server) = 0;
    virtual void EnableCrashTracking() = 0;

    // Sent with every event from now on.
    virtual void SetSuperProperties(const AnalyticsProperties& properties) = 0;
    virtual void Track(const std::string& event, const AnalyticsProperties& properties) = 0;

    // The player's own properties: overwritten, set only while unset, and added to.
    virtual void UserSet(const AnalyticsProperties& properties) = 0;
    virtual void UserSetOnce(const AnalyticsProperties& properties) = 0;
    virtual void UserAdd(const AnalyticsProperties& properties) = 0;
};

inline IAnalyticsKit& Analytics() {
    return HostBridge::Current().Analytics();
}

}  // namespace Tessimar
