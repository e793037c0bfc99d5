// What the game needs of a network of rewarded video ads. The host supplies it, and calls back on the main thread.
#pragma once

#include <memory>
#include <string>

namespace Tessimar {

// Hears what becomes of one ad, once it has been handed to that ad through SetListeners.
class IRewardAdInteractionListener {
public:
    virtual ~IRewardAdInteractionListener() = default;

    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    // The outcome is in isVerified: a call by itself does not mean that the reward is due.
    virtual void OnRewardVerify(bool isVerified, int amount, const std::string& name) = 0;
    virtual void OnAdClose() = 0;
};

// Of the application that an ad offers.
enum class AppDownloadState { Idle, Active, Paused, Failed, Finished, Installed };

class IRewardVideoAd {
public:
    using AppDownloadListener = void (*)(AppDownloadState);

    virtual ~IRewardVideoAd() = default;

    // The interaction listener is shared, so an ad can keep it alive. The download listener is a
    // plain function pointer, so a lambda given for it cannot capture anything.
    virtual void SetListeners(std::shared_ptr<IRewardAdInteractionListener> interaction,
                              AppDownloadListener download) = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

// Hears how one load goes. Only OnRewardVideoAdLoad carries the ad, so a listener must remember
// for itself which load an error or a finished download belongs to.
class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;

    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
};

// CodeId alone has no default value, so a caller has to fill it in.
struct RewardedAdRequest {
    std::string CodeId;
    bool SupportsDeepLinks = true;
    int ImageWidth = 1080;
    int ImageHeight = 1920;
    // The four-letter text, not an empty one.
    std::string UserId = "null";
    std::string MediaExtra = "media_extra";
    bool IsVertical = true;
};

class IRewardedAdKit {
public:
    virtual ~IRewardedAdKit() = default;

    virtual void Init(const std::string& appId, const std::string& appName, bool isDebug) = 0;
    virtual void RequestPermissionIfNecessary() = 0;
    // Returns no ad: the result comes through the listener.
    virtual void LoadRewardVideoAd(const RewardedAdRequest& request,
                                   std::shared_ptr<IRewardVideoAdListener> listener) = 0;
};

}  // namespace Tessimar
