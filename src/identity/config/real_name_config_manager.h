// Reads the enciphered file that holds the identity configuration of every channel, and picks this channel's.
#pragma once

#include <map>

#include "identity/config/real_name_config.h"

namespace OstraRealName::Config {

using ConfigRecord = std::shared_ptr<Quorvane::RealName::Config::RealNameConfig>;

struct OstraRealNameConfig {
    ConfigRecord RealNameConfig;
};

struct OstraRealNameConfigData {
    std::map<std::string, int> Channel2OstraRealNameConfigIndex;
    std::vector<OstraRealNameConfig> OstraRealNameConfigs;
};

namespace RealNameConfigManager {

// The chosen record; at first that of the common configuration's channel.
ConfigRecord RealNameConfig();

// "" stands for the common configuration's channel. When the file has no record for it, or is damaged, that is logged
// and the record chosen before stays, or else the default one is taken.
void LoadRealNameConfigByChannelName(std::string channelName);

// The whole file, read on first need. Throws when it is missing or damaged.
const Config::OstraRealNameConfigData& OstraRealNameConfigData();

}  // namespace RealNameConfigManager
}  // namespace OstraRealName::Config
