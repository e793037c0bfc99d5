/*
 * Answers questions about the device through one installed wrapper, which Wrapper() fills with a
 * plain one when none is set. The plain class returns placeholders, and OstraCommonWrapper
 * overrides its identifiers with values from the engine. There DeviceId() takes the system's
 * identifier or falls back to a digest that is kept after its first use, and
 * ChannelName_DeviceId() puts the configured channel name before it.
 */
#include "common/config/common_wrapper.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "common/config/common_config.h"
#include "common/crypto/digests.h"
#include "common/log/log_helper.h"
#include "engine/device/device.h"
#include "engine/process_state.h"

namespace Quorvane::Common {

CommonWrapper& CommonWrapper::Wrapper() {
    if (!_wrapperWrapper) {
        LogError("访问CommonWrapper的时候没有设置Wrapper，请设置CommonWrapper");
        _wrapperWrapper = std::make_shared<CommonWrapper>();
    }
    return *_wrapperWrapper;
}

void CommonWrapper::SetWrapper(std::shared_ptr<CommonWrapper> wrapper, bool force) {
    if (_wrapperWrapper && !force) {
        LogError("请勿重复设置CommonWrapper，如果需要重置配置，请将force参数改为true强制设置");
        return;
    }
    _wrapperWrapper = std::move(wrapper);
}

// The calls are virtual, so a derived wrapper shows its own values.
std::string CommonWrapper::ToString() const {
    return "渠道名_设备码" + ChannelName_DeviceId() + "，设备码" + DeviceId() + ",当前语言码" + LanguageCode();
}

bool CommonWrapper::IsNetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // a sandbox may hide them: let the request find out
    // Frees the list on both ways out below.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        if (each->ifa_flags & IFF_UP) return true;
    }
    return false;
}

const Engine::ProcessState::Resets CommonWrapper::resets([] { _wrapperWrapper = nullptr; });

}  // namespace Quorvane::Common

namespace OstraCommon::Config {

std::string OstraCommonWrapper::GetAndroidID() {
    const std::string& id = Engine::Device::Info().SystemId;
    return id.empty() ? DEFAULTUUID : id;
}

std::string OstraCommonWrapper::DeviceId() const {
    const std::string id = GetAndroidID();
    // This compares the characters, so a system identifier that equals the placeholder also leads
    // to the digest.
    return id == DEFAULTUUID ? GetDeviceUniqueIdentifier() : id;
}

std::string OstraCommonWrapper::ChannelName_DeviceId() const {
    return Quorvane::Common::CommonConfig::Config().ChannelName + "_" + DeviceId();
}

std::string OstraCommonWrapper::GetDeviceUniqueIdentifier() {
    if (_deviceId.empty()) {
        // MD5 gives 16 bytes, which are 24 Base64 characters ending in "=="; cutting 2 leaves 22.
        _deviceId =
            Quorvane::Utils::MD5::GetBase64HashFromString(Engine::Device::Info().Id, /*hashTime=*/2, /*padLeft=*/2);
    }
    return _deviceId;
}

const Engine::ProcessState::Resets OstraCommonWrapper::resets([] { _deviceId.clear(); });

}  // namespace OstraCommon::Config
