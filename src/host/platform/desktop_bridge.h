// The desktop's side of the platform bridge. It notes every call, and answers those that a player would see.
#pragma once

#include "host/platform/desktop_ads.h"
#include "host/platform/desktop_analytics.h"
#include "host/platform/desktop_store.h"
#include "platform/sdk/host_bridge.h"

namespace Host {

class DesktopBridge final : public Tessimar::HostBridge {
public:
    struct NotedCall {
        std::string HostClass;
        std::string Operation;
        HostBridge::Arguments Arguments;
    };

    std::string Call(std::string_view hostClass, std::string_view operation, const Arguments& arguments) override;
    DesktopAds& Ads() override { return _ads; }
    DesktopAnalytics& Analytics() override { return _analytics; }

    const std::vector<NotedCall>& Calls() const { return _calls; }

private:
    void Note(std::string_view hostClass, std::string_view operation, Arguments arguments);

    DesktopAds _ads;
    DesktopAnalytics _analytics;
    DesktopStore _store;
    std::vector<NotedCall> _calls;
};

}  // namespace Host
