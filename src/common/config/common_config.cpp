/*
 * Holds the one installed record in a shared static pointer, which Config() fills with a default
 * when it is null.
 */
#include "common/config/common_config.h"

#include "common/log/log_helper.h"
#include "engine/process_state.h"

namespace Quorvane::Common {

CommonConfig& CommonConfig::Config() {
    if (!_config) {
        LogError(
            "访问CommonConfig的时候没有设置Config，请继承实现CommonConfig并重载对应元素后设置Config，不然将会使用默认Co"
            "nfig");
        _config = GetDefaultConfig();
    }
    return *_config;
}

void CommonConfig::SetConfig(std::shared_ptr<CommonConfig> config, bool force) {
    if (_config && !force) {
        LogError("请勿重复设置CommonConfig，如果需要重置配置，请将force参数改为true强制设置");
        return;
    }
    // A null record is accepted and counts as none, so the next Config() installs the default.
    _config = std::move(config);
}

const Engine::ProcessState::Resets CommonConfig::resets([] { _config = nullptr; });

}  // namespace Quorvane::Common
