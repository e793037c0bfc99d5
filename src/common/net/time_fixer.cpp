#include "common/net/time_fixer.h"

#include "common/events/async_util.h"
#include "engine/device/time.h"

namespace Quorvane::Utils {
namespace {

constexpr int FetchAttempts = 2;

void LogFailure(std::exception_ptr failure) {
    LogInfo("Reflesh NetTime fail: {0}", Describe(failure));
}

// Counts from the start, so that late frames do not add up to a drift.
Engine::Task<> RunTimer(unsigned intervalSeconds, Action tick) {
    for (double due = Engine::Time::RealNow() + intervalSeconds;; due += intervalSeconds) {
        co_await Engine::Delay(static_cast<float>(due - Engine::Time::RealNow()));
        tick();
    }
}

}  // namespace

Engine::Task<Base::NetTime> TimeFixer::GetNetTime() {
    const auto fetch = AsyncUtil::RunAndReturnMainThread(
        Base::BaseApi::Instance().GetNetTimeByLoginSvr(LogFailure, FetchAttempts), LogFailure);
    const Base::NetTime result = co_await fetch;
    LogInfo("Reflesh NetTime result {0}  {1} ", result.ok, result.time.ToString());
    if (!result.ok) co_return Base::NetTime{false, DateTime::Now()};
    Net2LocalTime = {result.time, DateTime::Now()};
    co_return result;
}

Engine::Task<> TimeFixer::Refresh() {
    co_await GetNetTime();
    RunTimer(RunLocalIntervalSecond, [this] { PassSeconds += RunLocalIntervalSecond; });
    RunTimer(FixLocalTimeIntervalSecond, [this] { GetNetTime(); });
}

}  // namespace Quorvane::Utils
