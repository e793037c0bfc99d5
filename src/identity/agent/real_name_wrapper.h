// The identity library's line to the game around it: the state of the host's and the channel's accounts, what it may
// ask them to do, and the events by which they report. The plain wrapper knows no login and does nothing.
#pragma once

#include "common/events/event.h"
#include "identity/rules/real_name_sundry.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::RealName {

class RealNameWrapper {
public:
    // Raised by the host.
    static inline StaticEvent<std::string> OnAccountLoginSuccess, OnChannelLoginSuccess;  // with the uid
    static inline StaticEvent<> OnDownloadSuccess;
    static inline StaticEvent<bool, std::string, std::int64_t>
        OnFetchChannelRealNameDataSuccess;                 // verified, name, birth
    static inline StaticEvent<> OnChannelVisitorAddition;  // a visitor's time is used up
    static inline StaticEvent<int> OnChannelPlayedTime;    // seconds

    // Raised by the library, with the previous account and the new one.
    static inline StaticEvent<Account, Account> OnSwitchAccount;

    // The installed wrapper. With none, this logs and installs a plain one.
    static RealNameWrapper& Wrapper();

    // A second installation needs `force`.
    static void SetWrapper(std::shared_ptr<RealNameWrapper> wrapper, bool force = false);

    virtual ~RealNameWrapper() = default;

    virtual std::string Uid() const { return uid; }
    virtual void SetUid(std::string value) { uid = std::move(value); }
    virtual bool QuorvaneAccountHasLogin() const { return !Uid().empty(); }
    virtual bool ChannelHasLogin() const { return !ChannelUid().empty(); }
    virtual std::string ChannelUid() const { return channelUid; }
    virtual void SetChannelUid(std::string value) { channelUid = std::move(value); }
    virtual std::string ChannelName_ChannelUid() const;
    virtual void RequesetChannelRealName() {}
    virtual void CallChannelLogin(Action /*afterLoginSuccessAction*/, Action /*afterLoginFailAction*/) {}

    bool IsHasChannelRealNameData = false;

private:
    static inline std::shared_ptr<RealNameWrapper> _wrapper;
    static const Engine::ProcessState::Resets resets;

    std::string uid, channelUid;
};

}  // namespace Quorvane::RealName
