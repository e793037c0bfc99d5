// The two enciphered files that each channel's build ships, and the handing of their values to the host. Icons and
// signing values are for the tools that package a build.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/channel.h"

namespace Tessimar {

// A set of bits, none of which has a name yet.
enum class emSdkTag {};

struct SdkConfig {
    using Params = std::vector<std::pair<std::string, std::string>>;

    // Strips the white space around every text.
    void Trim();

    std::string channelName;  // an emChannel
    std::string channelId;
    Params appParams;
    Params bannerAdParams;
    Params splashAdParams;
    Params videoAdParams;
    Params interstitialAdParams;
    std::string packageName;
    std::string statisticsId;
    std::string agentName;  // "Tap", "Dev", or empty for the default agent
    emSdkTag tag{};
    std::string requestOrderUrl;
    std::string queryOrderUrl;
    std::string confirmOrderUrl;
    std::string dataUrl;
    std::string secretKey;
    std::string serviceInfo;
    std::string icon;
    int targetSdkVersion = 0;
    bool gradleBuild = false;
};

struct ProjectConfig {
    std::string gameId;
    std::string icon;
    std::string splash;
    std::string keyStorePass;
    std::string keyaliasName;
    std::string keyaliasPass;
    std::vector<std::string> unrepeatProductIds;  // what can be bought only once
};

struct AllSdkConfigs {
    std::map<emChannel, SdkConfig> dicChannel2Config;
};

namespace SdkConfigManager_RunTime {

std::string FilePath();
std::string ProjectFilePath();
std::string secretKey();

// Each is loaded when it is first asked for. A file that cannot be read throws, and is tried again the next time.
SdkConfig& config();
ProjectConfig& projConfig();
void LoadConfig();
void LoadProjectConfig();

// A failure is logged, and the caller goes on.
void SyncConfig();
void SyncProjectConfig();

// For packaging tools: the running game may not write to its shipped files, and only logs the attempt.
void SaveConfig(const SdkConfig& newConfig);
void SaveProjectConfig();

}  // namespace SdkConfigManager_RunTime

namespace SdkTagUtil {

// Whether the channel's tag shares a bit with this one.
bool HasTag(emSdkTag tag);

}  // namespace SdkTagUtil
}  // namespace Tessimar
