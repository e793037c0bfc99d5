// The identity library's six requests to the account server. A refusal comes back as the code; when no attempt gets
// a reply, `exp` is told and the value is all zeros.
#pragma once

#include <limits>

#include "common/log/log_helper.h"
#include "common/net/err.h"
#include "engine/task/task.h"

namespace Quorvane::RealName {

struct IdentityReply {
    static constexpr std::int64_t NoBirth = std::numeric_limits<std::int64_t>::min();

    Net::Err code = Net::Err::ConnectError;
    std::int64_t birthUnix = 0;
    std::uint8_t remainModifyTimes = 0;
    std::uint32_t hash = 0;
    std::string name;  // always masked: the server's text is dropped
    bool isPending = false;
};

struct PlayReport {
    int day = 0;  // from 2000-01-01
    int seconds = 0;
    float spending = 0;  // yuan, in that day's month

    bool operator==(const PlayReport&) const = default;
};

class RealNameApi final : public Common::Singleton<RealNameApi> {
public:
    static constexpr int Attempts = 2;

    Engine::Task<IdentityReply> SetRealNameInfo(const std::string& name, const std::string& identyNumber,
                                                const std::string& accountIdOrDeviceId, bool isForce = false,
                                                ExceptionCallback exp = {}, int trySendCount = Attempts);
    Engine::Task<IdentityReply> GetRealNameInfo(const std::string& accountIdOrDeviceId, ExceptionCallback exp = {},
                                                int trySendCount = Attempts);
    Engine::Task<IdentityReply> SetRealNameInfoByAccountIdOrDeviceId(const std::string& fromAccountIdOrDeviceId,
                                                                     const std::string& toAccountIdOrDeviceId,
                                                                     ExceptionCallback exp = {},
                                                                     int trySendCount = Attempts);

    // A refusal gives day and seconds -1.
    Engine::Task<PlayReport> GetPlayedTime(const std::string& accountIdOrDeviceId, ExceptionCallback exp = {},
                                           int trySendCount = Attempts);
    Engine::Task<> SetPlayedTime(const std::string& accountIdOrDeviceId, PlayReport report, ExceptionCallback exp = {},
                                 int trySendCount = Attempts);
    Engine::Task<> HeartBeat(const std::string& accountIdOrDeviceId, ExceptionCallback exp = {},
                             int trySendCount = Attempts);
};

}  // namespace Quorvane::RealName
