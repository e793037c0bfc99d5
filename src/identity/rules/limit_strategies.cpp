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

constexpr NetText TimeLeft{"realname/time_not_use_up", "可继续游玩"};
constexpr NetText OutsideHours{
    "realname/new_limit", "根据国家新闻出版署规定，未成年人只能在周五、周六、周日和法定节假日的20时至21时进行游戏"};
constexpr NetText MayPay{"realname/allow_purchase", "可支付"};
constexpr NetText MinorsCannotPay{"realname/children_cannot_purchase", "未成年人不可进行充值"};
constexpr NetText OverSingleLimit{"realname/once_purchase_no_more_than", "单次充值不得超过{0}元"};
constexpr NetText OverMonthlyLimit{"realname/month_purchase_no_more_than", "每月累计充值不得超过{0}元"};
constexpr NetText TooYoung{"realname/age_not_enough_not_allow_purchase",
                           "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，年龄小于{0}岁不可进行充值。"};

std::int64_t StoredTime(const char* key) {
    return ParseNumber<std::int64_t>(Storage().GetString(key, "0")).value_or(0);
}

bool HoldsPlayersAge(const auto& row) {
    const int age = PlayerBirthNameData::Age();
    return row.LowestAge <= age && age < row.AgeBound;
}

// A limit of nothing means that the whole band may not pay.
PurchaseVerdict Refusal(const Config::PurchaseRow& row, const NetText& overLimit, int limit) {
    return {false, limit > 0 ? overLimit(std::to_string(limit)) : TooYoung(std::to_string(row.AgeBound))};
}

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
    if (PlayTimePurchaseData::GetDailyPlayTime(now) <= 0) return;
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
    for (const Config::PurchaseRow& row : Settings().ChildrenPurchaseLimit) {
        if (HoldsPlayersAge(row)) verdict = VerdictOf(row, purchaseValue);
    }
    return verdict;
}

PlayVerdict Children20210901Strategy::CanPlay(DateTime now) const {
    if (!Settings().IsOpenPlayTimeAddition) return PlayVerdict::Allowed(PlayVerdict::Unlimited);
    const auto secondsLeft = CanPlayInLimitDayAndHour(now);
    ReportIfDue(now);
    return secondsLeft ? PlayVerdict::Allowed(*secondsLeft) : PlayVerdict{false, OutsideHours()};
}

std::optional<std::int64_t> Children20210901Strategy::CanPlayInLimitDayAndHour(DateTime now) {
    using namespace std::chrono;
    for (const Config::PlayRow& row : Settings().ChildrenPlayDayLimit) {
        const bool isPlayDay = (row.DayApplies && row.Day == now.Weekday()) || RealNameSundry::IsVacation();
        if (isPlayDay && HoldsPlayersAge(row) && row.FirstHour <= now.Hour() && now.Hour() < row.HourBound) {
            return floor<seconds>(hours{row.HourBound} - (now - now.Date())).count();
        }
    }
    return std::nullopt;
}

}  // namespace Quorvane::RealName
