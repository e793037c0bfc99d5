/*
 * Keeps a set of slots with rewarded ads loaded ahead, and shows the best one on demand. A request
 * fills its slot through callbacks: loaded, cached or failed. Showing an ad notes its tag in
 * NowAdTag, which the reward and the tracking read when the ad is closed; the slot is then emptied
 * and loaded again. Failed slots wait for the reloader, an object that lives across scenes and
 * asks for them again from its updates.
 */
#include "platform/ads/rewarded_ad_caller.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "engine/process_state.h"
#include "platform/analytics/analytics_kit.h"
#include "platform/platform_settings.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"

namespace Tessimar {
namespace {

IRewardedAdKit& Kit() {
    return HostBridge::Current().Ads();
}

// Handed to each loaded ad as its download listener. Idle is passed over in silence, and a failure
// is logged as an error.
void LogDownload(AppDownloadState state) {
    switch (state) {
        case AppDownloadState::Idle: return;
        case AppDownloadState::Active: return Log::Info("下载中，点击下载区域暂停");
        case AppDownloadState::Paused: return Log::Info("下载暂停，点击下载区域继续");
        case AppDownloadState::Failed: return Log::Error("下载失败，点击下载区域重新下载");
        case AppDownloadState::Finished: return Log::Info("下载完成，点击下载区域重新下载");
        case AppDownloadState::Installed: return Log::Info("安装完成，点击下载区域打开");
    }
}

}  // namespace

// The tag chooses the reward; one that matches neither placement grants nothing.
void GrantAdReward(const std::string& adTag) {
    if (adTag == MonetizeManager::RoleTrialRewardAdPlacementId) Game().RoleTrialAdSuccess();
    if (adTag == MonetizeManager::ReliveRewardAdPlacementId) Game().ReliveAdSuccess();
}

// Follows one ad on screen, from showing to closing. The index tells which slot to refill
// afterwards.
class RewardedAdCaller::RewardAdInteractionListener final : public IRewardAdInteractionListener {
public:
    RewardAdInteractionListener(RewardedAdCaller& caller, int index) : _caller(caller), _index(index) {}

    void OnAdShow() override {
        Log::Info("rewardVideoAd show ,ad index = {}", _index);
        AudioManager::GetInstance().PauseMusic();
    }

    void OnAdVideoBarClick() override { Log::Info("rewardVideoAd bar click,ad index = {}", _index); }
    void OnVideoError() override { Log::Error("rewardVideoAd error,ad index = {}", _index); }

    void OnVideoComplete() override {
        Log::Info("rewardVideoAd complete,ad index = {}", _index);
        _caller.Track("ad_play_finish");
        // The music also resumes in OnAdClose, which covers a video closed before its end.
        AudioManager::GetInstance().UnPauseMusic();
    }

    void OnRewardVerify(bool isVerified, int amount, const std::string& name) override {
        Log::Info("verify:{} amount:{} name:{} ad index = {}", isVerified, amount, name, _index);
    }

    // Closing earns the reward, whether or not the video was watched to its end.
    void OnAdClose() override {
        GrantAdReward(_caller.NowAdTag);
        _caller.Track("ad_claim_rewards");
        AudioManager::GetInstance().UnPauseMusic();
        SdkManager::Instance().logEvent("ad_close", "ad_id", _caller.NowAdTag);
        Log::Info("rewardVideoAd close,ad index = {}", _index);
        _caller.DisposeAds(_index);
        // A shown ad is used up, so its slot starts loading the next one right away.
        _caller.LoadRewardAd(_index);
    }

private:
    RewardedAdCaller& _caller;
    const int _index;
};

// Follows one load request and writes its outcome into the slot of the same index.
class RewardedAdCaller::RewardVideoAdListener final : public IRewardVideoAdListener {
public:
    RewardVideoAdListener(RewardedAdCaller& caller, int index) : _caller(caller), _index(index) {}

    void OnError(int /*code*/, const std::string& message) override {
        Log::Info("OnRewardError: {}", message);
        // Only marks the slot. The retry comes from ReLoadErrorAd, so a lasting failure doesn't
        // set off request after request from within this callback.
        Slot().LoadError = true;
    }

    void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) override {
        Log::Info("OnRewardVideoAdLoad");
        ad->SetListeners(std::make_shared<RewardAdInteractionListener>(_caller, _index), LogDownload);
        // From here on BestSlot can choose this ad, even before it is cached.
        Slot().Ad = std::move(ad);
    }

    void OnRewardVideoCached() override {
        Slot().IsCached = true;
        Log::Info("OnRewardVideoCached");
    }

private:
    CachedRewardedAd& Slot() { return _caller._slots.at(_index); }

    RewardedAdCaller& _caller;
    const int _index;
};

RewardedAdCaller& RewardedAdCaller::Instance() {
    static Engine::ProcessState::Lazy<RewardedAdCaller> instance;
    return instance.Get([] { return new RewardedAdCaller; });
}

RewardedAdCaller::RewardedAdCaller() {
    // The kit is set up before permissions are asked for and before an ad can be loaded.
    Kit().Init(PlatformSettings::AdAppId(), PlatformSettings::AdAppName(), false);
    Kit().RequestPermissionIfNecessary();

    const ObjectRef reloader = GameObject::Create("RewardedAdReloader");
    // Without this, the retries would end with the scene in which the caller was first used.
    reloader->KeepAcrossScenes();
    reloader->Add<RewardedAdReloader>();
}

void RewardedAdCaller::LoadAllAd() {
    for (int index = 0; index < _maxAdCacheCount; ++index) LoadRewardAd(index);
}

void RewardedAdCaller::LoadRewardAd(int index) {
    // Replacing the whole slot clears the ad, the cached mark and the error mark together, so
    // nothing from the last request clings to the new one. An empty slot has nothing to dispose
    // of.
    if (const auto old = std::exchange(_slots.at(index), {}).Ad) old->Dispose();
    Kit().RequestPermissionIfNecessary();
    Kit().LoadRewardVideoAd({.CodeId = PlatformSettings::AdPlacementId()},
                            std::make_shared<RewardVideoAdListener>(*this, index));
}

void RewardedAdCaller::ReLoadErrorAd() {
    for (int index = 0; index < _maxAdCacheCount; ++index) {
        if (!_slots[index].LoadError) continue;
        // Also clears LoadError, so the slot is not requested again until it fails once more.
        LoadRewardAd(index);
        Log::Info("重新加载出错广告");
    }
}

// A cached ad beats one that is merely loaded, and among equals the first wins. With slot 0
// loaded, slot 1 empty and slot 2 cached, the answer is slot 2. Null means that no slot holds an
// ad.
const CachedRewardedAd* RewardedAdCaller::BestSlot() const {
    const CachedRewardedAd* best = nullptr;
    for (const CachedRewardedAd& slot : _slots)
        if (slot.Ad && (!best || (slot.IsCached && !best->IsCached))) best = &slot;
    return best;
}

void RewardedAdCaller::ShowRewardAd(const std::string& adTag) {
    if (const CachedRewardedAd* slot = BestSlot()) {
        Log::Info("{}", slot->IsCached ? "开始播放已下载完成的广告" : "开始播放未下载完成的广告");
        // Set before Show, because the ad's callbacks and Track read it.
        NowAdTag = adTag;
        slot->Ad->Show();
        Track("ad_click_play");
        return;
    }
    Log::Error("没有加载到广告，开始重新加载");
    // Nothing is shown this time; the slots are filled for a later call.
    LoadAllAd();
    // This ad stands between the player and the stars they have already won.
    if (adTag == MonetizeManager::ReliveRewardAdPlacementId) Game().ReliveAdSuccess();
}

void RewardedAdCaller::Track(const char* event) const {
    Analytics().Track(event, {{"ad_id", NowAdTag}});
}

void RewardedAdReloader::OnUpdate() {
    // The second argument turns false once _checkCount has passed ForeachErrorTimeCount. The count
    // rises by one with each round of retries, whether or not a slot had failed.
    if (!_timeTicker.FrameTicker(Time::Delta(), _checkCount <= ForeachErrorTimeCount)) return;
    RewardedAdCaller::Instance().ReLoadErrorAd();
    ++_checkCount;
}

}  // namespace Tessimar
