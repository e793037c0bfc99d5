// EasyRealNameAgent: verifying a typed identity, and the server's answers about identities.
#include "common/config/common_wrapper.h"
#include "common/utf8.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"
#include "identity/records/play_time_purchase_data.h"
#include "identity/rules/identity_input.h"

namespace Quorvane::RealName {

using Engine::Task;
using Net::Err;
using Quorvane::UI::CommonUiUtil;
using UI::RealNameUiUtil;
using Agent = EasyRealNameAgent;

namespace {

// How long the server is given to decide before it is first asked again.
constexpr float PendingGraceSeconds = 4;

constexpr NetText OpeningChannelWindow{"realname/try_open_channel_realname_window", "identity_opening_channel"};
constexpr NetText HasChannelIdentity{"realname/already_get_channel_realname", "identity_channel_known"};
constexpr NetText FetchingChannelIdentity{"realname/getting_channel_realname", "identity_channel_fetching"};
constexpr NetText NoNetwork{"realname/open_net", "identity_no_network"};
constexpr NetText NoName{"realname/set_real_name_fail1", "identity_fail_no_name"};
constexpr NetText NoDocument{"realname/set_real_name_fail2", "identity_fail_no_document"};
constexpr NetText TypeAgain{"realname/set_real_name_agin", "identity_type_again"};
constexpr NetText QuerySucceeded{"realname/get_real_name_success", "identity_query_succeeded"};
constexpr NetText QueryFailed{"realname/get_real_name_fail", "identity_query_failed"};

constexpr NetText PendingTitle{"cloudsave/tishi", "identity_notice_title"};
// Shares its first string with the two warnings below; the second string is what tells the three
// apart.
constexpr NetText PendingQuestion{"cloudsave/confirm_child_info_content", "identity_pending_question"};
constexpr NetText StillWaiting{"realname/wait_pending_finish", "identity_still_waiting"};
constexpr NetText StillWaitingUnanswered{"realname/wait_pending_finish", "identity_still_waiting_unanswered"};

constexpr NetText WarningTitle{"cloudsave/confirm_child_info", "identity_minor_warning_title"};
constexpr NetText WarningWithPayments{"cloudsave/confirm_child_info_content", "identity_minor_warning"};
constexpr NetText WarningWithoutPayments{"cloudsave/confirm_child_info_content", "identity_minor_warning_no_payments"};

// Success does not come here: SetQuorvaneRealNameInfo has returned by then. Invalid and
// NRIC_not_match end in the same term, while Net_err_try_again has one of its own, since it means
// that the decision is still open.
NetText RefusalText(Err code) {
    switch (code) {
        case Err::Operate_too_often: return {"realname/set_real_name_Operate_too_often", "identity_fail_too_often"};
        case Err::Invalid: return {"realname/set_real_name_fail_invalid", "identity_fail_invalid_card"};
        case Err::Change_times_max: return {"realname/set_real_name_fail_Change_times_max", "identity_fail_no_changes"};
        case Err::Net_err_try_again: return {"realname/set_real_name_fail_third_party_err", "identity_fail_pending"};
        case Err::NRIC_not_match: return {"realname/set_real_name_NRIC_not_match", "identity_fail_invalid_card"};
        case Err::ThirdParty_err: return {"realname/set_real_name_fail_third_party_err", "identity_fail_third_party"};
        default: return SetFailed;
    }
}

// True when the player chooses the confirm button. The buttons' captions are terms.
Task<bool> Ask(const NetText& title, const NetText& content, const char* confirm, const char* cancel) {
    // The buttons are pressed after this function has returned, so they hold the completion by
    // value. A reference to this local would be dangling by then.
    const Engine::Completion<bool> answer;
    CommonUiUtil::ShowNewDialogWindow(Agent::ShowLoadingTransformParent, title(), content(),
                                      {Translate(confirm), [=] { answer.TrySetResult(true); }},
                                      {Translate(cancel), [=] { answer.TrySetResult(false); }});
    return answer.GetTask();
}

// Counts as a failure although the window opens, because nothing is verified yet. The identity
// arrives later through the channel's event.
Outcome SendToChannel() {
    RealNameUiUtil::ShowRealNameWindow();
    return {false, OpeningChannelWindow()};
}

// Why there is no point in checking this input at all.
std::optional<Outcome> RefuseAtOnce(const std::string& name, const std::string& personId) {
    if (Settings().IsFromChannel()) return SendToChannel();
    if (!Settings().IsFromOwnForm()) return Outcome{false, SetFailed()};
    // The other ways of checking are not stopped by a missing network here.
    const bool needsNetwork = Settings().RealNameVerifyType == RealNameVerifyType::ServerCheck;
    if (needsNetwork && !Common::CommonWrapper::Wrapper().IsNetworkReachability()) return Outcome{false, NoNetwork()};
    if (Utf8::IsBlank(name)) return Outcome{false, NoName()};
    if (Utf8::IsBlank(personId)) return Outcome{false, NoDocument()};
    return std::nullopt;
}

Task<Outcome> WaitForPendingResult() {
    bool wasAnswered = true;
    // The callback writes to a local of this coroutine, which is alive as long as the query is
    // awaited below. It tells a request that failed from one that was answered without a decision.
    const Task<Outcome> query = Agent::GetRealNameInfo([&](std::exception_ptr) { wasAnswered = false; }, true);
    co_await query;
    // Once the server has decided, for or against, there is nothing left to wait for in the
    // window.
    if (!PlayerBirthNameData::IsPending()) RealNameUiUtil::HideRealNameWindow();
    co_return Outcome{false, wasAnswered ? StillWaiting() : StillWaitingUnanswered()};
}

// Changes the record in memory only; the callers save it. PendingData is left alone, so a caller
// that learns about it has to set it.
void TakeIdentity(PlayerBirthNameData& record, const IdentityReply& reply) {
    record.Name = reply.name;
    record.BirthUnix = reply.birthUnix;
    record.RealNameNetHash = reply.hash;
    record.RemainModifyTimes = reply.remainModifyTimes;
    record.DataFrom = DataFrom::QuorvaneServer;
    record.IsCopy = false;
}

Outcome TakeQueryReply(PlayerBirthNameData& record, const IdentityReply& reply) {
    // Read first, because both paths below change the flag or the record that holds it.
    const bool wasPending = record.PendingData.IsPending;
    // For a pending identity, Not_found is the decision against it, so the record is emptied and
    // the player can type again. Without a pending one the same code leaves the record as it is.
    if (reply.code == Err::Not_found && wasPending) {
        record.ClearData();
        PlayerBirthNameData::Save();
        Agent::Toast(Translate("identity_pending_failed"));
    }
    // Any other failure keeps the stored identity, so a bad answer does not turn a verified player
    // into a visitor.
    if (reply.code != Err::Success) return {false, QueryFailed()};

    TakeIdentity(record, reply);
    record.PendingData.IsPending = reply.isPending;
    // Starts the wait in SolvePending anew. With PendingRequestInterval at 5, the next question
    // comes after more than 300 seconds.
    record.PendingData.LastQueryUnix = TimeUtil::Unix(RealNameSundry::Now());
    PlayerBirthNameData::Save();
    if (wasPending && !reply.isPending) {
        Agent::Toast(Translate("identity_pending_succeeded"));
        // Lifts a pause of the logic, and begins a period at once if this player's time is still
        // counted.
        Agent::ResumeLogic();
    }
    return {true, QuerySucceeded()};
}

Outcome QueryChannel() {
    // A success as soon as the channel has answered, even if its answer was that the player is not
    // verified.
    if (RealNameWrapper::Wrapper().IsHasChannelRealNameData) return {true, HasChannelIdentity()};
    RealNameWrapper::Wrapper().RequesetChannelRealName();
    return {false, FetchingChannelIdentity()};
}

}  // namespace

Task<Outcome> Agent::VerifyRealNameInfo(std::string name, std::string personId, IdentifyType identifyType) {
    // Line breaks are taken out of the function's own copies, so "12\n34" is checked, and reported
    // in the event, as "1234".
    std::erase(name, '\n');
    std::erase(personId, '\n');
    // The message of the last attempt goes away first, or it would look like the answer to this
    // one.
    WithdrawFailure();
    // Must be read before CheckInput, which can store a new identity.
    const bool wasVisitor = !PlayerBirthNameData::IsVerified();
    const Outcome outcome = co_await CheckInput(name, personId, identifyType);

    // A visitor who has just become a minor has figures that were not reported until now, so they
    // are sent at once and not with the next payment.
    if (wasVisitor && IsReportingMinor()) ReportPlayTime(RealNameSundry::Now());
    Guard("VerifyRealNameResultEvent GiveAwardEvent", [&] {
        // Raised for failures as well, with the input as it was checked. The award below needs a
        // success that is no longer pending.
        VerifyRealNameResultEvent.Raise({outcome.success, outcome.message, name, personId, identifyType});
        if (outcome.success && !PlayerBirthNameData::IsPending()) GiveAwardEvent.Raise();
    });
    ToastOutcome(outcome);
    if (outcome.success) {
        // The present time becomes the latest one seen. A player who was sent here because the
        // clock had been set back would otherwise be stopped again by the next tick.
        SetLastLocalTime(RealNameSundry::Now());
        // An adult's time is not counted, so the period that was running ends here.
        if (PlayerBirthNameData::IsAdult()) PlayTimePurchaseData::CutOffTime();
        PlayerBirthNameData::RaiseMaxCacheAge();
    }
    co_return outcome;
}

Task<Outcome> Agent::CheckInput(std::string name, std::string personId, IdentifyType identifyType) {
    if (const auto refusal = RefuseAtOnce(name, personId)) co_return *refusal;
    if (PlayerBirthNameData::IsPending()) {
        // Choosing to wait asks about the identity already sent and ignores the new input.
        // Choosing to start again goes on below with what was typed.
        const bool waits = co_await Ask(PendingTitle, PendingQuestion, "identity_wait_result", "identity_start_again");
        if (waits) co_return co_await WaitForPendingResult();
    }
    if (IsChild(name, personId, identifyType)) {
        const NetText warning = Settings().CanChildrenPay ? WarningWithPayments : WarningWithoutPayments;
        // The confirm button is the one that stops, so true means that nothing is sent and the
        // player may correct the input.
        const bool thinksAgain = co_await Ask(WarningTitle, warning, "identity_think_again", "identity_go_on");
        if (thinksAgain) co_return Outcome{false, TypeAgain()};
    }

    CommonUiUtil::ShowLoadingWindow(ShowLoadingTransformParent);
    // Holds its own share of the strategy. If the configuration changes during the wait,
    // VerifyStrategy may replace the stored one while this one is still at work.
    const auto strategy = VerifyStrategy();
    const Outcome outcome = co_await strategy->VerifyRealName(name, personId, identifyType);
    CommonUiUtil::HideLoadingWindow(ShowLoadingTransformParent);
    co_return outcome;
}

// Decides only whether the warning is shown, not whether the player is a minor. Input that cannot
// be read gives false, and the check itself then deals with it.
bool Agent::IsChild(const std::string& name, const std::string& personId, IdentifyType identifyType) {
    if (!NeedWarChild) return false;
    if (identifyType == IdentifyType::BirthDay) {
        const auto birth = RealNameSundry::ReadBirthDate(personId);
        // Calendar years alone: born in 2010 and asked in 2024 gives 14, whatever the month. An
        // unreadable date gives -1 and a year still to come a negative number, and the range below
        // drops both.
        const int years = birth ? RealNameSundry::Now().Year() - birth->Year() : -1;
        return years >= 0 && years < Settings().AgeOfAdult;
    }
    if (identifyType != IdentifyType::IdCard || !RealNameSundry::IsCardName(name)) return false;
    const auto birthUnix = RealNameSundry::GetIDCardBirthUnix(personId);
    // Here the whole birth date from the card is used, not just its year.
    return birthUnix && RealNameSundry::GetAge(TimeUtil::ToDateTime(*birthUnix)) < Settings().AgeOfAdult;
}

std::shared_ptr<IRealNameVerifyStrategy> Agent::VerifyStrategy() {
    // Made anew when the configured type differs from that of the stored strategy, so a changed
    // configuration takes effect with the next check.
    if (!_iRealNameVerifyStrategy || _iRealNameVerifyStrategy->RealNameVerifyType() != Settings().RealNameVerifyType) {
        _iRealNameVerifyStrategy = GetRealNameVerifyStrategy(Settings().RealNameVerifyType);
    }
    return _iRealNameVerifyStrategy;
}

std::shared_ptr<IRealNameVerifyStrategy> Agent::GetRealNameVerifyStrategy(RealNameVerifyType realNameVerifyType) {
    LogInfo("GetRealNameVerifyStrategy {0}", NameOf(realNameVerifyType));
    switch (realNameVerifyType) {
        case RealNameVerifyType::ClientCheck: return std::make_shared<ClientCheckStrategy>();
        case RealNameVerifyType::ServerCheck: return std::make_shared<ServerCheckStrategy>();
        // A type that is neither ClientCheck nor ServerCheck ends up with the strategy that does
        // not check.
        default: return std::make_shared<NotCheckStrategy>();
    }
}

Task<Outcome> Agent::SetQuorvaneRealNameInfo(std::string name, std::string personId, std::string accountIdOrDeviceId,
                                             Record data, bool isForce, ExceptionCallback expCallback) {
    if (Settings().IsFromChannel()) co_return SendToChannel();
    if (!Settings().IsFromOwnForm()) co_return Outcome{};
    co_await Init();
    const IdentityReply reply =
        co_await RealNameApi::Instance().SetRealNameInfo(name, personId, accountIdOrDeviceId, isForce, expCallback);

    if (reply.code == Err::Success) {
        TakeIdentity(*data, reply);
        PlayerBirthNameData::Save();
        // Comes after the account's identity is stored, since it compares that with the device's
        // record and may copy either way.
        SolveCopy();
        co_return Outcome{true, SetSucceeded()};
    }
    if (reply.code == Err::Change_times_max) {
        // The count goes to the account's own record, even if the caller passed another one in
        // data.
        PlayerBirthNameData::Data()->RemainModifyTimes = reply.remainModifyTimes;
        PlayerBirthNameData::Save();
        // A player without an identity here whose changes are used up may have one on the server,
        // so it is fetched.
        if (!PlayerBirthNameData::IsVerified()) co_await GetRealNameInfo(expCallback);
        RealNameUiUtil::HideRealNameWindow();
    } else if (reply.code == Err::Net_err_try_again) {  // the server has not decided yet
        const std::int64_t now = TimeUtil::Unix(RealNameSundry::Now());
        // Saved before the wait, so that SolvePending keeps asking even if the game ends before
        // the query below is answered.
        PlayerBirthNameData::Data()->PendingData = {true, now, now};
        PlayerBirthNameData::Save();
        co_await Engine::Delay(PendingGraceSeconds);
        // Asked without messages, because the caller shows the outcome of the whole attempt.
        co_await GetRealNameInfo(accountIdOrDeviceId, data, nullptr, false);
        RealNameUiUtil::HideRealNameWindow();
    }
    co_return Outcome{false, RefusalText(reply.code)()};
}

// Both sources end in the same events. A channel answers from what is already known, while the own
// form asks the server and writes the answer into data. With neither, the default outcome is
// passed on.
Task<Outcome> Agent::GetRealNameInfo(std::string accountIdOrDeviceId, Record data, ExceptionCallback expCallback,
                                     bool isShowMsg) {
    Outcome outcome;
    if (Settings().IsFromChannel()) {
        outcome = QueryChannel();
    } else if (Settings().IsFromOwnForm()) {
        if (isShowMsg) CommonUiUtil::ShowLoadingWindow(ShowLoadingTransformParent);
        co_await Init();
        const IdentityReply reply = co_await RealNameApi::Instance().GetRealNameInfo(accountIdOrDeviceId, expCallback);
        outcome = TakeQueryReply(*data, reply);
        if (isShowMsg) CommonUiUtil::HideLoadingWindow(ShowLoadingTransformParent);
    }

    Guard("GetRealNameEvent GiveAwardEvent", [&] {
        GetRealNameEvent.Raise(outcome.success);
        // Looks at the record that was asked about, which may be the device's and not the
        // account's.
        if (outcome.success && !data->PendingData.IsPending) GiveAwardEvent.Raise();
    });
    if (isShowMsg) ToastOutcome(outcome);
    co_return outcome;
}

Task<Outcome> Agent::GetRealNameInfo(ExceptionCallback expCallback, bool isShowMsg) {
    return GetRealNameInfo(RealNameSundry::AccountId().Text, PlayerBirthNameData::Data(), expCallback, isShowMsg);
}

// The answer goes into the device's record, so the account's identity stays as it is until
// SolveCopy or DealDeviceAndAccountRealName compares the two.
Task<Outcome> Agent::GetDeviceRealNameInfo(ExceptionCallback expCallback, bool isShowMsg) {
    return GetRealNameInfo(Common::CommonWrapper::Wrapper().ChannelName_DeviceId(),
                           PlayerBirthNameData::DeviceRealNameData(), expCallback, isShowMsg);
}

// The source is the given id and the target is the current account. The reply is stored in data
// just like the answer to a query.
Task<Outcome> Agent::SetRealNameInfoByAccountIdOrDeviceId(std::string fromAccountIdOrDeviceId, Record data,
                                                          ExceptionCallback expCallback) {
    co_await Init();
    const auto request = RealNameApi::Instance().SetRealNameInfoByAccountIdOrDeviceId(
        fromAccountIdOrDeviceId, RealNameSundry::AccountId().Text, expCallback);
    const IdentityReply reply = co_await request;

    const bool success = reply.code == Err::Success;
    if (success) {
        TakeIdentity(*data, reply);
        PlayerBirthNameData::Save();
    }
    const Outcome outcome{success, success ? SetSucceeded() : SetFailed()};
    // Shown here because DealDeviceAndAccountRealName awaits this without looking at the outcome.
    ToastOutcome(outcome);
    co_return outcome;
}

}  // namespace Quorvane::RealName
