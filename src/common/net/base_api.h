// The server directory: the agent for each kind of server, the lookups that find their addresses, and the requests
// that belong to no feature. A lookup that fails gives no address and tells `exp`; it does not fail its task.
#pragma once

#include <array>

#include "common/net/retry.h"
#include "common/time/date_time.h"

namespace Quorvane::Base {

// The names are those on the wire.
enum class ServerType { sdk, file, login, gateway };

std::string NameOf(ServerType serverType);

// When it is not `ok`, the time is the device's, or the zero date if no reply came.
struct NetTime {
    bool ok = false;
    DateTime time;
};

class BaseApi final : public Common::Singleton<BaseApi> {
public:
    using Address = Utils::Address;
    using Agent = std::shared_ptr<Net::Http::IAsyncRpcHttpAgent>;
    using BodyWriter = Net::Http::BodyWriter;
    using Packet = Net::Http::Packet;
    using RpcEnum = Net::RpcEnum;
    template <class T>
    using Task = Engine::Task<T>;

    enum class BaseResult { Error, Success, Fail };

    // The address server. Left empty, the host is the build's setting.
    static constexpr std::uint16_t DefaultDnsPort = 7233;
    static inline std::string DNS_IP;
    static inline std::uint16_t DNS_PORT = DefaultDnsPort;

    // Told before an agent is replaced.
    static inline StaticEvent<ServerType, Address> SetSvrCallBack;

    Agent SdkSvr() const { return AgentOf(ServerType::sdk); }
    Agent FileSvr() const { return AgentOf(ServerType::file); }
    Agent LoginSvr() const { return AgentOf(ServerType::login); }
    Agent GatewaySvr() const { return AgentOf(ServerType::gateway); }
    std::string LoginIP() const { return LoginSvr() ? LoginSvr()->IP() : ""; }
    std::uint16_t LoginPort() const { return LoginSvr() ? LoginSvr()->Port() : 0; }

    // "host:port", or "" for no agent.
    static std::string GetSvrIP_Port(const Agent& agent);

    // Looks the server up unless its agent exists; true when it exists afterwards.
    Task<bool> Init(ServerType serverType, bool useDns);
    Agent SetSvrData(ServerType serverType, const Address& address);

    // The login server is asked about the others, the address server about any.
    Task<std::optional<Address>> GetSvrIpFromLogin(ServerType serverType, ExceptionCallback exp);
    Task<std::optional<Address>> GetDnsSvrIP(ServerType serverType, ExceptionCallback exp);

    // One send each; they throw while that agent is not set.
    Task<Packet> SdkSvrRpc(RpcEnum rpcId, const BodyWriter& func);
    Task<Packet> FileSvrRpc(RpcEnum rpcId, const BodyWriter& func);
    Task<Packet> LoginSvrRpc(RpcEnum rpcId, const BodyWriter& func);
    Task<Packet> GatewaySvrRpc(RpcEnum rpcId, const BodyWriter& func);
    Task<std::optional<Bytes>> LoginSvrPost(const std::string& urlkey, const Bytes& data);
    Task<std::optional<Bytes>> LoginSvrGet(const std::string& urlkey);

    // Through the gateway, which relays `CallRpc` for the account that was set.
    void SetAccountID(std::uint32_t accountId) { _accountId = accountId; }
    Task<Packet> CallGateWayCheckIdentity(std::uint32_t accountId, std::uint32_t token);
    Task<Packet> CallRpc(RpcEnum rid, const BodyWriter& func);

    Task<Address> FetchServerAddress(const std::string& serverType, ExceptionCallback exp, int trySendCount);

    // Relayed to the centre server by the login server.
    template <class T = void>
    Task<T> CallCenterRpc(RpcEnum rid, BodyWriter func, PacketReader<T> callback, ExceptionCallback exp,
                          int trySendCount) {
        return ReCallRpc<T>([=, this] { return RelayToCenter(rid, func); }, callback, exp, trySendCount);
    }

    // Sends nothing, and gives no task, unless the kind is `login` and that agent is set.
    std::optional<Task<void>> SendLog(ServerType serverType, std::string mac, std::string gameVersion,
                                      std::string channelName, std::string data, ExceptionCallback exp,
                                      int trySendCount);

    Task<NetTime> GetNetTimeByLoginSvr(ExceptionCallback exp, int trySendCount);
    Task<NetTime> GetNetTimeByGatewaySvr(ExceptionCallback exp, int trySendCount);

private:
    Agent AgentOf(ServerType serverType) const;
    Net::Http::IAsyncRpcHttpAgent& RequireAgent(ServerType serverType) const;
    Task<Packet> Send(std::string_view operation, ServerType serverType, RpcEnum rpcId, const BodyWriter& func);
    Task<Packet> RelayToCenter(RpcEnum rid, const BodyWriter& func);

    std::array<Agent, 4> agents;  // by ServerType
    std::uint32_t _accountId = 0;
};

}  // namespace Quorvane::Base
