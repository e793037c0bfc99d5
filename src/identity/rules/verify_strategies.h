// The ways of checking an identity: not at all, on the device, or by the document's own rule, which for an identity
// card asks the account server. Bad input is a refusal, never an error.
#pragma once

#include "common/data/localization.h"
#include "engine/task/task.h"
#include "identity/config/real_name_config.h"

namespace Quorvane::RealName {

// The message is for the player.
struct Outcome {
    bool success = false;
    std::string message;
};

inline constexpr Localize::NetText SetSucceeded{"realname/set_real_name_success", "identity_set_succeeded"};
inline constexpr Localize::NetText SetFailed{"realname/set_real_name_fail", "identity_set_failed"};

class IRealNameVerifyStrategy {
public:
    virtual ~IRealNameVerifyStrategy() = default;

    virtual RealName::RealNameVerifyType RealNameVerifyType() const = 0;

    // For `BirthDay` the id is "year/month/day".
    virtual Engine::Task<Outcome> VerifyRealName(std::string name, std::string id, IdentifyType identifyType) = 0;
};

class IdentifyStrategy {
public:
    virtual ~IdentifyStrategy() = default;

    virtual RealName::IdentifyType IdentifyType() const = 0;
    virtual Engine::Task<Outcome> Identify(std::string name, std::string id) = 0;
};

// Believes a date of birth, and takes everyone else for an adult.
class NotCheckStrategy final : public IRealNameVerifyStrategy {
public:
    RealName::RealNameVerifyType RealNameVerifyType() const override { return RealNameVerifyType::NotCheck; }
    Engine::Task<Outcome> VerifyRealName(std::string name, std::string id, IdentifyType identifyType) override;
};

// Takes the birth date from the identity number.
class ClientCheckStrategy final : public IRealNameVerifyStrategy {
public:
    RealName::RealNameVerifyType RealNameVerifyType() const override { return RealNameVerifyType::ClientCheck; }
    Engine::Task<Outcome> VerifyRealName(std::string name, std::string id, IdentifyType identifyType) override;
};

class ServerCheckStrategy final : public IRealNameVerifyStrategy {
public:
    static std::unique_ptr<IdentifyStrategy> GetIdentifyTypStrategy(IdentifyType identifyType);

    RealName::RealNameVerifyType RealNameVerifyType() const override { return RealNameVerifyType::ServerCheck; }
    Engine::Task<Outcome> VerifyRealName(std::string name, std::string id, IdentifyType identifyType) override;
};

class IdCardIdentify final : public IdentifyStrategy {
public:
    RealName::IdentifyType IdentifyType() const override { return IdentifyType::IdCard; }
    Engine::Task<Outcome> Identify(std::string name, std::string id) override;
};

class BirthDayIdentify final : public IdentifyStrategy {
public:
    RealName::IdentifyType IdentifyType() const override { return IdentifyType::BirthDay; }
    Engine::Task<Outcome> Identify(std::string name, std::string id) override;
};

// A document that no server can check yet: it is accepted, and nothing is recorded.
template <IdentifyType Kind>
class UncheckedIdentify final : public IdentifyStrategy {
public:
    RealName::IdentifyType IdentifyType() const override { return Kind; }
    Engine::Task<Outcome> Identify(std::string, std::string) override { co_return Outcome{true, SetSucceeded()}; }
};

using PassportIdentify = UncheckedIdentify<IdentifyType::Passport>;
using EEP_HongKong_MacaoIdentify = UncheckedIdentify<IdentifyType::EEP_HongKong_Macao>;
using OutseasIdentify = UncheckedIdentify<IdentifyType::Outseas>;

}  // namespace Quorvane::RealName
