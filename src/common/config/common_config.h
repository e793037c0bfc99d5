// What one channel's build tells the library about itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::Common {

class CommonConfig {
public:
    // The installed record. With none, this logs an error and installs the default.
    static CommonConfig& Config();

    // A second installation needs `force`.
    static void SetConfig(std::shared_ptr<CommonConfig> config, bool force);
    static std::shared_ptr<CommonConfig> GetDefaultConfig() { return std::make_shared<CommonConfig>(); }

    void SetChannelName(std::string channelName) { ChannelName = std::move(channelName); }
    void SetGameName(std::string gameName) { GameName = std::move(gameName); }
    void SetGameVersion(std::string version) { GameVersion = std::move(version); }

    std::string ChannelName;
    bool IsUseDefaultServerIP = false;         // take the login server from the list, without asking for it
    std::vector<std::string> DefaultLoginIPs;  // each "host:port"
    std::string GameName;
    std::string GameVersion;
    bool UseHttps = false;

private:
    static inline std::shared_ptr<CommonConfig> _config;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::Common
