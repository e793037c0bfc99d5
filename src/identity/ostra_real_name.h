// Runs the identity agent in the engine: installs its configuration, starts it, ticks it on real time, and tells it
// of the application's pauses and its end.
#pragma once

#include "common/events/event.h"
#include "common/scene_singleton.h"
#include "common/time/date_time.h"
#include "identity/prelude.h"

namespace OstraRealName {

class OstraRealName final : public OstraCommon::Util::Singleton<OstraRealName> {
public:
    static inline Quorvane::StaticEvent<> BeforeCommonAgentInit, AfterCommonAgentInit;
    static inline Quorvane::StaticEvent<> BeforeRealNameAgentInit, AfterRealNameAgentInit;

    float RefleshRealNameLogicInterval = Quorvane::RealName::AgentTickSeconds;

    void Init();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartAgent();

    bool isInit = false;
    Quorvane::DateTime initDateTime;
    double time = 0;  // of the last tick
    Engine::ListenerId focusListener = 0, pauseListener = 0;
};

}  // namespace OstraRealName
