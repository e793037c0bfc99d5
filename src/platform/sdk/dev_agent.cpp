/*
 * Replaces the host's purchase and ad display with local actions, and turns the results of an ad
 * kit into calls on the game. The handlers tell ads apart by placement id.
 */
#include "platform/sdk/dev_agent.h"

#include "core/data_manager.h"
#include "platform/ads/rewarded_ad_caller.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"

namespace Tessimar::SdkAgent {
namespace {

void ReportTestEvent() {
    SdkManager::Instance().logEvent("OneStringParameter", "", "", 0, "", "", "", 0);
}

}  // namespace

void DevAgent::initSdk() {
    // The base step stores the host bridge, which the inherited operations need before they can
    // call the host.
    DefaultAgent::initSdk();
    SdkCallback::onPaySuccess = [](Arg productId) { Log::Info("{} pay success !", productId); };
}

void DevAgent::requestOrder(Arg productId, Arg, Arg, Arg, Arg) {
    // Skips the host and the order ledger, so no order id exists and nothing has to be confirmed.
    MonetizeManager::GetInstance().RealBuyProduct(productId);
}

void DevAgent::showAd(Arg, Arg) {
    ReportTestEvent();
}

void DevAgent::ActionAdLoadSuccess(Arg placeId, Arg) {
    if (placeId == MonetizeManager::ReliveRewardAdPlacementId) Game().ReliveAdSuccess();
}

void DevAgent::ActionForSdkRewardDidOpen(Arg placeId, Arg obj) {
    ReportTestEvent();
    Log::Info("===> actionForSdkRewardDidOpen Callback at: {}", placeId);
    ActionAdLoadSuccess(placeId, obj);
}

void DevAgent::ActionForSdkRewardDidGiven(Arg placeId, Arg) {
    GrantAdReward(placeId);
}

void DevAgent::ActionForSdkRewardDidAbandon(Arg placeId, Arg) {
    // Only these two placements have a failure to report; abandoning an ad at another one changes
    // nothing in the game.
    if (placeId == MonetizeManager::RoleTrialRewardAdPlacementId) Game().RoleTrialAdFail();
    if (placeId == MonetizeManager::ReliveRewardAdPlacementId) Game().ReliveAdFail();
}

}  // namespace Tessimar::SdkAgent
