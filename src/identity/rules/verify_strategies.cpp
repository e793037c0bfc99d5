/*
 * Carries out the three ways of verifying an identity, each ending in an outcome with a message
 * for the player. Checks made on the device end in `RecordLocally`, which fills the account's
 * record, counts the change and saves. The server check first picks a strategy by kind of
 * document; there only an identity card leads to a server request, while a date of birth is again
 * recorded locally.
 */
#include "identity/rules/verify_strategies.h"

#include "identity/agent/easy_real_name_agent.h"
#include "identity/prelude.h"
#include "identity/rules/identity_input.h"
#include "identity/rules/real_name_sundry.h"

namespace Quorvane::RealName {

using Engine::Task;

namespace {

// Used where the form yields no birth date to record.
constexpr int AssumedAdultAge = 25;

constexpr NetText Verified{"realname/verify_success", "identity_verified"};
constexpr NetText BadName{"realname/set_real_name_fail_account_invalid", "identity_fail_bad_name"};
constexpr NetText BadNumber{"realname/set_real_name_fail_invalid", "identity_fail_bad_number"};
constexpr NetText BadBirthDate{"realname/verify_fail_birth", "identity_fail_bad_birth_date"};
constexpr NetText WrongBirthDate{"realname/set_real_name_fail", "identity_fail_wrong_birth_date"};

// The refusal with its reason: in Chinese the refusal's own text, a colon and the reason, as the server's refusals
// read; in English the reason follows what failed.
std::string FailedBecause(const std::string& reason) {
    return TranslateWith("identity_set_failed_because", reason);
}

// Whether `RecordLocally` resets the record's `IsCopy` flag or leaves it as it was.
enum class CopyMark { Clear, Keep };

std::int64_t AssumedAdultBirth() {
    // Counted back from today's midnight: a check on 10 June 2024 records 10 June 1999.
    return TimeUtil::Unix(RealNameSundry::Now().Date().TryAddYears(-AssumedAdultAge).value());
}

Outcome RecordLocally(const std::string& name, std::int64_t birthUnix, CopyMark copyMark = CopyMark::Clear) {
    const auto record = PlayerBirthNameData::Data();
    // The typed name is not stored, only a fixed mask that shows there was one.
    record->Name = name.empty() ? "" : PlayerBirthNameData::MaskedName;
    record->BirthUnix = birthUnix;
    record->RealNameNetHash = 0;
    if (copyMark == CopyMark::Clear) record->IsCopy = false;
    // Must come before the save, since it changes the record without saving it. `SolveCopy` then
    // runs on a record that is already stored.
    RealNameSundry::AddLocalChangeCount();
    PlayerBirthNameData::Save();
    EasyRealNameAgent::SolveCopy();
    return {true, SetSucceeded()};
}

Outcome CheckDateOnDevice(const std::string& name, const std::string& date) {
    // Text without three pieces gets the general refusal; three pieces that make no date, such as
    // 2010/2/30, get the message about a wrong birth date.
    if (!RealNameSundry::HasDateShape(date)) return {false, SetFailed()};
    const auto birth = RealNameSundry::ReadBirthDate(date);
    return birth ? RecordLocally(name, TimeUtil::Unix(*birth)) : Outcome{false, WrongBirthDate()};
}

Outcome CheckCardOnDevice(const std::string& name, const std::string& id) {
    if (!RealNameSundry::IsCardName(name)) return {false, BadName()};
    if (std::string reason; !RealNameSundry::CheckIdCardForm(id, reason)) return {false, FailedBecause(reason)};
    const auto birthUnix = RealNameSundry::GetIDCardBirthUnix(id);
    // With the local form check switched off any number gets this far, so one that holds no date
    // is refused here.
    if (!birthUnix) return {false, BadNumber()};
    // The outcome is dropped on purpose, as a card has its own success message.
    RecordLocally(name, *birthUnix);
    return {true, Verified()};
}

}  // namespace

Task<Outcome> NotCheckStrategy::VerifyRealName(std::string name, std::string id, IdentifyType identifyType) {
    if (identifyType == IdentifyType::IdCard && !RealNameSundry::IsCardName(name)) co_return Outcome{false, BadName()};
    // Also what a card holder gets: the number is not read here, so the recorded age is 25
    // whatever birth date it holds.
    std::int64_t birthUnix = AssumedAdultBirth();
    if (identifyType == IdentifyType::BirthDay) {
        if (!RealNameSundry::HasDateShape(id)) co_return Outcome{false, BadBirthDate()};
        if (const auto birth = RealNameSundry::ReadBirthDate(id)) birthUnix = TimeUtil::Unix(*birth);
    }
    co_return RecordLocally(name, birthUnix, CopyMark::Keep);
}

Task<Outcome> ClientCheckStrategy::VerifyRealName(std::string name, std::string id, IdentifyType identifyType) {
    if (identifyType == IdentifyType::BirthDay) co_return CheckDateOnDevice(name, id);
    if (identifyType == IdentifyType::IdCard) co_return CheckCardOnDevice(name, id);
    co_return RecordLocally(name, AssumedAdultBirth());
}

std::unique_ptr<IdentifyStrategy> ServerCheckStrategy::GetIdentifyTypStrategy(IdentifyType identifyType) {
    LogInfo("GetIdentifyTypStrategy {0}", NameOf(identifyType));
    switch (identifyType) {
        case IdentifyType::IdCard: return std::make_unique<IdCardIdentify>();
        case IdentifyType::Passport: return std::make_unique<PassportIdentify>();
        case IdentifyType::EEP_HongKong_Macao: return std::make_unique<EEP_HongKong_MacaoIdentify>();
        case IdentifyType::BirthDay: return std::make_unique<BirthDayIdentify>();
        // Takes overseas documents and any kind without a case of its own, so the caller never
        // gets a null strategy.
        default: return std::make_unique<OutseasIdentify>();
    }
}

Task<Outcome> ServerCheckStrategy::VerifyRealName(std::string name, std::string id, IdentifyType identifyType) {
    LogInfo("ServerCheckStrategy start {}", NameOf(identifyType));
    // Kept in a local so that the strategy lives until the awaited check has finished.
    const auto strategy = GetIdentifyTypStrategy(identifyType);
    Outcome outcome = co_await strategy->Identify(name, id);
    // Gives all kinds of document the same success message; a refusal keeps its own reason.
    if (outcome.success) outcome.message = Verified();
    co_return outcome;
}

Task<Outcome> IdCardIdentify::Identify(std::string name, std::string id) {
    if (!RealNameSundry::IsCardName(name)) co_return Outcome{false, BadName()};
    // The detailed reason is dropped here, and the player sees only that the number is bad.
    if (std::string reason; !RealNameSundry::CheckIdCardForm(id, reason)) co_return Outcome{false, BadNumber()};
    // Reached only with a well-formed name and a number that passed the form check, so plain
    // typing mistakes cost no request. Asking for the account may itself raise `OnSwitchAccount`.
    const auto request = EasyRealNameAgent::SetQuorvaneRealNameInfo(name, id, RealNameSundry::AccountId().Text,
                                                                    PlayerBirthNameData::Data(), /*isForce=*/false);
    co_return co_await request;
}

Task<Outcome> BirthDayIdentify::Identify(std::string name, std::string id) {
    const auto birth = RealNameSundry::ReadBirthDate(id);
    if (!birth && RealNameSundry::HasDateShape(id)) LogInfo("BirthDayIdentify ex {0}", "there is no such date");
    // A birth date in the future is refused like an unreadable one. The log line above tells an
    // impossible date from a malformed one without writing down what was typed.
    if (!birth || *birth > RealNameSundry::Now()) co_return Outcome{false, BadBirthDate()};
    co_return RecordLocally(name, TimeUtil::Unix(*birth));
}

}  // namespace Quorvane::RealName
