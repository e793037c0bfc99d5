// Hooks through which an agent hears of the host's answers. Each is unset until an agent sets it.
#pragma once

#include <functional>

#include "platform/sdk/agent_interfaces.h"

namespace Tessimar::SdkCallback {

inline constexpr const char* AD_BANNER = "BANNER";
inline constexpr const char* AD_SPLASH = "SPLASH";
inline constexpr const char* AD_VIDEO = "VIDEO";
inline constexpr const char* AD_INTERSTITIAL = "INTERSTITIAL";

using Hook = std::function<void(Arg)>;

// Kept together, so that they are unset at once; each is reached by its own name below.
struct Hooks {
    Hook onLogin, onLogout, onSwitchUser;
    Hook onPaySuccess, onRestoreSuccess, onPayFail;
    Hook onAdShow, onAdClose, onAdComplete, onAdClick;
};
inline Hooks hooks;

// clang-format off
inline Hook& onLogin = hooks.onLogin;
inline Hook& onLogout = hooks.onLogout;
inline Hook& onSwitchUser = hooks.onSwitchUser;
inline Hook& onPaySuccess = hooks.onPaySuccess;
inline Hook& onRestoreSuccess = hooks.onRestoreSuccess;
inline Hook& onPayFail = hooks.onPayFail;
inline Hook& onAdShow = hooks.onAdShow;
inline Hook& onAdClose = hooks.onAdClose;
inline Hook& onAdComplete = hooks.onAdComplete;
inline Hook& onAdClick = hooks.onAdClick;
// clang-format on

// Takes a copy, since a hook may replace itself.
inline void Raise(Hook hook, Arg text) {
    if (hook) hook(text);
}

// clang-format off
inline void OnLogin(Arg json) { Raise(onLogin, json); }
inline void OnLogout(Arg json) { Raise(onLogout, json); }
inline void OnSwitchUser(Arg json) { Raise(onSwitchUser, json); }
inline void OnPaySuccess(Arg productId) { Raise(onPaySuccess, productId); }
inline void OnRestoreSuccess(Arg productId) { Raise(onRestoreSuccess, productId); }
inline void OnPayFail(Arg productId) { Raise(onPayFail, productId); }
inline void OnAdShow(Arg adTag) { Raise(onAdShow, adTag); }
inline void OnAdClose(Arg adTag) { Raise(onAdClose, adTag); }
inline void OnAdComplete(Arg adTag) { Raise(onAdComplete, adTag); }
inline void OnAdClick(Arg adTag) { Raise(onAdClick, adTag); }
// clang-format on

}  // namespace Tessimar::SdkCallback
