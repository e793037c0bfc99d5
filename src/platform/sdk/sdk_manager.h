// The game's one door to the platform: payments, orders, ads, log-in and analytics. Every call goes on to the agent
// that the channel's configuration names.
#pragma once

#include "core/prelude.h"
#include "platform/analytics/analytics_value.h"
#include "platform/sdk/agent_interfaces.h"

namespace Tessimar {

namespace SdkAgent {
// Declared by name alone, which is enough for the handle and the reference below; users of this
// header need not include the agents.
class AgentBase;
}

// This class is not itself on the object named below. The agent is added to that object, and this
// class holds a handle to it.
class SdkManager final : public IAgent {
public:
    // The object that carries the agent, and to which the host sends its messages.
    static constexpr const char* ObjectName = "SdkManager";

    // May be asked for before CreateAgent, which itself uses it, but a call that is passed on
    // needs the agent to be there.
    static SdkManager& Instance();

    // Runs once the first scene has been created: hands the configuration to the host and makes the agent.
    static void CreateAgent();

    void initAd(Arg extra) override;
    void loadAd(Arg adTag, Arg extra) override;
    void showAd(Arg adTag, Arg extra) override;
    // The answer is the agent's own: TapAgent says yes to every tag.
    bool canShowAd(Arg adTag, Arg extra) override;
    void onAdShow(Arg adTag) override;
    void onAdClick(Arg adTag) override;
    void onAdClose(Arg adTag) override;
    void onAdComplete(Arg adTag) override;

    std::string uid() override;
    void SetUid(Arg uid) override;
    bool hasLogin(Arg extra) override;
    void initLogin(Arg extra) override;
    void login(Arg extra) override;
    void onLogin(Arg args) override;
    void logout(Arg extra) override;
    void onLogout(Arg args) override;
    void switchUser(Arg extra) override;
    void onSwitchUser(Arg args) override;

    void initOrder(Arg extra) override;
    void restoreAllOrders(Arg extra) override;
    void restoreAllUnConsunmeProduct(Arg extra) override;
    void clearPendingOrders(Arg extra) override;
    // Returns before anything is paid. With TapAgent the result comes later, through
    // SdkCallback::onPaySuccess or onPayFail.
    void requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) override;
    void confirmOrder(Arg orderId, Arg extra) override;
    void onRestoreOrders(Arg args) override;
    void showHistoryOrders() override;
    void restorePayingOrders(bool isFocus) override;

    void initPay(Arg extra) override;
    void onPayFail(Arg args) override;
    void onPayCheckSuccess(Arg args) override;
    void onPayInfoSuccess(Arg data) override;
    void requestPayInfo(Arg priceType, Arg requestIds) override;
    void initPayInfo() override;

    void initStatistics(Arg extra) override;
    void logPay(Arg orderId, Arg productId, Arg productName, double CNY, Arg channel, Arg extra) override;
    void logBuyVirtualProduct(Arg productId, Arg productName, Arg value) override;
    void logConsumnVirtualProduct(Arg productId, Arg productName, Arg value) override;
    void logEvent(Arg eventCategory, Arg eventAction, Arg eventLabel, std::int64_t value, Arg extra, Arg extra1,
                  Arg extra2, float valueFloat) override;

    void onCreate(Arg extra) override;
    void onStartGame(Arg extra) override;
    void showExitDialog(Arg extra) override;
    void onConfirmExit(Arg extra) override;
    void toast(Arg message) override;

    // Nothing from here down is marked as an override; each of these relies on AgentBase having a
    // method of the same name.
    void RateApp();
    // MonetizeManager asks this before it shows a price in money, and shows "--" while the answer
    // is no.
    bool PayInitResult(Arg extra);
    std::string GetCoinName(Arg iapId);
    std::string GetCoinNumber(Arg iapId);
    // Not always a price: TapAgent gives a translated text instead for a product that is already
    // owned.
    std::string GetFullPriceTag(Arg iapId);
    void checkOrder(Arg orderId, Arg extra);
    std::string getAndroidID();
    void logTapStart(Arg name, int durationMinute);
    void logEvent(Arg name);
    void logEvent(Arg name, Arg parameterName, const AnalyticsValue& parameterValue);

private:
    SdkAgent::AgentBase& Agent();

    // Empty until CreateAgent sets it; it stays usable across scenes because the object that
    // carries the agent is kept.
    Handle<SdkAgent::AgentBase> _agent;
};

}  // namespace Tessimar
