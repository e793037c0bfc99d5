// The periods of play and the real-money payments from which the limits for minors are worked out. Times are Unix
// seconds; where a date-time is left out the library's clock is meant, and a month of 0 is the current one.
#pragma once

#include <vector>

#include "common/util/order_id.h"
#include "identity/records/record_store.h"
#include "identity/rules/real_name_sundry.h"

namespace Quorvane::RealName {

struct PlayedTimeData {
    // Marks the periods of this run of the program: the time of its first one, 0 until then.
    static inline std::int64_t ThisTimeLaunchUnix = 0;

    bool Alive = true;
    std::int64_t StartUnix = 0;
    std::int64_t EndUnix = 0;
    std::int64_t LaunchUnix = 0;

    std::int64_t TotalPlaySeconds() const;

    // By the day of the year, so a period that runs into a new year does not count as crossing.
    bool IsCrossDay() const;
    std::int64_t LastdayPlaySeconds() const;
};

struct PurchaseData {
    float PayTotalMount = 0;  // yuan
    std::int64_t PayUnix = 0;
    std::string ExtraData;
};

namespace RealNameConst {

// Groups of periods; one that starts more than `day` days after its group's first begins the next group.
std::vector<std::vector<PlayedTimeData>> Throttle(const std::vector<PlayedTimeData>& dateTimes, int day);

}  // namespace RealNameConst

class PlayTimePurchaseData : public RecordStore<PlayTimePurchaseData> {
public:
    std::vector<PlayedTimeData> PlayedTime;
    std::vector<PurchaseData> PurchaseDatas;

    // The period that is being extended, which is the last one; null between periods.
    const PlayedTimeData* CurrectPlayTime() const { return isPlaying ? &PlayedTime.back() : nullptr; }

    static std::string DataKey();

    // Extends the current period, or begins one. A clock that jumps, either way, ends the current period where it
    // was last extended to, and begins the next.
    static void AddPlayTime(DateTime now = RealNameSundry::Now());

    // Ends the current period: now, or where it was last extended to.
    static void End(bool updateTime);
    static void CutOffTime();

    // Replaces all periods by a current one of that length, which ends at `startDate`.
    static void SetPlayTime(int playSeconds, DateTime startDate = RealNameSundry::Now());

    static int GetDailyPlayTime(DateTime date = RealNameSundry::Now());
    static int GetVisitorIntervalPlayTime(DateTime now = RealNameSundry::Now());

    // The seconds played in the previous run of the program.
    static std::int64_t GetLastGameTime();

    static void AddPay(float payTotalMount, DateTime now = RealNameSundry::Now());
    static void AddPayWithExtra(float payTotalMount, std::string extraData, DateTime now = RealNameSundry::Now());

    // The payment of a store's order, kept under its id; and whether one is.
    static void AddPayWithExtra(float payTotalMount, const OrderId& order, DateTime now = RealNameSundry::Now());
    static bool IsPaidFor(const OrderId& order);
    static float GetMonthPay(int month = 0);

    // Replaces all payments by one on the first of the month.
    static void SetMonthPay(float pay, int month = 0);

    // Forget what no limit looks at any more. They do not save.
    static void FixRemoveOldData(const std::shared_ptr<PlayTimePurchaseData>& data,
                                 DateTime now = RealNameSundry::Now());
    static void RemoveMaxSaveDayData(PlayTimePurchaseData& data, DateTime now = RealNameSundry::Now());
    static void RemoveMaxSavePurchaseData(PlayTimePurchaseData& data, DateTime now = RealNameSundry::Now());

private:
    friend RecordStore;

    static constexpr auto FileName = "PlayTimePurchaseDatas";
    static std::string Folder() { return RealNameDataSavePath::PlayTimePurchaseDataPath(); }
    static std::string SeedKey() { return DataKey(); }

    void BeginPeriod(std::int64_t startUnix, std::int64_t endUnix);

    bool isPlaying = false;
};

}  // namespace Quorvane::RealName
