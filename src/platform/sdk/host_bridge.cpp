#include "platform/sdk/host_bridge.h"

#include <map>

#include "core/data_manager.h"
#include "core/save/save_file.h"
#include "engine/process_state.h"
#include "platform/sdk/agent_base.h"

namespace Tessimar {
namespace {

using SdkAgent::AgentBase;
using Message = void (*)(AgentBase&, Arg);

// Each callback is declared by one of the agent's interfaces: the call converts the agent to that interface first.
template <auto Callback>
void Deliver(AgentBase& agent, Arg text) {
    (agent.*Callback)(text);
}

const std::map<std::string_view, Message> Messages{
    {"onPayCheckSuccess", Deliver<&AgentBase::onPayCheckSuccess>},
    {"onRestoreOrders", Deliver<&AgentBase::onRestoreOrders>},
    {"onPayFail", Deliver<&AgentBase::onPayFail>},
    {"onPayInfoSuccess", Deliver<&AgentBase::onPayInfoSuccess>},
    {"onLogin", Deliver<&AgentBase::onLogin>},
    {"onLogout", Deliver<&AgentBase::onLogout>},
    {"onSwitchUser", Deliver<&AgentBase::onSwitchUser>},
    {"onAdShow", Deliver<&AgentBase::onAdShow>},
    {"onAdClick", Deliver<&AgentBase::onAdClick>},
    {"onAdClose", Deliver<&AgentBase::onAdClose>},
    {"onAdComplete", Deliver<&AgentBase::onAdComplete>},
};

HostBridge* CurrentHost = nullptr;

struct Waiting {
    Message Deliver;
    std::string Text;
};

// The messages that came before the game was ready, in order.
std::vector<Waiting> waiting;
const Engine::ProcessState::Resets resets([] { waiting.clear(); });

// A payment can be reported while the game is still loading. It can be granted only once the menu has started, since
// that reads the saves and opens the spending record. Whichever message's routine comes first then delivers all that
// waited, in order, with the saves written once for them all; the others find nothing left.
Routine DeliverWhenReady(Handle<AgentBase> agent) {
    while (!Game().IsInitJsonData) co_await NextFrame();
    if (waiting.empty()) co_return;
    const HeldSaves saves;
    while (!waiting.empty())
        for (const Waiting& message : std::exchange(waiting, {})) message.Deliver(*agent, message.Text);
}

}  // namespace

void HostBridge::Send(std::string_view operation, const std::vector<std::string>& texts) {
    const HeldSaves saves;
    for (const std::string& text : texts) Send(operation, text);
}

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
    if (waiting.empty() && Game().IsInitJsonData) {
        message->second(*agent, text);
        return true;
    }
    waiting.push_back({message->second, text});
    agent->StartRoutine(DeliverWhenReady(agent));
    return true;
}

}  // namespace Tessimar
