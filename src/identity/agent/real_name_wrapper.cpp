/*
 * Keeps the single wrapper through which the library reaches its host, and makes a plain one on
 * first use if none was installed.
 */
#include "identity/agent/real_name_wrapper.h"

#include "common/config/common_config.h"
#include "common/log/log_helper.h"
#include "engine/process_state.h"

namespace Quorvane::RealName {

RealNameWrapper& RealNameWrapper::Wrapper() {
    if (!_wrapper) {
        LogInfo(
            "访问RealNameWrapper的时候没有设置Wrapper，请继承实现RealNameWrapper并重载对应元素后设置Wrapper，不然将会使"
            "用默认Wrapper");
        _wrapper = std::make_shared<RealNameWrapper>();
    }
    return *_wrapper;
}

// The plain wrapper that `Wrapper()` makes counts as installed, so a host must install its own
// before the first use or pass `force`.
void RealNameWrapper::SetWrapper(std::shared_ptr<RealNameWrapper> wrapper, bool force) {
    if (_wrapper && !force) {
        LogError(
            "当前已经存在RealNameWrapper代理，如果需要重置代理，请将force参数改为true强制设置，重复设置数据代理可能造成"
            "当前数据状态丢失");
        return;
    }
    _wrapper = std::move(wrapper);
}

std::string RealNameWrapper::ChannelName_ChannelUid() const {
    return Common::CommonConfig::Config().ChannelName + "_" + ChannelUid();
}

const Engine::ProcessState::Resets RealNameWrapper::resets([] { _wrapper = nullptr; });

}  // namespace Quorvane::RealName
