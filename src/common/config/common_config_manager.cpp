/*
 * Turns the profile's enciphered channel file into a CommonConfig and keeps it for later calls.
 * ReadChannelFile fetches the text, takes the key from the build settings and deciphers;
 * LoadCommonConfig parses the result as JSON into the record. CommonConfig() hands out the kept
 * pointer, not a copy, so a name set through the installed record changes the one held here.
 */
#include "common/config/common_config_manager.h"

#include "common/config/build_settings.h"
#include "common/crypto/text_ciphers.h"
#include "common/data/json.h"
#include "common/log/log_helper.h"
#include "engine/device/device.h"
#include "engine/process_state.h"

namespace Quorvane::Common {

static void from_json(const Json& json, CommonConfig& config) {
    ReadMember(json, "ChannelName", config.ChannelName);
    ReadMember(json, "IsUseDefaultServerIP", config.IsUseDefaultServerIP);
    ReadMember(json, "DefaultLoginIPs", config.DefaultLoginIPs);
    ReadMember(json, "GameName", config.GameName);
    ReadMember(json, "GameVersion", config.GameVersion);
    ReadMember(json, "UseHttps", config.UseHttps);
}

}  // namespace Quorvane::Common

namespace OstraCommon::Config {

using namespace Quorvane;

namespace {

std::shared_ptr<Common::CommonConfig> _commonConfig;

}  // namespace

// The file name is joined to the folder as it is, so it brings its own leading slash.
std::string ReadChannelFile(const std::string& fileName, const std::string& keySetting) {
    const std::string text = Data::DataHelper::Instance().ReadFile(Engine::Device::ProfileFolder() + fileName);
    const std::string secretKey = Common::BuildSettings::Current().ScrambledKey(keySetting);
    return Utils::DESCrypt::Instance().Decrypt(text, secretKey, "");
}

std::shared_ptr<Common::CommonConfig> CommonConfigManager::CommonConfig() {
    // A failed load leaves null, so the next call reads the file again.
    if (!_commonConfig) LoadCommonConfig();
    return _commonConfig;
}

void CommonConfigManager::LoadCommonConfig() {
    try {
        const std::string text = ReadChannelFile("/cmjax.bytes", "CommonConfigKey");
        const auto record = Utils::JsonHelper::Instance().ParseJson<Common::CommonConfig>(text);
        _commonConfig = record ? std::make_shared<Common::CommonConfig>(*record) : nullptr;
    } catch (const std::exception& failure) {
        LogError("cannot load the channel configuration: {}", failure.what());
    }
}

namespace {

const Engine::ProcessState::Resets resets([] { _commonConfig = nullptr; });

}  // namespace

}  // namespace OstraCommon::Config
