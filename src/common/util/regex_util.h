// Checks of what a player types into an account form.
#pragma once

#include <string>

namespace Quorvane::Utils::RegexUtil {

bool IsPhoneNumber(const std::string& phoneNumber);
bool IsEmail(const std::string& email);
bool IsSixNumber(const std::string& number);

// Lowers the domain only: the part before the "@" may be case-sensitive.
std::string EmailToLowerCase(const std::string& email);

// A password has 6 to 32 characters, no blank, and at least two of digits, letters and symbols.
bool ValidatePassword(const std::string& password, std::string& errorMessage);

}  // namespace Quorvane::Utils::RegexUtil
