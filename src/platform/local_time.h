// The time of day as the platform services write it.
#pragma once

#include <string>

#include "common/time/date_time.h"
#include "engine/base/log.h"

namespace Tessimar {

// "yyyy-MM-dd HH:mm:ss", in local time.
inline std::string LocalTimeText() {
    const auto now = Quorvane::DateTime::Now();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

}  // namespace Tessimar
