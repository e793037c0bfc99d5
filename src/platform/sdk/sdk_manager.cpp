/*
 * Makes one platform agent for the process and passes the game's calls on to it. CreateAgent must
 * run before the other calls: it hands both configurations to the host, creates an object that
 * outlives scene changes, and stores the agent that the forwarding methods reach through Agent().
 * AgentGetter picks that agent from the configured name and falls back to an offline one. Two
 * forwards do more than hand on their arguments: onAdClose also resumes the music, and the long
 * logEvent replaces its last four arguments with fixed values.
 */
#include "platform/sdk/sdk_manager.h"

#include "core/audio_manager.h"
#include "engine/process_state.h"
#include "platform/sdk/dev_agent.h"
#include "platform/sdk/sdk_callback.h"
#include "platform/sdk/sdk_config.h"
#include "platform/sdk/tap_agent.h"

namespace Tessimar {
namespace {

using namespace SdkAgent;

// The match is exact: "Tap" gives the store agent, while "tap" throws instead of ending up with
// the default agent. GetAgent turns the exception into the offline agent.
Handle<AgentBase> AddNamedAgent(ObjectRef object, const std::string& agentName) {
    if (agentName.empty() || agentName == "Default") return object->Add<DefaultAgent>();
    if (agentName == "Tap") return object->Add<TapAgent>();
    if (agentName == "Dev") return object->Add<DevAgent>();
    throw std::runtime_error("there is no SdkAgent." + agentName + "Agent");
}

// The hooks are set by the agent that a game chose.
const Engine::ProcessState::Resets resets([] { SdkCallback::hooks = {}; });

}  // namespace

// Once an agent is stored, `object` is ignored and the first agent is given back, so at most one
// is added as long as that handle holds.
Handle<AgentBase> AgentGetter::GetAgent(ObjectRef object) {
    if (agent) return agent;
    try {
        // The first call of config() loads the file and can throw, so it stands inside the try: an
        // unreadable file ends in the same way as an unknown agent name.
        agent = AddNamedAgent(object, SdkConfigManager_RunTime::config().agentName);
    } catch (const std::exception& error) {
        Log::Error("purchases and ads are switched off: {}", error.what());
        // The offline agent is stored as well, so later calls get it back and do not read the name
        // again.
        agent = object->Add<OfflineAgent>();
    }
    return agent;
}

SdkManager& SdkManager::Instance() {
    static Engine::ProcessState::Lazy<SdkManager> instance;
    return instance.Get([] { return new SdkManager; });
}

void SdkManager::CreateAgent() {
    // The host gets the configuration on every call, even when the object below already exists. A
    // failure here is only logged, so the agent is made in any case.
    SdkConfigManager_RunTime::SyncConfig();
    SdkConfigManager_RunTime::SyncProjectConfig();
    // A second call ends here, which keeps a second object of this name from being made and leaves
    // `_agent` as it was.
    if (GameObject::Find(ObjectName)) return;

    const ObjectRef object = GameObject::Create(ObjectName);
    // Without this the object would go with the scene it was created in, and the agent that
    // `_agent` refers to would go with it.
    object->KeepAcrossScenes();
    Instance()._agent = AgentGetter::GetAgent(object);
}

// Needs the handle that CreateAgent stores; there is no check and no substitute here for a call
// that comes earlier.
AgentBase& SdkManager::Agent() {
    return *_agent;
}

void SdkManager::initAd(Arg extra) {
    Agent().initAd(extra);
}

void SdkManager::loadAd(Arg adTag, Arg extra) {
    Agent().loadAd(adTag, extra);
}

void SdkManager::showAd(Arg adTag, Arg extra) {
    Agent().showAd(adTag, extra);
}

bool SdkManager::canShowAd(Arg adTag, Arg extra) {
    return Agent().canShowAd(adTag, extra);
}

void SdkManager::onAdShow(Arg adTag) {
    Agent().onAdShow(adTag);
}

void SdkManager::onAdClick(Arg adTag) {
    Agent().onAdClick(adTag);
}

void SdkManager::onAdClose(Arg adTag) {
    // Done here and not in an agent, so the music comes back whichever agent is in use, and before
    // that agent handles the close.
    AudioManager::GetInstance().UnPauseMusic();
    Agent().onAdClose(adTag);
}

void SdkManager::onAdComplete(Arg adTag) {
    Agent().onAdComplete(adTag);
}

std::string SdkManager::uid() {
    return Agent().uid();
}

void SdkManager::SetUid(Arg uid) {
    Agent().SetUid(uid);
}

bool SdkManager::hasLogin(Arg extra) {
    return Agent().hasLogin(extra);
}

void SdkManager::initLogin(Arg extra) {
    Agent().initLogin(extra);
}

void SdkManager::login(Arg extra) {
    Agent().login(extra);
}

void SdkManager::onLogin(Arg args) {
    Agent().onLogin(args);
}

void SdkManager::logout(Arg extra) {
    Agent().logout(extra);
}

void SdkManager::onLogout(Arg args) {
    Agent().onLogout(args);
}

void SdkManager::switchUser(Arg extra) {
    Agent().switchUser(extra);
}

void SdkManager::onSwitchUser(Arg args) {
    Agent().onSwitchUser(args);
}

void SdkManager::initOrder(Arg extra) {
    Agent().initOrder(extra);
}

void SdkManager::restoreAllOrders(Arg extra) {
    Agent().restoreAllOrders(extra);
}

void SdkManager::restoreAllUnConsunmeProduct(Arg extra) {
    Agent().restoreAllUnConsunmeProduct(extra);
}

void SdkManager::clearPendingOrders(Arg extra) {
    Agent().clearPendingOrders(extra);
}

// Which arguments count is up to the agent: TapAgent reads the product id alone and looks up the
// name and price itself.
void SdkManager::requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) {
    Agent().requestOrder(productId, productName, price, payChannel, extra);
}

void SdkManager::confirmOrder(Arg orderId, Arg extra) {
    Agent().confirmOrder(orderId, extra);
}

void SdkManager::onRestoreOrders(Arg args) {
    Agent().onRestoreOrders(args);
}

void SdkManager::showHistoryOrders() {
    Agent().showHistoryOrders();
}

void SdkManager::restorePayingOrders(bool isFocus) {
    Agent().restorePayingOrders(isFocus);
}

void SdkManager::initPay(Arg extra) {
    Agent().initPay(extra);
}

void SdkManager::onPayFail(Arg args) {
    Agent().onPayFail(args);
}

void SdkManager::onPayCheckSuccess(Arg args) {
    Agent().onPayCheckSuccess(args);
}

void SdkManager::onPayInfoSuccess(Arg data) {
    Agent().onPayInfoSuccess(data);
}

void SdkManager::requestPayInfo(Arg priceType, Arg requestIds) {
    Agent().requestPayInfo(priceType, requestIds);
}

void SdkManager::initPayInfo() {
    Agent().initPayInfo();
}

void SdkManager::initStatistics(Arg extra) {
    Agent().initStatistics(extra);
}

void SdkManager::logPay(Arg orderId, Arg productId, Arg productName, double CNY, Arg channel, Arg extra) {
    Agent().logPay(orderId, productId, productName, CNY, channel, extra);
}

void SdkManager::logBuyVirtualProduct(Arg productId, Arg productName, Arg value) {
    Agent().logBuyVirtualProduct(productId, productName, value);
}

void SdkManager::logConsumnVirtualProduct(Arg productId, Arg productName, Arg value) {
    Agent().logConsumnVirtualProduct(productId, productName, value);
}

void SdkManager::logEvent(Arg eventCategory, Arg eventAction, Arg eventLabel, std::int64_t value, Arg, Arg, Arg,
                          float) {
    // The caller's last four arguments are unnamed above and go no further: whatever is passed,
    // the agent receives three empty texts and 0.
    Agent().logEvent(eventCategory, eventAction, eventLabel, value, "", "", "", 0);
}

void SdkManager::onCreate(Arg extra) {
    Agent().onCreate(extra);
}

void SdkManager::onStartGame(Arg extra) {
    Agent().onStartGame(extra);
}

void SdkManager::showExitDialog(Arg extra) {
    Agent().showExitDialog(extra);
}

void SdkManager::onConfirmExit(Arg extra) {
    Agent().onConfirmExit(extra);
}

void SdkManager::toast(Arg message) {
    Agent().toast(message);
}

void SdkManager::RateApp() {
    Agent().RateApp();
}

bool SdkManager::PayInitResult(Arg extra) {
    return Agent().PayInitResult(extra);
}

std::string SdkManager::GetCoinName(Arg iapId) {
    return Agent().GetCoinName(iapId);
}

std::string SdkManager::GetCoinNumber(Arg iapId) {
    return Agent().GetCoinNumber(iapId);
}

std::string SdkManager::GetFullPriceTag(Arg iapId) {
    return Agent().GetFullPriceTag(iapId);
}

void SdkManager::checkOrder(Arg orderId, Arg extra) {
    Agent().checkOrder(orderId, extra);
}

std::string SdkManager::getAndroidID() {
    return Agent().getAndroidID();
}

void SdkManager::logTapStart(Arg name, int durationMinute) {
    Agent().logTapStart(name, durationMinute);
}

void SdkManager::logEvent(Arg name) {
    Agent().logEvent(name);
}

void SdkManager::logEvent(Arg name, Arg parameterName, const AnalyticsValue& parameterValue) {
    Agent().logEvent(name, parameterName, parameterValue);
}

}  // namespace Tessimar
