// What the library knows of the device: the plain wrapper's placeholders, or the engine's facts.
#pragma once

#include <memory>
#include <string>

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::Common {

class CommonWrapper {
public:
    static constexpr auto DEFAULTUUID = "default_device_id";

    // The installed wrapper. With none, this logs an error and installs a plain one.
    static CommonWrapper& Wrapper();

    // A second installation needs `force`.
    static void SetWrapper(std::shared_ptr<CommonWrapper> wrapper, bool force);

    virtual ~CommonWrapper() = default;

    virtual std::string ToString() const;
    virtual std::string DeviceId() const { return DEFAULTUUID; }
    virtual std::string ChannelName_DeviceId() const { return ""; }
    virtual std::string LanguageCode() const { return ""; }

    // Whether any network interface is up. Loopback counts, since a profile's servers may run on this machine.
    virtual bool IsNetworkReachability() const;

private:
    static inline std::shared_ptr<CommonWrapper> _wrapperWrapper;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::Common

namespace OstraCommon::Config {

class OstraCommonWrapper : public Quorvane::Common::CommonWrapper {
public:
    // The identifier that the phone's system gives out, or `DEFAULTUUID` where there is none.
    static std::string GetAndroidID();
    static std::string GetIOS_UUID() { return DEFAULTUUID; }

    // The system's identifier, else a digest of the engine's.
    std::string DeviceId() const override;
    std::string ChannelName_DeviceId() const override;

private:
    static std::string GetDeviceUniqueIdentifier();

    static inline std::string _deviceId;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace OstraCommon::Config
