/*
 * Prepares the analytics service once per process and then reports the start. Init sets the
 * identity properties first, so the "first_active" event that follows already carries them.
 * Whether a start is the first is judged by a marker file in the persistent folder.
 */
#include "platform/analytics/event_analytics_manager.h"

#include "core/config/config_rows.h"
#include "core/config/shipped_data.h"
#include "core/prelude.h"
#include "engine/process_state.h"
#include "platform/analytics/analytics_kit.h"
#include "platform/kit/file_util.h"
#include "platform/platform_settings.h"
#include "platform/sdk/sdk_config.h"

namespace Tessimar {

EventAnalyticsManager& EventAnalyticsManager::Instance() {
    static Engine::ProcessState::Lazy<EventAnalyticsManager> instance;
    return instance.Get([] { return new EventAnalyticsManager; });
}

void EventAnalyticsManager::Init() {
    // The flag is set before the work, so a call that throws halfway is not repeated by a later
    // one.
    if (std::exchange(_init, true)) return;
    SetUserAttributes();
    TrackFirstActive();
}

void EventAnalyticsManager::SetUserAttributes() {
    IAnalyticsKit& kit = Analytics();
    const std::int64_t now = WallClock::UnixSeconds();
    const AnalyticsProperties identity{{"channel_name", SdkConfigManager_RunTime::config().channelName},
                                       {"account_id", "null"},
                                       {"device_id", kit.DeviceId()}};
    AnalyticsProperties user{{"last_login_time", now},
                             {"version_name", ShippedData::Table<VersionConfig>().dataArray.at(0).Versionid}};
    // The identity goes to the player's own properties as well as to the ones sent with events.
    user.insert(user.end(), identity.begin(), identity.end());

    Log::Info("set user attributes");
    kit.CalibrateTimeWithNtp(PlatformSettings::NtpServer());
    kit.EnableCrashTracking();
    kit.SetSuperProperties(identity);
    kit.UserSet(user);
    // Set only while unset, so it keeps the time of the first login while last_login_time moves
    // on.
    kit.UserSetOnce({{"create_time", now}});
    kit.UserAdd({{"total_login", 1}});
}

void EventAnalyticsManager::TrackFirstActive() {
    const std::string marker = Yrm::FileUtil::InternalPersistentPath() + "/init.json";
    const bool isFirstStart = !Yrm::FileUtil::Exists(marker);
    // The answer was taken before the marker is written, or no start would count as the first.
    // Only the file's existence matters, so it stays empty. If the write fails, the event is still
    // sent, and the next start counts as the first again.
    if (isFirstStart) Guarded("init.json", [&] { Yrm::FileUtil::WriteFile(marker, ""); });
    Analytics().Track("first_active", {{"first_active", isFirstStart}});
    Log::Info("{}", isFirstStart ? "第一次启动" : "正常启动");
}

}  // namespace Tessimar
