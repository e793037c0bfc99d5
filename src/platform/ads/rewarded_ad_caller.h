// Keeps three rewarded ads loaded, shows one when the game asks, and grants the reward when it is closed.
#pragma once

#include <array>

#include "core/prelude.h"
#include "core/tools/ticker_system.h"
#include "platform/ads/rewarded_ad_kit.h"

namespace Tessimar {

// What an ad with that tag is watched for: a role's trial, or the stars of a run that it revived.
void GrantAdReward(const std::string& adTag);

struct CachedRewardedAd {
    std::shared_ptr<IRewardVideoAd> Ad;
    bool IsCached = false;  // its video has been downloaded
    bool LoadError = false;
};

class RewardedAdCaller {
public:
    static RewardedAdCaller& Instance();

    void LoadAllAd();
    void LoadRewardAd(int index);
    void ReLoadErrorAd();

    // Forgets a slot's ad without telling the kit.
    void DisposeAds(int index) { _slots.at(index).Ad.reset(); }

    // Prefers an ad whose video is already downloaded.
    void ShowRewardAd(const std::string& adTag);

    // The tag of the ad shown last.
    std::string NowAdTag;

private:
    class RewardVideoAdListener;
    class RewardAdInteractionListener;

    static constexpr int _maxAdCacheCount = 3;

    RewardedAdCaller();

    const CachedRewardedAd* BestSlot() const;
    void Track(const char* event) const;

    std::array<CachedRewardedAd, _maxAdCacheCount> _slots;
};

// Retries the loads that failed, for the first minute and a half.
class RewardedAdReloader : public Component {
public:
    void OnUpdate() override;

private:
    static constexpr float ForeachErrorStepTime = 3;
    static constexpr int ForeachErrorTimeCount = 30;

    TickerSystem::Ticker _timeTicker{"reload", ForeachErrorStepTime, {}};
    int _checkCount = 0;
};

}  // namespace Tessimar
