// The agent of development builds: every purchase is granted at once, and no ad is shown.
#pragma once

#include "platform/sdk/default_agent.h"

namespace Tessimar::SdkAgent {

class DevAgent final : public DefaultAgent {
public:
    void initSdk() override;
    void requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) override;
    void restoreAllUnConsunmeProduct(Arg) override {}
    void showAd(Arg adTag, Arg extra) override;

    // Handlers for trying out an ad kit.
    void actionForSdkInitFinish(bool /*result*/, Arg /*msg*/) {}
    void ActionAdLoadSuccess(Arg placeId, Arg msg);
    void ActionForSdkRewardDidOpen(Arg placeId, Arg obj);
    void ActionForSdkRewardDidClick(Arg /*placeId*/, Arg /*msg*/) {}
    void ActionForSdkRewardDidClose(Arg /*placeId*/, Arg /*msg*/) {}
    void ActionForSdkRewardDidGiven(Arg placeId, Arg msg);
    void ActionForSdkRewardDidAbandon(Arg placeId, Arg msg);

    std::string GetAndroidId() const { return Device::Info().Id; }
};

}  // namespace Tessimar::SdkAgent
