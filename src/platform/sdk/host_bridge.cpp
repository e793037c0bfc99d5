#include "platform/sdk/host_bridge.h"

#include <map>

#include "core/data_manager.h"
#include "platform/sdk/agent_base.h"

namespace Tessimar {
namespace {

using SdkAgent::AgentBase;
using Message = void (AgentBase::*)(Arg);

const std::map<std::string_view, Message> Messages{
    {"onPayCheckSuccess", &AgentBase::onPayCheckSuccess},
    {"onRestoreOrders", &AgentBase::onRestoreOrders},
    {"onPayFail", &AgentBase::onPayFail},
    {"onPayInfoSuccess", &AgentBase::onPayInfoSuccess},
    {"onLogin", &AgentBase::onLogin},
    {"onLogout", &AgentBase::onLogout},
    {"onSwitchUser", &AgentBase::onSwitchUser},
    {"onAdShow", &AgentBase::onAdShow},
    {"onAdClick", &AgentBase::onAdClick},
    {"onAdClose", &AgentBase::onAdClose},
    {"onAdComplete", &AgentBase::onAdComplete},
};

HostBridge* CurrentHost = nullptr;

// A payment can be reported while the game is still loading. It can be granted only once the menu has started, since
// that reads the saves and opens the spending record.
Routine DeliverWhenReady(Handle<AgentBase> agent, Message message, std::string text) {
    while (!Game().IsInitJsonData) co_await NextFrame();
    (*agent.*message)(text);
}

}  // namespace

HostBridge::HostBridge() {
    CurrentHost = this;
}

HostBridge::~HostBridge() {
    if (CurrentHost == this) CurrentHost = nullptr;
}

HostBridge& HostBridge::Current() {
    if (!CurrentHost) throw std::logic_error("the game has no host to call");
    return *CurrentHost;
}

bool HostBridge::Send(std::string_view operation, const std::string& text) {
    const auto message = Messages.find(operation);
    const Handle<AgentBase> agent = AgentGetter::agent;
    if (message == Messages.end() || !agent) return false;
    agent->StartRoutine(DeliverWhenReady(agent, message->second, text));
    return true;
}

}  // namespace Tessimar
