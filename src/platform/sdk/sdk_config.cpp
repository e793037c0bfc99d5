/*
 * Loads two enciphered JSON files, keeps the parsed results, and passes their values to the host.
 * config() and projConfig() read a file on first use and then return the copy held in state, which
 * SyncConfig and SyncProjectConfig also read. Saving goes straight to the files and does not pass
 * through that copy. Loading and saving share one key, so a change of key makes files written
 * earlier unreadable.
 */
#include "platform/sdk/sdk_config.h"

#include "common/text.h"
#include "engine/device/device.h"
#include "engine/process_state.h"
#include "platform/kit/dict_serialize_util.h"
#include "platform/platform_settings.h"
#include "platform/sdk/host_bridge.h"

namespace Tessimar {

// Trim walks this list with a visitor that ignores the names, so a text member missing here would
// keep its surrounding blanks.
void Fields(auto& field, SdkConfig& config) {
    field("channelName", config.channelName);
    field("channelId", config.channelId);
    field("appParams", config.appParams);
    field("bannerAdParams", config.bannerAdParams);
    field("splashAdParams", config.splashAdParams);
    field("videoAdParams", config.videoAdParams);
    field("interstitialAdParams", config.interstitialAdParams);
    field("packageName", config.packageName);
    field("statisticsId", config.statisticsId);
    field("agentName", config.agentName);
    field("tag", config.tag);
    field("requestOrderUrl", config.requestOrderUrl);
    field("queryOrderUrl", config.queryOrderUrl);
    field("confirmOrderUrl", config.confirmOrderUrl);
    field("dataUrl", config.dataUrl);
    field("secretKey", config.secretKey);
    field("serviceInfo", config.serviceInfo);
    field("icon", config.icon);
    field("targetSdkVersion", config.targetSdkVersion);
    field("gradleBuild", config.gradleBuild);
}

void Fields(auto& field, ProjectConfig& config) {
    field("gameId", config.gameId);
    field("icon", config.icon);
    field("splash", config.splash);
    field("keyStorePass", config.keyStorePass);
    field("keyaliasName", config.keyaliasName);
    field("keyaliasPass", config.keyaliasPass);
    field("unrepeatProductIds", config.unrepeatProductIds);
}

namespace {

using namespace Engine;

// Each file is read once, when it is first needed.
struct State {
    // Empty means not loaded yet, which differs from a loaded file whose fields are all blank.
    std::optional<SdkConfig> LoadedConfig;
    std::optional<ProjectConfig> LoadedProjectConfig;
} state;

// A reset empties both copies, so the next access reads the files again. References obtained
// earlier from config() or projConfig() must not be used after it.
const Engine::ProcessState::Resets resets([] { state = {}; });

void TrimField(std::string& text) {
    text = std::string(Quorvane::Trim(text));
}

// Keys are trimmed in place as well as values, so Params must hold pairs whose keys can be
// changed, which a std::map does not allow.
void TrimField(SdkConfig::Params& params) {
    for (auto& [key, value] : params) {
        TrimField(key);
        TrimField(value);
    }
}

// Catches the members that are neither text nor Params, so that Trim can visit the whole list. The
// two overloads above win for their own types, because a plain function is preferred to an equally
// good template.
void TrimField(auto& /*notText*/) {}

template <class Config>
Config ReadEnciphered(const std::string& path) {
    const std::string json =
        Yrm::CryptUtil::DecryptDES(Yrm::FileUtil::ReadFile(path), SdkConfigManager_RunTime::secretKey());
    return Yrm::JsonUtil::ParseJson<Config>(json);
}

void SyncConfigDic(const SdkConfig::Params& params, std::string_view methodName) {
    // One host call is made for each pair, so empty params send nothing.
    for (const auto& [key, value] : params) HostBridge::Current().Call(HostClass::SdkConfig, methodName, {key, value});
}

}  // namespace

void SdkConfig::Trim() {
    auto field = [](const char*, auto& member) { TrimField(member); };
    Fields(field, *this);
}

bool SdkTagUtil::HasTag(emSdkTag tag) {
    // Tests bits: with a configured tag of 6, asking for 2 gives true and asking for 8 gives
    // false. A tag of several bits needs only one in common, and 0 is never present.
    return (static_cast<int>(tag) & static_cast<int>(ChannelManager::Instance().config().tag)) != 0;
}

namespace SdkConfigManager_RunTime {

std::string FilePath() {
    return Device::ProfileFolder() + "/yrm.bytes";
}

std::string ProjectFilePath() {
    return Device::ProfileFolder() + "/project_config.bytes";
}

std::string secretKey() {
    return PlatformSettings::ConfigKey();
}

// The reference leads into the kept copy, so a change made through it is seen by later callers but
// reaches the file only through SaveConfig.
SdkConfig& config() {
    if (!state.LoadedConfig) LoadConfig();
    return *state.LoadedConfig;
}

ProjectConfig& projConfig() {
    if (!state.LoadedProjectConfig) LoadProjectConfig();
    return *state.LoadedProjectConfig;
}

void LoadConfig() {
    // Reads the file even when a copy is present. The new value is complete before it is assigned,
    // so a read that throws leaves the old copy in place.
    state.LoadedConfig = ReadEnciphered<SdkConfig>(FilePath());
}

void LoadProjectConfig() {
    state.LoadedProjectConfig = ReadEnciphered<ProjectConfig>(ProjectFilePath());
}

// A failure is logged and not passed on, so the caller carries on. The calls made before it stand
// and the rest are skipped: if the splash pairs fail, the channel and banner values have been
// sent, but the URLs have not.
void SyncConfig() {
    try {
        const SdkConfig& sdk = config();
        HostBridge& host = HostBridge::Current();
        host.Call(HostClass::SdkConfig, "syncConfig",
                  {sdk.channelName, sdk.channelId, sdk.packageName, sdk.statisticsId});
        SyncConfigDic(sdk.appParams, "syncConfigPair");
        SyncConfigDic(sdk.bannerAdParams, "syncBannerAdParams");
        SyncConfigDic(sdk.splashAdParams, "syncSplashAdParams");
        SyncConfigDic(sdk.videoAdParams, "syncVideoAdParams");
        SyncConfigDic(sdk.interstitialAdParams, "syncInterstitialAdParams");
        host.Call(HostClass::SdkConfig, "syncUrl",
                  {sdk.requestOrderUrl, sdk.queryOrderUrl, sdk.confirmOrderUrl, sdk.dataUrl, sdk.secretKey});
        host.Call(HostClass::SdkConfig, "syncServiceInfo", {sdk.serviceInfo});
    } catch (const std::exception& error) {
        Log::Error("Sync SdkConfig Error!{}", error.what());
    }
}

void SyncProjectConfig() {
    try {
        HostBridge& host = HostBridge::Current();
        // The ids go one at a time and before the game id, so a failure on the second of three
        // leaves the third and the game id unsent.
        for (const std::string& id : projConfig().unrepeatProductIds)
            host.Call(HostClass::ProjectConfig, "SyncUnrepeatProduct", {id});
        host.Call(HostClass::ProjectConfig, "SyncGameId", {projConfig().gameId});
    } catch (const std::exception& error) {
        Log::Error("Sync ProjectConfig Error!{}", error.what());
    }
}

void SaveConfig(const SdkConfig& newConfig) {
    // Writes the file alone: config() keeps returning the copy it already has until LoadConfig
    // runs or the state is reset.
    Yrm::JsonUtil::SaveJsonWithCrypt(newConfig, FilePath(), secretKey());
}

void SaveProjectConfig() {
    // The data comes from DictSerializeUtil, not from the copy kept in state.
    Yrm::JsonUtil::SaveJsonWithCrypt(DictSerializeUtil::Instance().GetData<ProjectConfig>(), ProjectFilePath(),
                                     secretKey());
}

}  // namespace SdkConfigManager_RunTime
}  // namespace Tessimar
