// The game's one-time set-up of the identity feature: it installs the wrappers, connects the library's requests to the
// views, and starts the agent. The menu runs it under the China policy; elsewhere none of the feature runs.
#pragma once

#include "identity/agent/real_name_wrapper.h"

namespace OstraRealName::Example {

class RealNameProgram {
public:
    static inline bool IsInit = false;

    static RealNameProgram& Instance();

    void Init();
};

// The game has no channel kit, so a request for the channel's login leads nowhere.
class OstraRealNameWrapper final : public Quorvane::RealName::RealNameWrapper {
public:
    // What a channel kit reports for an adult of whom it knows no more.
    static constexpr auto UnKnownName = "***";
    static constexpr std::int64_t AdultTicks = 31507200;

    void RequesetChannelRealName() override;
    void CallChannelLogin(Quorvane::Action afterLoginSuccessAction, Quorvane::Action afterLoginFailAction) override;
};

}  // namespace OstraRealName::Example
