// Every rule of the identity feature that may differ between distribution channels. "Addition", in these names and
// throughout the feature, is the limit that guards against addiction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/event.h"
#include "common/time/date_time.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::RealName {

// Who takes the player's identity: our own form and server, or the channel's account service.
enum class RealNameInfoFrom { Quorvane, Channel };

enum class RealNameVerifyType { NotCheck, ClientCheck, ServerCheck };

// Bit flags.
enum class IdentifyType { None = 0, IdCard = 1, Passport = 2, EEP_HongKong_Macao = 4, BirthDay = 8, Outseas = 16 };

std::string NameOf(RealNameVerifyType type);
std::string NameOf(IdentifyType type);

}  // namespace Quorvane::RealName

namespace Quorvane::RealName::Config {

// In the rows, lowest ages and first hours are inclusive, and bounds exclusive.
struct PurchaseRow {
    std::uint16_t LowestAge, AgeBound;
    std::uint16_t SingleLimit;  // yuan
    int MonthlyLimit;
    bool IsLimited;
};

struct PlayRow {
    std::uint16_t LowestAge, AgeBound;
    DayOfWeek Day;
    std::uint16_t FirstHour, HourBound;
    bool DayApplies;  // without it the row holds on holidays only
};

struct Holiday {
    DateTime FirstDay;
    std::uint16_t Days;
};

struct Reminder {
    int Minutes;
    bool IsEnabled;
};

struct Interval {
    bool IsOn;
    int Minutes;
};

struct VisitorAllowance {
    std::uint16_t Hours, WindowDays, Times;
    bool IsOn;
};

struct Curfew {
    std::uint16_t FromHour, ToHour;
    bool IsOn;
};

struct HourLimit {
    float Hours;
    bool IsOn;
};

struct ChangeAllowance {
    std::string Key;  // of the entry that counts the changes
    int Limit;
};

struct RealNameConfig {
    // The record in force. With none, this logs an error and installs the default.
    static RealNameConfig& Config();

    // A second installation needs `force`.
    static void SetConfig(std::shared_ptr<RealNameConfig> config, bool force);

    // A new record in which the feature is off; the event's handlers may change it.
    static std::shared_ptr<RealNameConfig> GetDefaultConfig();
    static inline StaticEvent<RealNameConfig&> OnGetDefaultConfig;

    bool IsFromChannel() const { return RealNameInfoFrom == RealNameInfoFrom::Channel; }
    bool IsFromOwnForm() const { return RealNameInfoFrom == RealNameInfoFrom::Quorvane; }
    bool LimitsPlayTime() const { return IsOpenRealNameTotalFunction && IsOpenPlayTimeAddition; }

    // The master switch: without it all play and all payments are allowed.
    bool IsOpenRealNameTotalFunction = false;
    bool OpenDebugWindow = false;

    // Verification.
    std::uint16_t AgeOfAdult = 18;
    RealName::RealNameInfoFrom RealNameInfoFrom = RealNameInfoFrom::Quorvane;
    RealName::RealNameVerifyType RealNameVerifyType = RealNameVerifyType::NotCheck;
    IdentifyType SupportIdentifyType = IdentifyType::None;  // what the form offers
    ChangeAllowance LocalCheckThreshold{"", 0};
    bool CanVisitor = false;
    bool UseMaxCacheAge = false;                // the highest age seen on the device holds
    bool IsSolveDeviceWithAccountCopy = false;  // an older identity of the device goes to the account too

    // Play time.
    bool IsOpenPlayTimeAddition = false;
    std::vector<PlayRow> ChildrenPlayDayLimit;
    std::vector<Holiday> VocationDays;
    std::vector<DateTime> WorkingDays;  // weekend days that make up for a holiday
    bool IsWeekendDayAsVocation = false;
    VisitorAllowance VisitorPlayDayLimitData{1, 15, 1, true};  // only the window is read
    std::vector<Reminder> RemindMinutes;
    bool IsShowCountDown = false;

    // A refused player leaves: to this scene, or out of the game when it is empty.
    bool IsAdditionForceQuit = false;
    std::string AdditionGotoSceneName;

    // Payments.
    bool CanChildrenPay = true;
    std::vector<PurchaseRow> ChildrenPurchaseLimit;

    // The server.
    std::string DefaultRealNameSvr;  // "host:port", in place of looking it up
    Interval HeartBeatData{true, 5};
    Interval ChildrenAdditionUploadData{false, 5};
    int PendingRequestInterval = 5;  // minutes

    // The channel's account service.
    bool NeedRequestRealNameOnInit = false;
    bool CanChannelPullRealNameWindow = false;
    bool CanChannelChangeRealName = false;
    bool UseChannelTime = false;

    // One record for the device in place of one for each account.
    bool IsSavePlayerBirthSingle = false;
    bool IsSavePlayTimePurchaseSingle = false;

    // Carried in the file, and read by nothing here.
    bool IsVisitorCanPay = false;
    bool CanPendingPay = false;
    Curfew ChildrenCurfewLimitData{22, 8, true};
    HourLimit ChildrenVacationPlayHourLimit{3, true};
    HourLimit ChildrenWorkdayPlayHourLimit{1.5f, true};
    int ServerCheckMaxChangeCount = 0;
    int ChannelChildDefaultAge = 16;
    std::string PolicyUrl = DefaultPolicyUrl();

private:
    static std::string DefaultPolicyUrl();

    static inline std::shared_ptr<RealNameConfig> _config;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::RealName::Config
