/*
 * Passes the engine's life cycle on to the identity agent. Init comes before the start step, so
 * that the configuration is in place when the agent starts; after that, frames become ticks, and
 * the listeners are taken off before the agent ends.
 */
#include "identity/ostra_real_name.h"

#include "common/common_agent.h"
#include "engine/device/time.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/config/real_name_config_manager.h"

namespace OstraRealName {

using Quorvane::DateTime;
using Quorvane::RealName::EasyRealNameAgent;

namespace {

// The focus that comes with the start-up must not start the agent a second time.
constexpr std::chrono::milliseconds RestartGap{500};

}  // namespace

void OstraRealName::Init() {
    // The flag is set before the events are raised, so a handler that calls Init again returns at
    // once.
    if (std::exchange(isInit, true)) return;
    BeforeCommonAgentInit.Raise();
    OstraCommon::Util::CommonAgent::Init("");
    AfterCommonAgentInit.Raise();
    Quorvane::RealName::Config::RealNameConfig::SetConfig(Config::RealNameConfigManager::RealNameConfig(), true);
}

void OstraRealName::OnStart() {
    pauseListener = Engine::Application::PauseChanged().Add(EasyRealNameAgent::OnApplicationPause);
    focusListener = Engine::Application::FocusChanged().Add([this](bool hasFocus) {
        if (hasFocus && !EasyRealNameAgent::IsInit()) StartAgent();
    });
    StartAgent();
}

void OstraRealName::OnUpdate() {
    // With an interval of 5 and a last tick at 100, the next comes in the first frame after 105,
    // and the agent is told 5 seconds however late that frame is.
    if (Engine::Time::RealNow() - time <= RefleshRealNameLogicInterval) return;
    time = Engine::Time::RealNow();
    EasyRealNameAgent::Update(static_cast<int>(RefleshRealNameLogicInterval));
}

void OstraRealName::OnDestroy() {
    Engine::Application::PauseChanged().Remove(pauseListener);
    Engine::Application::FocusChanged().Remove(focusListener);
    EasyRealNameAgent::Destroy();
}

void OstraRealName::StartAgent() {
    if (DateTime::Now() - initDateTime <= RestartGap) return;
    initDateTime = DateTime::Now();
    BeforeRealNameAgentInit.Raise();
    EasyRealNameAgent::Start();
    AfterRealNameAgentInit.Raise();
}

}  // namespace OstraRealName
