/*
 * Judges what minors may do by matching the player's age against bands in the settings. A purchase
 * runs through the purchase rows and turns the fitting one into a verdict with its message. A play
 * check looks for an hour window that holds the moment, and on the way sends the day's play time
 * if enough minutes have passed. The time of the last report lives in local storage as text, so
 * the interval holds across checks.
 */
#include "identity/rules/limit_strategies.h"

#include <cmath>

#include "common/text.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/prelude.h"
#include "identity/records/play_time_purchase_data.h"

namespace Quorvane::RealName {
namespace {

constexpr auto VisitorReportKey = "LastReportPlayTimeUnix";
constexpr auto ChildrenReportKey = "ChildrenLastReportPlayTimeUnix";

constexpr NetText TimeLeft{"realname/time_not_use_up", "identity_may_play"};
constexpr NetText OutsideHours{"realname/new_limit", "identity_outside_hours"};
constexpr NetText MayPay{"realname/allow_purchase", "identity_may_pay"};
constexpr NetText MinorsCannotPay{"realname/children_cannot_purchase", "identity_minors_cannot_pay"};
constexpr NetText OverSingleLimit{"realname/once_purchase_no_more_than", "identity_over_single_limit"};
constexpr NetText OverMonthlyLimit{"realname/month_purchase_no_more_than", "identity_over_monthly_limit"};
constexpr NetText TooYoung{"realname/age_not_enough_not_allow_purchase", "identity_too_young_to_pay"};

// A missing key or text that is no number reads as 0, so the very first report counts as due.
std::int64_t StoredTime(const char* key) {
    return ParseNumber<std::int64_t>(Storage().GetString(key, "0")).value_or(0);
}

// The lower age counts and the upper does not: a row from 8 to 16 holds ages 8 and 15 but not 16,
// so adjoining rows do not overlap.
bool HoldsPlayersAge(const auto& row) {
    const int age = PlayerBirthNameData::Age();
    return row.LowestAge <= age && age < row.AgeBound;
}

// A limit of nothing means that the whole band may not pay.
PurchaseVerdict Refusal(const Config::PurchaseRow& row, const NetText& overLimit, int limit) {
    return {false, limit > 0 ? overLimit(std::to_string(limit)) : TooYoung(std::to_string(row.AgeBound))};
}

// A purchase that lands exactly on a limit passes. With a monthly limit of 400 and 350 already
// paid, 40 is allowed with 10 left, while 60 would leave -10 and is refused. The single limit is
// tested first, so its message wins when both are exceeded.
PurchaseVerdict VerdictOf(const Config::PurchaseRow& row, float purchaseValue) {
    if (!row.IsLimited) return PurchaseVerdict::Allowed(PurchaseVerdict::Unlimited);
    if (purchaseValue > row.SingleLimit) return Refusal(row, OverSingleLimit, row.SingleLimit);
    const float left = static_cast<float>(row.MonthlyLimit) - PlayTimePurchaseData::GetMonthPay() - purchaseValue;
    return left >= 0 ? PurchaseVerdict::Allowed(std::trunc(left)) : Refusal(row, OverMonthlyLimit, row.MonthlyLimit);
}

void ReportIfDue(DateTime now) {
    const auto [isOn, minutes] = Settings().ChildrenAdditionUploadData;
    const std::int64_t time = TimeUtil::Unix(now);
    if (!isOn || StoredTime(ChildrenReportKey) > time - std::int64_t{minutes} * 60) return;
    // Leaves the stored time alone, so the report can go out as soon as there is play time to
    // send.
    if (PlayTimePurchaseData::GetDailyPlayTime(now) <= 0) return;
    // Stored before the report starts, so a further play check within the interval finds nothing
    // due.
    Storage().SetString(ChildrenReportKey, std::to_string(time));
    EasyRealNameAgent::ReportPlayTime(now);
}

}  // namespace

PlayVerdict PlayVerdict::Allowed(std::int64_t secondsLeft) {
    return {true, TimeLeft(), secondsLeft};
}

PurchaseVerdict PurchaseVerdict::Allowed(float yuanLeft) {
    return {true, MayPay(), yuanLeft};
}

std::int64_t VisitorStrategy::LastReportPlayTimeUnix() {
    return StoredTime(VisitorReportKey);
}

void VisitorStrategy::SetLastReportPlayTimeUnix(std::int64_t time) {
    Storage().SetString(VisitorReportKey, std::to_string(time));
}

PurchaseVerdict Children20210901Strategy::CanPurchase(float purchaseValue) const {
    if (!Settings().CanChildrenPay) return {false, MinorsCannotPay(), PurchaseVerdict::Unlimited};

    // Of several rows for one age the last decides.
    PurchaseVerdict verdict;
    // If no row holds the age, the default verdict stands: refused, with an empty message.
    for (const Config::PurchaseRow& row : Settings().ChildrenPurchaseLimit) {
        if (HoldsPlayersAge(row)) verdict = VerdictOf(row, purchaseValue);
    }
    return verdict;
}

PlayVerdict Children20210901Strategy::CanPlay(DateTime now) const {
    if (!Settings().IsOpenPlayTimeAddition) return PlayVerdict::Allowed(PlayVerdict::Unlimited);
    const auto secondsLeft = CanPlayInLimitDayAndHour(now);
    // Comes before the verdict is returned, so time is reported outside the allowed hours too.
    ReportIfDue(now);
    return secondsLeft ? PlayVerdict::Allowed(*secondsLeft) : PlayVerdict{false, OutsideHours()};
}

std::optional<std::int64_t> Children20210901Strategy::CanPlayInLimitDayAndHour(DateTime now) {
    using namespace std::chrono;
    // Here the first fitting row decides, unlike the purchase rows. On a vacation the row's
    // weekday is ignored, but its ages and hours still apply.
    for (const Config::PlayRow& row : Settings().ChildrenPlayDayLimit) {
        const bool isPlayDay = (row.DayApplies && row.Day == now.Weekday()) || RealNameSundry::IsVacation();
        if (isPlayDay && HoldsPlayersAge(row) && row.FirstHour <= now.Hour() && now.Hour() < row.HourBound) {
            // At 20:15:30 with an hour bound of 21 this gives 2670 seconds. A started second is
            // dropped, so the player is not promised more time than is left.
            return floor<seconds>(hours{row.HourBound} - (now - now.Date())).count();
        }
    }
    return std::nullopt;
}

}  // namespace Quorvane::RealName
