// The rules that the whole identity library shares: its clock, the current account, ages and holidays.
#pragma once

#include <string>

#include "common/time/date_time.h"

namespace Quorvane::RealName {

enum class AccountFrom { UnKnown, ChannelUid, DeviceId, QuorvaneUid };

struct Account {
    AccountFrom From = AccountFrom::UnKnown;
    std::string Text;

    std::string ToString() const;
    bool operator==(const Account&) const = default;
};

namespace RealNameSundry {

// The library's clock, on China's wall time (`TimeUtil`). Setting it makes it stand still, and setting the greatest
// date-time lets it run again.
DateTime Now();
void SetNow(DateTime fixedTime);

// The channel's account, else the logged-in one, else the device. A change raises the wrapper's `OnSwitchAccount`.
Account AccountId();

// Whole years, at least 0.
int GetAge(DateTime birth);
bool IsVacation();

// How often an identity was verified on this device alone.
int LocalCheckChangedCount();
void SetLocalCheckChangedCount(int count);
std::uint32_t LocalChangesLeft();

// Counts one more, and marks the account's record as verified locally. It does not save the record.
void AddLocalChangeCount();

}  // namespace RealNameSundry
}  // namespace Quorvane::RealName
