// The agent of the store channel: the game itself offers the choice of payment, and uses the ad and analytics kits.
#pragma once

#include "platform/sdk/default_agent.h"

namespace Tessimar::SdkAgent {

class TapAgent final : public DefaultAgent {
public:
    void initSdk() override;

    void initAd(Arg extra) override;
    void showAd(Arg adTag, Arg extra) override;
    bool canShowAd(Arg, Arg) override { return true; }

    using DefaultAgent::logEvent;
    void initStatistics(Arg extra) override;
    void logTapStart(Arg name, int durationMinute) override;
    void logEvent(Arg name) override;
    void logEvent(Arg name, Arg parameterName, const AnalyticsValue& parameterValue) override;

    bool PayInitResult(Arg) override { return true; }
    std::string GetCoinNumber(Arg iapId) override;
    std::string GetFullPriceTag(Arg iapId) override;

    void initOrder(Arg extra) override;
    void restoreAllUnConsunmeProduct(Arg) override { showHistoryOrders(); }

    // Opens the pay panel; the tables supply all but the product id.
    void requestOrder(Arg productId, Arg, Arg, Arg, Arg) override;

    // Grants the product with that number; the host knows products only by their numbers.
    static void OnRestoreSuccess(Arg itemId);

    // `itemId` is the product's number, `extra` its id.
    void AliPay(Arg itemId, Arg itemName, int price, Arg extra);
    void WxPay(Arg itemId, Arg itemName, int price, Arg extra);

private:
    void DoubleCheckSdkInit();
    void Pay(Arg itemId, Arg itemName, int price, Arg productId, Arg payMethod);
    static void SetPayCallBack(const AnalyticsProperties& order);
};

}  // namespace Tessimar::SdkAgent
