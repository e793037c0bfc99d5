// The agent through which one server is reached: plain GET and POST of bytes, and numbered requests as packets posted
// to "client_rpc". An error status gives no value; a time-out or a failed transfer fails the task.
#pragma once

#include <map>

#include "common/net/http_transport.h"
#include "common/net/ip_util.h"
#include "common/net/net_pack.h"
#include "common/net/rpc_enum.h"

namespace Quorvane::Net::Http {

using Packet = std::shared_ptr<NetData::INetPack>;

// Appends the body's fields to a request.
using BodyWriter = std::function<void(NetData::INetPack&)>;

struct AsyncHttpAgentConfig {
    static constexpr int DefaultTimeOutMilliseconds = 10000;
    static constexpr std::uint8_t DefaultRedirections = 20;
    static inline int TimeOutMilliseconds = DefaultTimeOutMilliseconds;
    static inline std::uint8_t _308RedirctiveCount = DefaultRedirections;
    static inline std::optional<Utils::Address> ProxySetting;
};

class IAsyncHttpAgent {
public:
    virtual ~IAsyncHttpAgent() = default;

    virtual std::string IP() const = 0;
    virtual std::uint16_t Port() const = 0;

    // `extra` is the key under which redirects are counted; callers pass "".
    virtual Engine::Task<std::optional<Bytes>> PostAsync(std::string url, Bytes data, std::string extra) = 0;
    virtual Engine::Task<std::optional<Bytes>> GetAsync(std::string url, std::string extra) = 0;
};

class IAsyncRpcHttpAgent : public virtual IAsyncHttpAgent {
public:
    virtual Engine::Task<Packet> RpcPostAsync(std::string url, Bytes data) = 0;
    virtual Engine::Task<Packet> RpcGetAsync(std::string url) = 0;
    virtual Engine::Task<Packet> CallRpc(RpcEnum rpcId, const BodyWriter& func) = 0;
};

// Own it by a shared_ptr: a request keeps its agent alive.
class AsyncHttpClient : public virtual IAsyncHttpAgent, public std::enable_shared_from_this<AsyncHttpClient> {
public:
    explicit AsyncHttpClient(std::string ip = "", std::uint16_t port = 8362) : _IP(std::move(ip)), _Port(port) {}

    // A redirect repeats the body, which may hold a name and an identity number. So it may lead only to the same host
    // and port, or from HTTP to HTTPS on the same host, and never from HTTPS to HTTP.
    static bool MayRedirect(std::string_view from, std::string_view to);

    std::string IP() const override { return _IP; }
    std::uint16_t Port() const override { return _Port; }
    Engine::Task<std::optional<Bytes>> PostAsync(std::string url, Bytes data, std::string extra) override;
    Engine::Task<std::optional<Bytes>> GetAsync(std::string url, std::string extra) override;

private:
    Engine::Task<std::optional<Bytes>> Request(std::string url, std::optional<Bytes> body, std::string redirectKey);

    std::string _IP;
    std::uint16_t _Port;
    std::map<std::string, std::uint8_t> record308Dic;
};

class AsyncRpcHttpAgent final : public AsyncHttpClient, public IAsyncRpcHttpAgent {
public:
    // The markers that may lead a response body: a gzip stream of the packet follows, or the session is over.
    static constexpr std::uint32_t Compress_Flag = 0x80000000;
    static constexpr std::uint32_t ReLogin_Flag = 0xFFFFFFFF;

    // A compressed packet that would inflate beyond this is refused before it does: no reply is near it.
    static constexpr std::size_t MaxPacketBytes = std::size_t{1} << 20;

    using AsyncHttpClient::AsyncHttpClient;

    // The packet in a response body; null when it holds none. A compressed one that is damaged or too large throws.
    static Packet Decode(const std::optional<Bytes>& body);

    Engine::Task<Packet> RpcPostAsync(std::string url, Bytes data) override;
    Engine::Task<Packet> RpcGetAsync(std::string url) override;
    Engine::Task<Packet> CallRpc(RpcEnum rpcId, const BodyWriter& func) override;
};

// Makes agents of the injected type, from a std::string host and a uint16 port or from nothing.
class HttpRpcClientFactory final : public Common::Singleton<HttpRpcClientFactory>,
                                   public TypeFactory<IAsyncRpcHttpAgent> {
public:
    HttpRpcClientFactory();
};

}  // namespace Quorvane::Net::Http
