/*
 * Derives the two build facts from different sources: the China policy from the shipped version
 * table and the device's language, the channel from the SDK configuration. Each is held by an
 * object created on first use. The other methods of ChannelManager read the configuration afresh
 * through config().
 */
#include "platform/channel.h"

#include <algorithm>
#include <array>

#include "core/config/config_rows.h"
#include "core/config/shipped_data.h"
#include "core/prelude.h"
#include "engine/process_state.h"
#include "platform/sdk/sdk_config.h"

namespace Tessimar {
namespace {

// In the order of emChannel.
constexpr std::array<std::string_view, 4> ChannelNames{"None", "Dev", "TapTap", "All"};

// Devices may report the bare code, so both spellings are accepted.
bool IsSimplifiedChinese(std::string_view language) {
    return language == "zh" || language == Localization::Chinese;
}

}  // namespace

const CountryAndChanelManager& CountryAndChanelManager::Instance() {
    static Engine::ProcessState::Lazy<const CountryAndChanelManager> instance;
    return instance.Get([] {
        return new CountryAndChanelManager(ShippedData::Table<VersionConfig>().dataArray.at(0).Nowchannel,
                                           Device::Info().Language);
    });
}

// "china" turns the policy on whatever the language. "ios" does so only with Chinese: "ios" with
// "zh" gives true, "ios" with "en" gives false.
CountryAndChanelManager::CountryAndChanelManager(std::string_view nowChannel, std::string_view deviceLanguage)
    : IsUseChinaPolicy(nowChannel == "china" || (nowChannel == "ios" && IsSimplifiedChinese(deviceLanguage))) {}

const ChannelManager& ChannelManager::Instance() {
    static Engine::ProcessState::Lazy<const ChannelManager> instance;
    return instance.Get([] { return new ChannelManager; });
}

ChannelManager::ChannelManager() {
    // A failure in here leaves Channel at its initial None and does not reach the caller.
    Guarded("the SDK channel", [this] {
        const auto name = std::ranges::find(ChannelNames, config().channelName);
        if (name == ChannelNames.end()) throw std::runtime_error("\"" + config().channelName + "\" is no channel");
        // The position in the list is the enumeration's value: "TapTap" is found at 2, which is
        // emChannel::TapTap. A new channel must therefore take the same place in both.
        Channel = static_cast<emChannel>(name - ChannelNames.begin());
    });
}

const SdkConfig& ChannelManager::config() const {
    return SdkConfigManager_RunTime::config();
}

const std::string& ChannelManager::statisticsId() const {
    return config().statisticsId;
}

const std::string& ChannelManager::packageName() const {
    return config().packageName;
}

const SdkConfig::Params& ChannelManager::appParams() const {
    return config().appParams;
}

}  // namespace Tessimar
