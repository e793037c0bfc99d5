// EasyRealNameAgent: whether play and payments are allowed, and the figures that it shares with the server.
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/prelude.h"
#include "identity/records/play_time_purchase_data.h"

namespace Quorvane::RealName {

using Engine::Task;
using Agent = EasyRealNameAgent;

namespace {

constexpr int WholeDaySeconds = 86400;
constexpr float VisitorToastSeconds = 6;

constexpr NetText VisitorTimeLeft{"realname/visitor_time_remain", "identity_visitor_time_left"};

// Figures are raised, not lowered. With 1800 seconds here and 2400 in the report the count becomes
// 2400; with 3000 here it stays. Play time counts only if the report is from today, but spending
// also if it is from an earlier day of this month.
void TakeOverForMinor(const PlayReport& report, DateTime day, DateTime now) {
    const bool isSameDay = day == now.Date();
    const bool isSameMonth = day.Year() == now.Year() && day.Month() == now.Month();
    const int seconds = PlayTimePurchaseData::GetDailyPlayTime(now);
    const float spending = PlayTimePurchaseData::GetMonthPay();
    LogInfo("GetHistoryPlayTimePurchaseData sameDay:{} sameMonth:{} seconds:{} pay:{}", isSameDay, isSameMonth, seconds,
            spending);
    if (isSameDay && seconds < report.seconds) PlayTimePurchaseData::SetPlayTime(report.seconds, now);
    if (isSameMonth && spending < report.spending) PlayTimePurchaseData::SetMonthPay(report.spending);
}

// A visitor who already has counted play time on this device keeps that count.
void TakeOverForVisitor(const PlayReport& report, DateTime day, DateTime now) {
    const std::chrono::days window{Settings().VisitorPlayDayLimitData.WindowDays};
    // An empty report, or one older than the window, is dropped. With WindowDays at 15, a report
    // from 20 days ago no longer limits the visitor.
    if (report.day <= 0 || report.seconds <= 0 || now - day > window) return;
    const auto periods = PlayTimePurchaseData::Data()->PlayedTime;
    // One or two periods of which the first has 0 seconds still pass for an unused record, so a
    // period that has just been opened does not keep the server's count out.
    if (periods.empty() || (periods.size() <= 2 && periods.front().TotalPlaySeconds() == 0)) {
        PlayTimePurchaseData::SetPlayTime(report.seconds, now);
    }
}

}  // namespace

PlayVerdict Agent::CanPlay(DateTime now) {
    // With the whole feature off no strategy is asked, and the caller is told that a full day is
    // left.
    if (!Settings().IsOpenRealNameTotalFunction) return PlayVerdict::Allowed(WholeDaySeconds);
    return PlayTimePurchaseStrategy().CanPlay(now);
}

// With isShowVisitorRealNameWindow false this is a plain question that opens no window, which is
// how GetCurrectData uses it.
PurchaseVerdict Agent::CanPurchase(float purchaseValue, bool isShowVisitorRealNameWindow) {
    if (!Settings().IsOpenRealNameTotalFunction) return PurchaseVerdict::Allowed(PurchaseVerdict::Unlimited);
    const PurchaseVerdict verdict = PlayTimePurchaseStrategy().CanPurchase(purchaseValue);
    if (verdict.allowed || !isShowVisitorRealNameWindow) return verdict;

    // Offered only to a player who can gain by it: one who is verified, or whose identity is still
    // being decided, gets just the refusal below.
    if (Settings().IsFromOwnForm() && !PlayerBirthNameData::IsVerified() && !PlayerBirthNameData::IsPending()) {
        UI::RealNameUiUtil::ShowRealNameWindow();
    }
    UI::RealNameUiUtil::ShowPurchaseAdditionWindow(verdict.message);
    return verdict;
}

void Agent::AddPurchase(float purchaseValue, DateTime now) {
    // Booked before the report, since ReportPlayTime reads the month's sum and would otherwise
    // send it without this payment.
    PlayTimePurchaseData::AddPay(purchaseValue, now);
    if (IsReportingMinor()) ReportPlayTime(now);
}

Agent::Standing Agent::GetCurrectData() {
    // A price of 0 asks for the remaining allowance without trying to buy anything.
    return {PlayerBirthNameData::PlayerType(), CanPlay().secondsLeft, CanPurchase(0, false).yuanLeft};
}

void Agent::ShowVisitorRestTime() {
    const std::int64_t secondsLeft = CanPlay().secondsLeft;
    // A visitor with more than VisitorHourSeconds left is told nothing, and both switches must be
    // on.
    if (Settings().IsOpenPlayTimeAddition && Settings().IsShowCountDown && secondsLeft <= VisitorHourSeconds) {
        Toast(VisitorTimeLeft(TimeUtil::GetTimeMaxUnitFromDay2MinuteStr(secondsLeft)), VisitorToastSeconds);
    }
}

void Agent::AdditionGotoSceneOrQuit() {
    // An empty scene name in the configuration means that the game quits instead of changing the
    // scene.
    if (Settings().AdditionGotoSceneName.empty()) {
        Quorvane::UI::CommonUiUtil::OnApplicationQuit();
    } else {
        Quorvane::UI::CommonUiUtil::OnOpenScene(Settings().AdditionGotoSceneName);
    }
}

// Sends totals, not differences, so a report that is lost is made good by the next one. The
// request is not awaited here.
void Agent::ReportPlayTime(DateTime now) {
    SetPlayedTime({TimeUtil::Subtract2000_01_01Day(now), PlayTimePurchaseData::GetDailyPlayTime(now),
                   PlayTimePurchaseData::GetMonthPay()});
}

Task<> Agent::SetPlayedTime(PlayReport report, ExceptionCallback expCallback) {
    // Finds the server first if that has not succeeded yet, and goes straight on if it has.
    co_await Init();
    const Task<> request = RealNameApi::Instance().SetPlayedTime(RealNameSundry::AccountId().Text, report, expCallback);
    co_await request;
    Guard("SetPlayTimePurchaseDataEvent", [&] { SetPlayTimePurchaseDataEvent.Raise(report); });
}

Task<PlayReport> Agent::GetPlayedTime(ExceptionCallback expCallback) {
    co_await Init();
    const auto request = RealNameApi::Instance().GetPlayedTime(RealNameSundry::AccountId().Text, expCallback);
    const PlayReport report = co_await request;
    Guard("GetPlayTimePurchaseDataEvent", [&] { GetPlayTimePurchaseDataEvent.Raise(report); });
    co_return report;
}

Task<> Agent::GetHistoryPlayTimePurchaseData() {
    // Goes on for visitors and for minors whose figures are uploaded. An adult, or a minor with
    // the upload switched off, has nothing to fetch.
    if (PlayerBirthNameData::IsVerified() && !IsReportingMinor()) co_return;
    const PlayReport report = co_await GetPlayedTime();
    const auto day = TimeUtil::TryAdd2000_01_01Day(report.day);
    // A day number that gives no date makes the whole report useless, its spending included.
    if (!day) co_return;
    // The player type is asked again after the wait, because a verification may have finished
    // while the request was under way.
    if (IsReportingMinor()) TakeOverForMinor(report, *day, RealNameSundry::Now());
    if (!PlayerBirthNameData::IsVerified()) TakeOverForVisitor(report, *day, RealNameSundry::Now());
}

bool Agent::IsReportingMinor() {
    return Settings().ChildrenAdditionUploadData.IsOn && PlayerBirthNameData::PlayerType() == PlayerType::Children;
}

// The strategy is kept between calls and replaced when the player type has changed, for example
// from visitor to minor after a verification. The reference is good until such a replacement, so
// use it at once and do not store it.
const IPlayTimePurchaseStrategy& Agent::PlayTimePurchaseStrategy() {
    const RealName::PlayerType current = PlayerBirthNameData::PlayerType();
    if (!_playTimePurchaseStrategy || _playTimePurchaseStrategy->PlayerType() != current) {
        _playTimePurchaseStrategy = GetPlayTimePurchaseStrategy(current);
    }
    return *_playTimePurchaseStrategy;
}

std::unique_ptr<IPlayTimePurchaseStrategy> Agent::GetPlayTimePurchaseStrategy(RealName::PlayerType playerType) {
    LogInfo("GetPlayTimePurchaseStrategy {0}", NameOf(playerType));
    switch (playerType) {
        case PlayerType::Visitor: return std::make_unique<VisitorStrategy>();
        case PlayerType::Children: return std::make_unique<Children20210901Strategy>();
        // Every type other than visitor and minor gets the adult's rules.
        default: return std::make_unique<AdultStrategy>();
    }
}

}  // namespace Quorvane::RealName
