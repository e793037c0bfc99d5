// An analytics service that sends nothing anywhere: each record is one line of JSON in "analytics.jsonl" among the
// saves.
#pragma once

#include "platform/analytics/analytics_kit.h"

namespace Host {

class DesktopAnalytics final : public Tessimar::IAnalyticsKit {
public:
    using Properties = Tessimar::AnalyticsProperties;

    std::string DeviceId() override;
    void CalibrateTimeWithNtp(const std::string& /*server*/) override {}
    void EnableCrashTracking() override {}
    void SetSuperProperties(const Properties& properties) override { _superProperties = properties; }
    void Track(const std::string& event, const Properties& properties) override;
    void UserSet(const Properties& properties) override { Append("user_set", "", properties); }
    void UserSetOnce(const Properties& properties) override { Append("user_set_once", "", properties); }
    void UserAdd(const Properties& properties) override { Append("user_add", "", properties); }

    // The events of this start, each as the JSON of its line.
    std::vector<std::string> Events;

private:
    static std::string Append(const char* type, const std::string& name, const Properties& properties);

    Properties _superProperties;
};

}  // namespace Host
