// The two facts about a build that steer the platform services. Both are decided once per process.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/config_table.h"

namespace Tessimar {

struct SdkConfig;

enum class emChannel { None, Dev, TapTap, All };

// Under the China policy players verify their identity, and the play and spending of minors are limited.
class CountryAndChanelManager {
public:
    static const CountryAndChanelManager& Instance();

    CountryAndChanelManager(std::string_view nowChannel, std::string_view deviceLanguage);

    bool IsUseChinaPolicy;
};

// The channel that the SDK configuration names; None when that cannot be read or names no channel.
class ChannelManager {
public:
    static const ChannelManager& Instance();

    const SdkConfig& config() const;
    const std::string& statisticsId() const;
    const std::string& packageName() const;
    const std::vector<std::pair<std::string, std::string>>& appParams() const;

    emChannel Channel = emChannel::None;

private:
    ChannelManager();
};

// A row of the list of channels that release tools keep; the game does not read it.
enum class QorbPlatform { Ios, Android };

struct ChannelData {
    std::string Channelid;
    QorbPlatform QORBPLATFORM = QorbPlatform::Ios;
    std::string Description;
    std::string Packagename;
};

using Channel = ConfigTable<ChannelData>;

}  // namespace Tessimar
