// An ad network whose every ad is a labelled countdown that can be closed.
#pragma once

#include "platform/ads/rewarded_ad_kit.h"

namespace Host {

class DesktopAds final : public Tessimar::IRewardedAdKit {
public:
    void Init(const std::string& /*appId*/, const std::string& /*appName*/, bool /*isDebug*/) override {}
    void RequestPermissionIfNecessary() override {}

    // The ad arrives on a later frame.
    void LoadRewardVideoAd(const Tessimar::RewardedAdRequest& request,
                           std::shared_ptr<Tessimar::IRewardVideoAdListener> listener) override;

    // While this is off, every load fails, as it does on a phone that is offline.
    bool HasAds = true;
};

}  // namespace Host
