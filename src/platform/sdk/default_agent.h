// The agent that hands everything to the host, and the base of the others. It sets no hooks, so under it a paid order
// is confirmed but nothing is granted.
#pragma once

#include "platform/sdk/agent_base.h"
#include "platform/sdk/sdk_callback.h"

namespace Tessimar::SdkAgent {

class DefaultAgent : public AgentBase {
public:
    void initLogin(Arg) override {}
    void login(Arg extra) override { CallHost("login", {extra}); }
    void logout(Arg extra) override { CallHost("logout", {extra}); }
    void switchUser(Arg extra) override { CallHost("switchUser", {extra}); }
    void onLogin(Arg args) override { SdkCallback::OnLogin(args); }
    void onLogout(Arg args) override { SdkCallback::OnLogout(args); }
    void onSwitchUser(Arg args) override { SdkCallback::OnSwitchUser(args); }

    void initAd(Arg) override {}
    void loadAd(Arg adTag, Arg extra) override { CallHost("loadAd", {adTag, extra}); }
    void showAd(Arg adTag, Arg extra) override { CallHost("showAd", {adTag, extra}); }
    bool canShowAd(Arg adTag, Arg extra) override { return CallHost("canShowAd", {adTag, extra}) == "true"; }
    void onAdShow(Arg adTag) override { SdkCallback::OnAdShow(adTag); }
    void onAdClick(Arg adTag) override { SdkCallback::OnAdClick(adTag); }
    void onAdClose(Arg adTag) override { SdkCallback::OnAdClose(adTag); }
    void onAdComplete(Arg adTag) override { SdkCallback::OnAdComplete(adTag); }

    void initPay(Arg) override {}
    bool PayInitResult(Arg) override { return false; }
    std::string GetCoinName(Arg) override { return NoAnswer; }
    std::string GetCoinNumber(Arg) override { return NoAnswer; }
    std::string GetFullPriceTag(Arg) override { return NoAnswer; }
    void onPayFail(Arg args) override { SdkCallback::OnPayFail(args); }

    // "order id;product id". A restored order may add ";text to toast". Anything else is ignored. The order ledger
    // grants the order and confirms it once its grant is on disk.
    void onPayCheckSuccess(Arg args) override;
    void onRestoreOrders(Arg args) override;

    void initOrder(Arg) override {}
    void requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) override;
    void checkOrder(Arg orderId, Arg extra) override { CallHost("checkOrder", {orderId, extra}); }
    void confirmOrder(Arg orderId, Arg extra) override { CallHost("confirmOrder", {orderId, extra}); }
    void clearPendingOrders(Arg extra) override { CallHost("clearPendingOrders", {extra}); }

    // Every fourth call in a row gives up, and asks the host to clear the orders instead.
    void restoreAllOrders(Arg extra) override;

    void initStatistics(Arg) override {}
    void logPay(Arg orderId, Arg productId, Arg productName, double CNY, Arg channel, Arg extra) override;
    void logBuyVirtualProduct(Arg productId, Arg productName, Arg value) override;
    void logConsumnVirtualProduct(Arg productId, Arg productName, Arg value) override;
    void logTapStart(Arg, int) override {}
    void logEvent(Arg) override {}
    void logEvent(Arg, Arg, const AnalyticsValue&) override {}
    void logEvent(Arg, Arg, Arg, std::int64_t, Arg, Arg, Arg, float) override {}

    void onCreate(Arg extra) override { CallHost("onCreate", {extra}); }
    void onStartGame(Arg extra) override;
    void showExitDialog(Arg extra) override { CallHost("showExitDialog", {extra}); }
    void RateApp() override {}

private:
    static constexpr const char* NoAnswer = "not implement";

    // Hands the order to the ledger, and settles it now or later.
    void Deliver(Arg orderId, Arg product, const SdkCallback::Hook& hook);
    void Settle();
    Routine SettleLater();

    Routine _settling;
};

// Stands in when the configuration names no usable agent: the game runs, without purchases or ads. It confirms no
// order, so that what was paid for is still there when a working agent is back.
class OfflineAgent final : public DefaultAgent {
public:
    void requestOrder(Arg, Arg, Arg, Arg, Arg) override {}
    void confirmOrder(Arg, Arg) override {}
    void onRestoreOrders(Arg) override {}
    void showAd(Arg, Arg) override {}
    bool canShowAd(Arg, Arg) override { return false; }
};

}  // namespace Tessimar::SdkAgent
