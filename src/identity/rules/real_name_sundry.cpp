/*
 * Holds the clock and the last seen account in one process-wide state, and derives ages, vacations
 * and the count of local verifications from the clock, the settings and local storage. Age and
 * vacation both read `Now`, so a fixed clock moves them together. Asking for the account is also
 * what detects a switch, since each call compares the answer with the one before.
 */
#include "identity/rules/real_name_sundry.h"

#include "common/config/common_wrapper.h"
#include "common/net/time_fixer.h"
#include "engine/process_state.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"
#include "identity/records/player_birth_name_data.h"

namespace Quorvane::RealName {
namespace {

struct State {
    std::optional<DateTime> FixedNow;
    Account LastAccountId;
};

State state;
// After a reset the clock runs again and the last account is unknown, so the next `AccountId` call
// raises no switch.
const Engine::ProcessState::Resets resets([] { state = {}; });

Account CurrentAccount() {
    const RealNameWrapper& host = RealNameWrapper::Wrapper();
    if (Settings().IsFromChannel()) return {AccountFrom::ChannelUid, host.ChannelName_ChannelUid()};
    if (host.QuorvaneAccountHasLogin()) return {AccountFrom::QuorvaneUid, host.Uid()};
    return {AccountFrom::DeviceId, Common::CommonWrapper::Wrapper().ChannelName_DeviceId()};
}

// Both ends count.
bool IsWithinDays(DateTime time, DateTime first, int days) {
    // Three days from 1 May at midnight last up to and including 4 May 00:00:00.
    return time >= first && time - first <= std::chrono::days{days};
}

}  // namespace

std::string Account::ToString() const {
    // Indexed by the value of `AccountFrom`, so the order must follow the enum.
    constexpr const char* Origins[] = {"UnKnown", "ChannelUid", "DeviceId", "QuorvaneUid"};
    return fmt::format("({}, {})", Origins[static_cast<int>(From)], Text);
}

DateTime RealNameSundry::Now() {
    return state.FixedNow ? *state.FixedNow : TimeUtil::FromDeviceTime(Utils::TimeFixer::Instance().Time());
}

void RealNameSundry::SetNow(DateTime fixedTime) {
    state.FixedNow = fixedTime == DateTime::MaxValue() ? std::nullopt : std::optional(fixedTime);
}

Account RealNameSundry::AccountId() {
    // Remembered before the listeners are told, since they may well ask again.
    const Account current = CurrentAccount();
    const Account previous = std::exchange(state.LastAccountId, current);
    // The first account ever seen is not a switch. The origin is compared as well, so logging in
    // on a device that was known by its id does count as one.
    if (previous != Account{} && previous != current) {
        Guard("OnSwitchAccount", [&] { RealNameWrapper::OnSwitchAccount.Raise(previous, current); });
    }
    return current;
}

int RealNameSundry::GetAge(DateTime birth) {
    const DateTime now = Now();
    // The flag subtracts as 1: born on 2 September 2010, a player is 13 on 1 September 2024 and 14
    // a day later. Someone born on 29 February grows older on 1 March in common years.
    const bool isBeforeBirthday = std::pair(now.Month(), now.Day()) < std::pair(birth.Month(), birth.Day());
    return std::max(0, now.Year() - birth.Year() - isBeforeBirthday);
}

bool RealNameSundry::IsVacation() {
    const DateTime now = Now();
    const auto isHoliday = [=](const Config::Holiday& holiday) {
        return IsWithinDays(now, holiday.FirstDay, holiday.Days);
    };
    // The order sets the precedence: a listed holiday beats a listed working day, which in turn
    // beats the weekend rule.
    if (std::ranges::any_of(Settings().VocationDays, isHoliday)) return true;
    if (std::ranges::any_of(Settings().WorkingDays, [=](DateTime day) { return IsWithinDays(now, day, 1); }))
        return false;
    return Settings().IsWeekendDayAsVocation &&
           (now.Weekday() == DayOfWeek::Saturday || now.Weekday() == DayOfWeek::Sunday);
}

int RealNameSundry::LocalCheckChangedCount() {
    return Storage().GetInt(Settings().LocalCheckThreshold.Key, 0);
}

void RealNameSundry::SetLocalCheckChangedCount(int count) {
    Storage().SetInt(Settings().LocalCheckThreshold.Key, count);
}

std::uint32_t RealNameSundry::LocalChangesLeft() {
    // Once the count passes the limit the difference turns negative; it is cut to 0 before the
    // cast, which would otherwise make it a huge unsigned number.
    const std::int64_t left = std::int64_t{Settings().LocalCheckThreshold.Limit} - LocalCheckChangedCount();
    return static_cast<std::uint32_t>(std::max<std::int64_t>(0, left));
}

void RealNameSundry::AddLocalChangeCount() {
    // The count goes up first because `LocalChangesLeft` reads it back: with a limit of 3 and a
    // count of 0, the record gets 2.
    SetLocalCheckChangedCount(LocalCheckChangedCount() + 1);
    const auto record = PlayerBirthNameData::Data();
    record->RemainModifyTimes = LocalChangesLeft();
    record->DataFrom = DataFrom::Local;
}

}  // namespace Quorvane::RealName
