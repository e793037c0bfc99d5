// Reads the enciphered configuration that each channel's build ships with.
#pragma once

#include "common/config/common_config.h"

namespace OstraCommon::Config {

// The plain text of one of the running profile's channel files. Throws when it is missing or damaged.
std::string ReadChannelFile(const std::string& fileName, const std::string& keySetting);

namespace CommonConfigManager {

// The file's record, read on first need. A missing or damaged file is logged and gives null.
std::shared_ptr<Quorvane::Common::CommonConfig> CommonConfig();
void LoadCommonConfig();

}  // namespace CommonConfigManager
}  // namespace OstraCommon::Config
