/*
 * Ties an agent to the host: InitAll runs when the component starts, initSdk stores the current
 * bridge, and CallHost sends activity operations through it. Regaining focus leads to a delayed
 * request for paying orders.
 */
#include "platform/sdk/agent_base.h"

namespace Tessimar::SdkAgent {
namespace {

constexpr float RestoreDelay = 1;

Routine RestorePayingOrdersSoon() {
    co_await RealSeconds(RestoreDelay);
    HostBridge::Current().Call(HostClass::OrderManager, "restorePayingOrders", {""});
}

}  // namespace

void AgentBase::OnCreate() {
    // The listener holds a handle, not a bare pointer, so a focus change after the agent is gone
    // does nothing.
    Application::FocusChanged().Add([agent = Handle(this)](bool focus) {
        if (agent) agent->OnApplicationFocus(focus);
    });
}

void AgentBase::InitAll() {
    // Must come first: CallHost throws until this has stored the bridge.
    initSdk();
    initAd("");
    initLogin("");
    initPay("");
    initOrder("");
    initStatistics("");
}

void AgentBase::initSdk() {
    _activity = &HostBridge::Current();
    CallHost("initSdk", {});
    Log::Info("init sdk");
}

void AgentBase::OnApplicationFocus(bool focus) {
    Log::Info("focus: {}", focus);
    if (focus) restorePayingOrders(true);
}

void AgentBase::restorePayingOrders(bool isFocus) {
    // Stopping first leaves at most one request pending. Focus gained at 0 s and lost at 0.5 s
    // sends nothing, since the delay is 1 s.
    _pendingRestore.Stop();
    if (isFocus) _pendingRestore = StartRoutine(RestorePayingOrdersSoon());
}

void AgentBase::requestPayInfo(Arg priceType, Arg requestIds) {
    // Does nothing before initSdk, where a bare CallHost would throw.
    if (HasActivity()) CallHost("requestPayInfo", {priceType, requestIds});
}

void AgentBase::restoreAllUnConsunmeProduct(Arg extra) {
    CallHost("restoreAllUnConsunmeProduct", {extra});
}

void AgentBase::showHistoryOrders() {
    for (const char* operation : {"getInstance", "showHistoryOrders"})
        HostBridge::Current().Call(HostClass::HistoryOrderManager, operation, {});
}

std::string AgentBase::CallHost(std::string_view operation, const HostBridge::Arguments& arguments) {
    if (!_activity) throw std::logic_error(fmt::format("{} is called before the SDK is set up", operation));
    return _activity->Call(HostClass::Activity, operation, arguments);
}

}  // namespace Tessimar::SdkAgent
