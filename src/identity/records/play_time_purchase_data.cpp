/*
 * Keeps the periods of play and the payments that the limits are counted from. While isPlaying is
 * set, the last entry of PlayedTime is the current period: AddPlayTime extends it at each tick or
 * begins another, and End closes it. The getters add up periods by day, visitor window or launch,
 * and payments by month. The JSON functions write the record and read it back, cutting both lists
 * to their newest entries, and FixRemoveOldData drops what is too old to count.
 */
#include "identity/records/play_time_purchase_data.h"

#include <algorithm>

#include "common/util/order_id.h"
#include "engine/process_state.h"
#include "identity/records/record_store_impl.h"

namespace Quorvane::RealName {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// The longest month has 31 days, so a payment made on the first is still there on the last day of
// the same month.
constexpr int PurchaseRetentionDays = 31;

// The agent extends the current period at each of its ticks. A clock that moves on further than two ticks between
// two extensions, or goes back, has been set: what it skipped was not played.
constexpr std::int64_t LongestExtensionSeconds = 2 * AgentTickSeconds;

// What a payment may carry besides its amount and time: the id of the order it paid for, which is kept by the one
// rule of order ids, or nothing. Any other text is dropped as it is read or added, and the payment kept, since its
// amount counts against the month's limit.
constexpr std::size_t LongestExtraData = OrderId::Longest;

std::string KeptExtraData(std::string extraData) {
    if (!extraData.empty() && !OrderId::IsValid(extraData)) extraData.clear();
    return extraData;
}

int VisitorWindowDays() {
    return Settings().VisitorPlayDayLimitData.WindowDays;
}

int MonthOrCurrent(int month) {
    return month == 0 ? RealNameSundry::Now().Month() : month;
}

}  // namespace

// The last three values are worked out from the times and written for whoever reads the file;
// from_json leaves them out and they are computed anew.
static void to_json(Json& json, const PlayedTimeData& period) {
    json = {{"Alive", period.Alive},
            {"StartUnix", period.StartUnix},
            {"EndUnix", period.EndUnix},
            {"LaunchUnix", period.LaunchUnix},
            {"IsCrossDay", period.IsCrossDay()},
            {"TotalPlaySeconds", period.TotalPlaySeconds()},
            {"LastdayPlaySeconds", period.LastdayPlaySeconds()}};
}

static void from_json(const Json& json, PlayedTimeData& period) {
    ReadMember(json, "Alive", period.Alive);
    ReadMember(json, "StartUnix", period.StartUnix);
    ReadMember(json, "EndUnix", period.EndUnix);
    ReadMember(json, "LaunchUnix", period.LaunchUnix);
    for (const std::int64_t time : {period.StartUnix, period.EndUnix, period.LaunchUnix}) RequirePossibleTime(time);
}

static void to_json(Json& json, const PurchaseData& payment) {
    json = {{"PayTotalMount", payment.PayTotalMount}, {"PayUnix", payment.PayUnix}, {"ExtraData", payment.ExtraData}};
}

static void from_json(const Json& json, PurchaseData& payment) {
    ReadMember(json, "PayTotalMount", payment.PayTotalMount);
    ReadMember(json, "PayUnix", payment.PayUnix);
    ReadMember(json, "ExtraData", payment.ExtraData);
    payment.ExtraData = KeptExtraData(std::move(payment.ExtraData));
    RequirePossibleTime(payment.PayUnix);
}

// A value other than null under CurrectPlayTime tells the reader that the record was saved during
// play. The same period is also the last in PlayedTime, and the reader removes that double.
static void to_json(Json& json, const PlayTimePurchaseData& record) {
    const PlayedTimeData* current = record.CurrectPlayTime();
    json = {{"PlayedTime", record.PlayedTime},
            {"PurchaseDatas", record.PurchaseDatas},
            {"CurrectPlayTime", current ? Json(*current) : Json()}};
}

// Far more than the limits look at within the days they keep, and few enough that a full store of records, each
// holding this many of the longest periods and payments, stays within what is read back. The longest payment is one
// with the longest amount, time and extra text.
constexpr std::size_t MostPeriods = 240, MostPayments = 100;
constexpr std::size_t LongestPeriod = 97, LongestPayment = 129 + LongestExtraData, LongestRest = 300;
static_assert(MostRecords * (MostPeriods * LongestPeriod + MostPayments * LongestPayment + LongestRest) <=
              Engine::Files::LargestRecord);

// The newest are the ones that count.
template <class T>
void KeepNewest(std::vector<T>& list, std::size_t most) {
    // Entries are added at the back, so the oldest are at the front: of 243 periods with a most of
    // 240, the first three go.
    if (list.size() > most) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(most));
}

static void from_json(const Json& json, PlayTimePurchaseData& record) {
    ReadMember(json, "PlayedTime", record.PlayedTime);
    ReadMember(json, "PurchaseDatas", record.PurchaseDatas);
    KeepNewest(record.PlayedTime, MostPeriods);
    KeepNewest(record.PurchaseDatas, MostPayments);

    // A period that is still current was cut short by the end of the process. It ends where it was last extended to:
    // going on with it would count the time away as play.
    const Json current = json.value("CurrectPlayTime", Json());
    if (current.is_null()) return;
    const auto interrupted = current.get<PlayedTimeData>();
    // The saved list usually ends with the same period, recognised by its start. Without the
    // removal its seconds would be counted twice: a period of 600 seconds would add 1200 to the
    // day.
    if (!record.PlayedTime.empty() && record.PlayedTime.back().StartUnix == interrupted.StartUnix) {
        record.PlayedTime.pop_back();
    }
    record.PlayedTime.push_back(interrupted);
    record.PlayedTime.back().Alive = false;
}

// Stands below the JSON functions because the store's code needs them for this type, and they are
// static to this source.
template class RecordStore<PlayTimePurchaseData>;

std::int64_t PlayedTimeData::TotalPlaySeconds() const {
    return std::max<std::int64_t>(0, EndUnix - StartUnix);
}

bool PlayedTimeData::IsCrossDay() const {
    return TimeUtil::ToDateTime(EndUnix).DayOfYear() > TimeUtil::ToDateTime(StartUnix).DayOfYear();
}

std::int64_t PlayedTimeData::LastdayPlaySeconds() const {
    // A period from 23:50 one June evening to 00:20 has 1800 seconds in all but gives 1200 here,
    // those since midnight. GetDailyPlayTime adds this value to the day on which the period ends.
    return IsCrossDay() ? EndUnix - TimeUtil::Unix(TimeUtil::ToDateTime(EndUnix).Date()) : TotalPlaySeconds();
}

// Splits the periods, which must be in order of their start, into windows. A window opens with the
// first period that starts more than `day` days after the start of the window before, not after
// the previous period. With 15 days, starts on days 0, 10 and 16 give two groups: 0 and 10, then
// 16.
std::vector<std::vector<PlayedTimeData>> RealNameConst::Throttle(const std::vector<PlayedTimeData>& dateTimes,
                                                                 int day) {
    std::vector<std::vector<PlayedTimeData>> groups;
    for (const PlayedTimeData& period : dateTimes) {
        if (groups.empty() || period.StartUnix - groups.back().front().StartUnix > day * SecondsPerDay)
            groups.emplace_back();
        groups.back().push_back(period);
    }
    return groups;
}

std::string PlayTimePurchaseData::DataKey() {
    return Settings().IsSavePlayTimePurchaseSingle ? "DefaultPlayTimePurchaseData" : RealNameSundry::AccountId().Text;
}

void PlayTimePurchaseData::AddPlayTime(DateTime now) {
    const auto record = Data();
    const std::int64_t time = TimeUtil::Unix(now);
    if (record->isPlaying) {
        PlayedTimeData& current = record->PlayedTime.back();
        const std::int64_t step = time - current.EndUnix;
        // With ticks of 5 seconds the longest step is 10. If the period ends at 100, a call at 105
        // extends it, while one at 111 leaves it ending at 100 and begins another at 111.
        if (step < 0 || step > LongestExtensionSeconds) {
            current.Alive = false;
            record->isPlaying = false;
        }
    }
    // A new period starts empty, so the first call adds no seconds and counting begins with the
    // second.
    if (!record->isPlaying) record->BeginPeriod(time, time);
    record->PlayedTime.back().EndUnix = time;
    Save();
}

void PlayTimePurchaseData::End(bool updateTime) {
    const auto record = Data();
    // The last period is touched only if one was current; otherwise the list may be empty and
    // back() would be invalid.
    if (std::exchange(record->isPlaying, false)) {
        record->PlayedTime.back().Alive = false;
        if (updateTime) record->PlayedTime.back().EndUnix = TimeUtil::Unix(RealNameSundry::Now());
    }
    LogInfo("PlayTimePurchaseData End");
    Save();
}

void PlayTimePurchaseData::CutOffTime() {
    LogInfo("CutOffTime");
    End(false);
}

void PlayTimePurchaseData::SetPlayTime(int playSeconds, DateTime startDate) {
    const auto record = Data();
    const std::int64_t end = TimeUtil::Unix(startDate);
    // The new period ends at startDate and reaches back from it: 3600 seconds and 12:00 give 11:00
    // to 12:00. The start is checked before the old periods are cleared.
    RequirePossibleTime(end - playSeconds);
    record->PlayedTime.clear();
    record->BeginPeriod(end - playSeconds, end);
    Save();
}

int PlayTimePurchaseData::GetDailyPlayTime(DateTime date) {
    const int day = TimeUtil::Subtract2000_01_01Day(date);
    const auto record = Data();
    std::int64_t seconds = 0;
    for (const PlayedTimeData& period : record->PlayedTime) {
        if (TimeUtil::Subtract2000_01_01Day(period.EndUnix) == day) seconds += period.LastdayPlaySeconds();
    }
    return static_cast<int>(seconds);
}

int PlayTimePurchaseData::GetVisitorIntervalPlayTime(DateTime now) {
    const auto groups = RealNameConst::Throttle(Data()->PlayedTime, VisitorWindowDays());
    if (groups.empty()) return 0;
    // The division gives whole days since the window's first period. With a window of 15 days, 14
    // days and 23 hours still count as 14 and the group is summed; from 15 days on the allowance
    // is fresh and the result is 0.
    if ((TimeUtil::Unix(now) - groups.back().front().StartUnix) / SecondsPerDay >= VisitorWindowDays()) return 0;
    std::int64_t seconds = 0;
    for (const PlayedTimeData& period : groups.back()) seconds += period.TotalPlaySeconds();
    return static_cast<int>(seconds);
}

std::int64_t PlayTimePurchaseData::GetLastGameTime() {
    const auto record = Data();
    std::vector<std::int64_t> launches;
    std::map<std::int64_t, std::int64_t> secondsByLaunch;
    for (const PlayedTimeData& period : record->PlayedTime) {
        if (!secondsByLaunch.contains(period.LaunchUnix)) launches.push_back(period.LaunchUnix);
        secondsByLaunch[period.LaunchUnix] += period.TotalPlaySeconds();
    }
    // Periods with the same LaunchUnix are one run of the game, however often it was paused. A
    // nonzero ThisTimeLaunchUnix means this run has begun a period, so the last launch is taken as
    // the present one and left out: runs of 900 and then 200 seconds give 900.
    if (PlayedTimeData::ThisTimeLaunchUnix != 0 && !launches.empty()) launches.pop_back();
    return launches.empty() ? 0 : secondsByLaunch[launches.back()];
}

void PlayTimePurchaseData::AddPay(float payTotalMount, DateTime now) {
    AddPayWithExtra(payTotalMount, "", now);
}

void PlayTimePurchaseData::AddPayWithExtra(float payTotalMount, std::string extraData, DateTime now) {
    LogInfo("PlayTimePurchaseData AddPay {0},{1}", TimeUtil::Unix(now), payTotalMount);
    // Makes room for one more, so the list holds at most MostPayments after the push.
    KeepNewest(Data()->PurchaseDatas, MostPayments - 1);
    Data()->PurchaseDatas.push_back({payTotalMount, TimeUtil::Unix(now), KeptExtraData(std::move(extraData))});
    Save();
}

void PlayTimePurchaseData::AddPayWithExtra(float payTotalMount, const OrderId& order, DateTime now) {
    AddPayWithExtra(payTotalMount, order.Text(), now);
}

// Finds the order by the text stored with its payment, so the answer holds only as long as that
// payment is kept: age, the cap on the list and SetMonthPay all remove entries.
bool PlayTimePurchaseData::IsPaidFor(const OrderId& order) {
    const auto& payments = Data()->PurchaseDatas;
    return std::ranges::find(payments, order.Text(), &PurchaseData::ExtraData) != payments.end();
}

float PlayTimePurchaseData::GetMonthPay(int month) {
    const auto record = Data();
    float total = 0;
    for (const PurchaseData& payment : record->PurchaseDatas) {
        const DateTime paid = TimeUtil::ToDateTime(payment.PayUnix);
        if (paid.Year() == RealNameSundry::Now().Year() && paid.Month() == MonthOrCurrent(month)) {
            total += payment.PayTotalMount;
        }
    }
    return total;
}

// Replaces the payments of all months, and the order ids they carry, with a single one dated the
// first of the month, so that GetMonthPay then returns `pay`.
void PlayTimePurchaseData::SetMonthPay(float pay, int month) {
    const DateTime firstDay(RealNameSundry::Now().Year(), MonthOrCurrent(month), 1);
    Data()->PurchaseDatas.clear();
    AddPay(pay, firstDay);
}

// Closes the current period before anything is erased, since isPlaying relies on the last entry
// being that period. The record is changed in place and not saved here.
void PlayTimePurchaseData::FixRemoveOldData(const std::shared_ptr<PlayTimePurchaseData>& data, DateTime now) {
    if (!data) return;
    data->isPlaying = false;
    auto& periods = data->PlayedTime;
    for (PlayedTimeData& period : periods) period.Alive = false;

    // The first period stays even when it is empty: it marks the start of the visitor's window.
    const auto isEmpty = [](const PlayedTimeData& period) { return period.StartUnix == period.EndUnix; };
    if (!periods.empty()) periods.erase(std::remove_if(periods.begin() + 1, periods.end(), isEmpty), periods.end());
    RemoveMaxSaveDayData(*data, now);
    RemoveMaxSavePurchaseData(*data, now);
}

void PlayTimePurchaseData::RemoveMaxSaveDayData(PlayTimePurchaseData& data, DateTime now) {
    const std::int64_t oldest = TimeUtil::Unix(now) - 2 * VisitorWindowDays() * SecondsPerDay;
    // The current period is about to be erased with the old ones, so the flag must go too, or
    // back() would be taken for a period that is not current.
    if (data.isPlaying && data.PlayedTime.back().StartUnix < oldest) data.isPlaying = false;
    std::erase_if(data.PlayedTime, [=](const PlayedTimeData& period) { return period.StartUnix < oldest; });
}

void PlayTimePurchaseData::RemoveMaxSavePurchaseData(PlayTimePurchaseData& data, DateTime now) {
    const std::int64_t oldest = TimeUtil::Unix(now) - PurchaseRetentionDays * SecondsPerDay;
    std::erase_if(data.PurchaseDatas, [=](const PurchaseData& payment) { return payment.PayUnix < oldest; });
}

void PlayTimePurchaseData::BeginPeriod(std::int64_t startUnix, std::int64_t endUnix) {
    // The first period of a run sets the launch time, and later ones carry the same value, which
    // is how GetLastGameTime groups them. It uses the end, so a start set back by SetPlayTime does
    // not move the launch.
    if (PlayedTimeData::ThisTimeLaunchUnix == 0) PlayedTimeData::ThisTimeLaunchUnix = endUnix;
    KeepNewest(PlayedTime, MostPeriods - 1);
    PlayedTime.push_back({true, startUnix, endUnix, PlayedTimeData::ThisTimeLaunchUnix});
    isPlaying = true;
}

namespace {

const Engine::ProcessState::Restores restores(PlayedTimeData::ThisTimeLaunchUnix);

}  // namespace

}  // namespace Quorvane::RealName
