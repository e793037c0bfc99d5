// What every part of the identity library uses of the common one, under short names.
#pragma once

#include "common/data/data_helper.h"
#include "common/data/localization.h"
#include "common/log/log_helper.h"
#include "engine/device/localization.h"
#include "identity/config/real_name_config.h"
#include "identity/rules/china_time.h"

namespace Quorvane::RealName {

using Config::RealNameConfig;
using Engine::Localization::Translate;
using Engine::Localization::TranslateWith;
using Localize::NetText;

// Seconds of real time between two ticks of the agent. Each tick extends a counted period of play.
inline constexpr int AgentTickSeconds = 5;

// The configuration in force.
inline const RealNameConfig& Settings() {
    return RealNameConfig::Config();
}

inline Data::DataHelper& Storage() {
    return Data::DataHelper::Instance();
}

}  // namespace Quorvane::RealName
