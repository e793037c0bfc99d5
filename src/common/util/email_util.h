// Where a player goes to read the confirmation mail that was sent to an address.
#pragma once

#include <string>

namespace Quorvane::Utils::EmailUtil {

// The start page of the provider's webmail, or a web search for a provider that we do not know.
std::string GetEmailMainUrl(const std::string& confirmEmail);

}  // namespace Quorvane::Utils::EmailUtil
