// What an analytics property can hold.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tessimar {

// A date and time is passed as text, "yyyy-MM-dd HH:mm:ss" in local time.
using AnalyticsValue = std::variant<std::string, bool, int, std::int64_t, double>;
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Tessimar
