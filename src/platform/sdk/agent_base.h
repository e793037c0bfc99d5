// An agent adapts the game's platform calls to one channel. There is one, on an object that outlives the scenes.
#pragma once

#include "core/prelude.h"
#include "platform/analytics/analytics_value.h"
#include "platform/sdk/agent_interfaces.h"
#include "platform/sdk/host_bridge.h"

namespace Tessimar {
namespace SdkAgent {

class AgentBase : public Component, public IAgent {
public:
    void OnCreate() override;
    void OnStart() override { InitAll(); }
    void OnDestroy() override { _activity = nullptr; }

    virtual void initSdk();
    virtual void OnApplicationFocus(bool focus);
    virtual void onConfigurationChanged(Arg /*extra*/) {}
    virtual void RateApp() = 0;

    using IAgent::logEvent;
    virtual void logEvent(Arg name) = 0;
    virtual void logEvent(Arg name, Arg parameterName, const AnalyticsValue& parameterValue) = 0;
    virtual void logTapStart(Arg name, int durationMinute) = 0;

    virtual bool PayInitResult(Arg extra) = 0;
    virtual std::string GetCoinName(Arg iapId) = 0;
    virtual std::string GetCoinNumber(Arg iapId) = 0;
    virtual std::string GetFullPriceTag(Arg iapId) = 0;
    virtual void checkOrder(Arg orderId, Arg extra) = 0;

    std::string uid() final { return _uid; }
    void SetUid(Arg uid) final { _uid = uid; }
    bool hasLogin(Arg /*extra*/) override { return !_uid.empty(); }

    void initPayInfo() override {}
    void onPayInfoSuccess(Arg /*data*/) override {}
    void requestPayInfo(Arg priceType, Arg requestIds) override;
    void restoreAllUnConsunmeProduct(Arg extra) override;
    void showHistoryOrders() final;

    // Asks the host a moment later for the orders that were being paid while the game was in the background.
    void restorePayingOrders(bool isFocus) final;

    void onConfirmExit(Arg /*extra*/) final { Application::Quit(); }
    void toast(Arg message) final { CallHost("toast", {message}); }
    std::string getAndroidID() { return CallHost("getAndroidID", {}); }

protected:
    void InitAll();
    bool HasActivity() const { return _activity != nullptr; }

    // An operation of the host's activity. Throws before initSdk.
    std::string CallHost(std::string_view operation, const HostBridge::Arguments& arguments);

private:
    HostBridge* _activity = nullptr;
    std::string _uid;
    Routine _pendingRestore;
};

}  // namespace SdkAgent

namespace AgentGetter {

inline Handle<SdkAgent::AgentBase> agent;

// The agent; the first call adds the kind that the SDK configuration names to the object.
Handle<SdkAgent::AgentBase> GetAgent(ObjectRef object);

}  // namespace AgentGetter
}  // namespace Tessimar
