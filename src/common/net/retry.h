// Calls that are sent again while no reply comes, and the code at the front of a reply. A reply ends the call whatever
// its code. `trySendCount` is the number of sends in all; after the last, `exp` is told once and the result is the
// all-zero value.
#pragma once

#include <typeinfo>

#include "common/net/err.h"
#include "common/net/http_agent.h"

namespace Quorvane::Base {

inline constexpr int ReCallDelay = 500;  // milliseconds between two sends

// Packet types by which a server answers without a body.
inline constexpr std::uint8_t BANPACKETTYPE = 254;
inline constexpr std::uint8_t OFFLINEPACKETTYPE = 255;

// Broadcast with the code when a reply carries one that `Err` does not declare.
enum class BaseEventEnum { UnKnownErr = 0x100000 };

template <class Reply>
using Sender = std::function<Engine::Task<Reply>()>;

// Reads the code, so that the caller goes on with the field behind it.
Net::Err GetErrCode(Net::NetData::INetPack& recvBuf);

namespace Detail {

struct RetryPlan {
    std::string name;
    bool logsFailures;
    ExceptionCallback exp;
    int trySendCount;
};

// `Reply` tests false when it is no reply.
template <class Result, class Reply, class Reader>
Engine::Task<Result> Retry(Sender<Reply> send, Reader read, RetryPlan plan) {
    for (int left = plan.trySendCount;; --left) {
        LogInfo("{} {}", plan.name, left);
        Reply reply{};
        std::exception_ptr failure;
        try {
            reply = co_await send();
        } catch (const std::exception&) {
            failure = std::current_exception();
            if (plan.logsFailures) LogError("{} fail {}", plan.name, Describe(failure));
        }
        if (reply) co_return read ? read(*reply) : Result();
        if (left <= 1) {
            if (plan.exp) plan.exp(failure);
            co_return Result();
        }
        co_await Engine::Delay(ReCallDelay / 1000.0f);
    }
}

}  // namespace Detail

template <class T>
using PacketReader = std::function<T(Net::NetData::INetPack&)>;

// Without a result type the reader is optional, and failed sends are not logged.
template <class T = void>
Engine::Task<T> ReCallRpc(Sender<Net::Http::Packet> netPackTask, PacketReader<T> dealReceiveNetPack,
                          ExceptionCallback exp, int trySendCount) {
    constexpr bool HasResult = !std::is_void_v<T>;
    const std::string name = HasResult ? fmt::format("ReCallRpc<{0}>", typeid(T).name()) : "ReCallRpc";
    return Detail::Retry<T>(std::move(netPackTask), std::move(dealReceiveNetPack),
                            {name, HasResult, std::move(exp), trySendCount});
}

// The same for any request that yields a T or nothing.
template <class T, class M = void>
Engine::Task<M> ReCall(Sender<std::optional<T>> dataTask, std::function<M(const T&)> dealReceiveData,
                       ExceptionCallback exp, int trySendCount) {
    const std::string name = std::is_void_v<M> ? fmt::format("ReCall<{0}>", typeid(T).name())
                                               : fmt::format("ReCall<{0},{1}>", typeid(T).name(), typeid(M).name());
    return Detail::Retry<M>(std::move(dataTask), std::move(dealReceiveData),
                            {name, false, std::move(exp), trySendCount});
}

}  // namespace Quorvane::Base
