// Reading what a player types into the form: a name, a date of birth, or an identity number of the national standard
// GB 11643-1999. Nothing here ever logs the input.
#pragma once

#include <string>

#include "common/time/date_time.h"

namespace Quorvane::RealName::RealNameSundry {

// While this is off every number passes the form check, and the server decides.
inline bool NeedConfirmIdCardLocal = false;

bool CheckIdCardForm(const std::string& id, std::string& failReason);
bool CheckIDCard18(const std::string& id, std::string& failReason);
bool CheckIDCard15(const std::string& id, std::string& failReason);

// None when the number fails the form check or holds no date.
std::optional<std::int64_t> GetIDCardBirthUnix(const std::string& id);

// A name on an identity card has no blank and no Latin letter, digit or underscore.
bool IsCardName(const std::string& name);

// "year/month/day": whether the text has three pieces, and the date if they make one.
bool HasDateShape(const std::string& text);
std::optional<DateTime> ReadBirthDate(const std::string& text);

}  // namespace Quorvane::RealName::RealNameSundry
