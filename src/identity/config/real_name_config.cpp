/*
 * Gives the identity library its settings: one shared config, which a host installs or the first
 * read fills with defaults. A host can adjust the defaults through the event raised while they are
 * built, or replace the whole config with `SetConfig`.
 */
#include "identity/config/real_name_config.h"

#include "common/config/build_settings.h"
#include "common/log/log_helper.h"
#include "engine/process_state.h"

namespace Quorvane::RealName {

std::string NameOf(RealNameVerifyType type) {
    switch (type) {
        case RealNameVerifyType::NotCheck: return "NotCheck";
        case RealNameVerifyType::ClientCheck: return "ClientCheck";
        case RealNameVerifyType::ServerCheck: return "ServerCheck";
        // A value without a name gives its number, so a log line still tells which it was.
        default: return std::to_string(static_cast<int>(type));
    }
}

std::string NameOf(IdentifyType type) {
    switch (type) {
        case IdentifyType::IdCard: return "IdCard";
        case IdentifyType::Passport: return "Passport";
        case IdentifyType::EEP_HongKong_Macao: return "EEP_HongKong_Macao";
        case IdentifyType::BirthDay: return "BirthDay";
        case IdentifyType::Outseas: return "Outseas";
        default: return std::to_string(static_cast<int>(type));
    }
}

}  // namespace Quorvane::RealName

namespace Quorvane::RealName::Config {

// The reference does not own the config. A forced `SetConfig` or the reset may destroy it, so
// fetch it anew rather than keep it.
RealNameConfig& RealNameConfig::Config() {
    if (!_config) {
        LogError(
            "访问RealNameConfig的时候没有设置Config，请继承实现RealNameConfig并重载对应元素后设置Config，不然将会使用默"
            "认Config");
        _config = GetDefaultConfig();
    }
    return *_config;
}

void RealNameConfig::SetConfig(std::shared_ptr<RealNameConfig> config, bool force) {
    if (_config && !force) {
        LogError("请勿重复设置RealNameConfig，如果需要重置配置，请将force参数改为true强制设置");
        return;
    }
    _config = std::move(config);
}

std::shared_ptr<RealNameConfig> RealNameConfig::GetDefaultConfig() {
    auto config = std::make_shared<RealNameConfig>();
    // The rows meet at 8 and at 16, so moving one of these bounds means changing both rows that
    // share it.
    config->ChildrenPurchaseLimit = {{0, 8, 0, 0, true}, {8, 16, 50, 200, true}, {16, 18, 100, 400, true}};
    // A first day and a length in days: `{2020, 10, 1}, 8` covers 1 to 8 October.
    config->VocationDays = {{{2020, 1, 1}, 1},  {{2020, 1, 24}, 10}, {{2020, 4, 4}, 3},  {{2020, 5, 1}, 5},
                            {{2020, 6, 25}, 3}, {{2020, 10, 1}, 8},  {{2021, 1, 1}, 3},  {{2021, 2, 11}, 7},
                            {{2021, 4, 3}, 3},  {{2021, 5, 1}, 5},   {{2021, 6, 12}, 3}, {{2021, 9, 19}, 3},
                            {{2021, 10, 1}, 7}, {{2022, 1, 1}, 3},   {{2022, 1, 31}, 7}, {{2022, 4, 3}, 3},
                            {{2022, 5, 1}, 5},  {{2022, 6, 3}, 3},   {{2022, 9, 10}, 3}, {{2022, 10, 1}, 7}};
    // Weekend dates that count as working days. 19 January 2020, for one, was a Sunday.
    config->WorkingDays = {{2020, 1, 19},  {2020, 4, 26}, {2020, 5, 9},  {2020, 6, 28}, {2020, 9, 27},
                           {2020, 10, 10}, {2021, 2, 7},  {2021, 2, 20}, {2021, 4, 25}, {2021, 5, 8},
                           {2021, 9, 18},  {2021, 9, 26}, {2021, 10, 9}};
    config->RemindMinutes = {{5, true}, {10, true}};
    config->IsSavePlayTimePurchaseSingle = true;
    config->SupportIdentifyType = IdentifyType::IdCard;
    config->LocalCheckThreshold = {"LocalCheckThresholdTag", 5};
    config->ServerCheckMaxChangeCount = 1;
    config->NeedRequestRealNameOnInit = true;
    config->UseMaxCacheAge = true;
    config->IsSolveDeviceWithAccountCopy = true;
    // Raised for each default config built, before it is returned. A handler must not call
    // `Config()`: on a first read `_config` is still null here, so that would start another build
    // without end.
    OnGetDefaultConfig.Raise(*config);
    return config;
}

std::string RealNameConfig::DefaultPolicyUrl() {
    return Common::BuildSettings::Current().Text("PolicyUrl");
}

const Engine::ProcessState::Resets RealNameConfig::resets([] { _config = nullptr; });

}  // namespace Quorvane::RealName::Config
