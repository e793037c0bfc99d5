#include "common/net/base_api.h"

#include "common/config/build_settings.h"
#include "common/config/common_config.h"
#include "common/net/ip_manager.h"
#include "common/net/url.h"
#include "common/text.h"
#include "common/time/time_util.h"
#include "common/utf8.h"
#include "engine/process_state.h"

namespace Quorvane::Base {

using Engine::Task;
using Net::Http::HttpRpcClientFactory;
using Net::Http::Packet;
using Net::NetData::INetPack;
using Utils::Address;
using Utils::Url;

namespace {

constexpr const char* ServerNames[] = {"sdk", "file", "login", "gateway"};

bool IsHandled(ServerType serverType) {
    return static_cast<std::size_t>(serverType) < std::size(ServerNames);
}

std::size_t IndexOf(ServerType serverType) {
    if (!IsHandled(serverType)) throw std::invalid_argument(fmt::format("UnHandle serverType {0}", NameOf(serverType)));
    return static_cast<std::size_t>(serverType);
}

std::string AddressRequest(ServerType serverType) {
    const std::string host =
        BaseApi::DNS_IP.empty() ? Common::BuildSettings::Current().Text("DNS_IP") : BaseApi::DNS_IP;
    Url url = Url::CreateUrl().SetHostname(host).SetPort(BaseApi::DNS_PORT).SetPath("addr");
    url.SetParam("game", Common::CommonConfig::Config().GameName);
    if (serverType != ServerType::login) url.SetParam("svr", NameOf(serverType));
    return url.ToString();
}

NetTime TimeFromSeconds(std::int64_t unixSeconds) {
    if (unixSeconds <= 0) return {false, DateTime::Now()};
    return {true, Utils::TimeUtil::ToDateTime(unixSeconds)};
}

NetTime ReadTimeText(const Bytes& body) {
    const auto seconds = ParseNumber<std::int64_t>(ToText(body));
    if (!seconds) throw std::invalid_argument("the server's time is not a number");
    LogInfo("GetNetTimeByLoginSvr result:{}", *seconds);
    return TimeFromSeconds(*seconds);
}

NetTime ReadTimePacket(INetPack& reply) {
    const std::int64_t seconds = reply.ReadInt64();
    LogInfo("GetNetTimeByGatewaySvr result:{}", seconds);
    return TimeFromSeconds(seconds);
}

}  // namespace

std::string NameOf(ServerType serverType) {
    const int number = static_cast<int>(serverType);
    return IsHandled(serverType) ? ServerNames[number] : std::to_string(number);
}

std::string BaseApi::GetSvrIP_Port(const Agent& agent) {
    return agent ? Address{agent->IP(), agent->Port()}.ToString() : "";
}

Task<bool> BaseApi::Init(ServerType serverType, bool useDns) {
    LogInfo("BaseApi init serverType:{0},useDns:{1}", NameOf(serverType), useDns);
    if (AgentOf(serverType)) co_return true;

    if (!useDns && serverType != ServerType::login && !LoginSvr()) co_await Init(ServerType::login, false);
    const auto lookup = useDns ? GetDnsSvrIP(serverType, nullptr) : GetSvrIpFromLogin(serverType, nullptr);
    const std::optional<Address> address = co_await lookup;
    LogInfo("BaseApi init {0} {1} {2} {3}", NameOf(serverType), useDns, TupleForm(address), address.has_value());
    if (address) SetSvrData(serverType, *address);
    co_return address.has_value();
}

BaseApi::Agent BaseApi::SetSvrData(ServerType serverType, const Address& address) {
    LogInfo("SetSvrData {0} {1}", NameOf(serverType), TupleForm(address));
    try {
        SetSvrCallBack.Raise(serverType, address);
    } catch (const std::exception&) {
        LogError("SetSvrCallBack Err: {0}", Describe(std::current_exception()));
    }
    return agents[IndexOf(serverType)] = HttpRpcClientFactory::Instance().Create({address.ip, address.port});
}

Task<std::optional<Address>> BaseApi::GetSvrIpFromLogin(ServerType serverType, ExceptionCallback exp) {
    LogInfo("GetSvrIpFromLogin {0}", NameOf(serverType));
    if (serverType == ServerType::login) return GetDnsSvrIP(serverType, std::move(exp));
    return Utils::IPManager::GetIP_Port<Utils::CommonSvrIPModule>(
        GetSvrIP_Port(AgentOf(serverType)), /*ping=*/false, /*foceNet=*/true,
        NameOf(serverType) + " " + GetSvrIP_Port(LoginSvr()), std::move(exp));
}

Task<std::optional<Address>> BaseApi::GetDnsSvrIP(ServerType serverType, ExceptionCallback exp) {
    LogInfo("GetDnsSvrIP {0} start", NameOf(serverType));
    const std::string url = AddressRequest(serverType);
    const Agent agent = HttpRpcClientFactory::Instance().Create({});
    try {
        const std::optional<Bytes> body = co_await agent->GetAsync(url, "");
        const std::string text = body ? Utf8::Repair(ToText(*body)) : "";
        LogInfo("{}{}{}", url, body ? ",Result:" : ",Result is null", text);
        co_return Utils::IPUtil::ParseToIP_Port(text);
    } catch (const std::exception&) {
        LogError("GetDnsSvrIP {0} fail {1}", NameOf(serverType), Describe(std::current_exception()));
        if (exp) exp(std::current_exception());
    }
    co_return std::nullopt;
}

Task<Packet> BaseApi::SdkSvrRpc(RpcEnum rpcId, const BodyWriter& func) {
    return Send("SdkSvrRpc", ServerType::sdk, rpcId, func);
}

Task<Packet> BaseApi::FileSvrRpc(RpcEnum rpcId, const BodyWriter& func) {
    return Send("FileSvrRpc", ServerType::file, rpcId, func);
}

Task<Packet> BaseApi::LoginSvrRpc(RpcEnum rpcId, const BodyWriter& func) {
    return Send("LoginSvrRpc", ServerType::login, rpcId, func);
}

Task<Packet> BaseApi::GatewaySvrRpc(RpcEnum rpcId, const BodyWriter& func) {
    return Send("GatewaySvrRpc", ServerType::gateway, rpcId, func);
}

Task<std::optional<Bytes>> BaseApi::LoginSvrPost(const std::string& urlkey, const Bytes& data) {
    return RequireAgent(ServerType::login).PostAsync(urlkey, data, "");
}

Task<std::optional<Bytes>> BaseApi::LoginSvrGet(const std::string& urlkey) {
    return RequireAgent(ServerType::login).GetAsync(urlkey, "");
}

Task<Packet> BaseApi::CallGateWayCheckIdentity(std::uint32_t accountId, std::uint32_t token) {
    LogInfo("CallGateWayCheckIdentity start {0}", accountId);
    return GatewaySvrRpc(RpcEnum::Rpc_check_identity, [&](INetPack& request) {
        request.WriteUInt32(accountId);
        request.WriteUInt32(token);
    });
}

Task<Packet> BaseApi::CallRpc(RpcEnum rid, const BodyWriter& func) {
    LogInfo("CallGateWayToSvr start {0} {1} {2}", Net::NameOf(rid), NumberOf(rid), _accountId);
    return GatewaySvrRpc(RpcEnum::Rpc_gateway_relay, [&](INetPack& request) {
        request.WriteUInt16(NumberOf(rid));
        request.WriteUInt32(_accountId);
        if (func) func(request);
    });
}

Task<Address> BaseApi::FetchServerAddress(const std::string& serverType, ExceptionCallback exp, int trySendCount) {
    const BodyWriter write = [serverType](INetPack& request) { request.WriteString(serverType); };
    const auto read = [](INetPack& reply) {
        reply.ReadInt32();  // the server's id
        return Address{reply.ReadString(), reply.ReadUInt16()};
    };
    return ReCallRpc<Address>([=, this] { return LoginSvrRpc(RpcEnum::Rpc_meta_list, write); }, read, exp,
                              trySendCount);
}

std::optional<Task<>> BaseApi::SendLog(ServerType serverType, std::string mac, std::string gameVersion,
                                       std::string channelName, std::string data, ExceptionCallback exp,
                                       int trySendCount) {
    if (serverType != ServerType::login || !LoginSvr()) return std::nullopt;
    const BodyWriter write = [=](INetPack& request) {
        for (const std::string& field : {data, mac, gameVersion, channelName}) request.WriteString(field);
    };
    return ReCallRpc<void>([=, this] { return GatewaySvrRpc(RpcEnum::Rpc_log, write); }, nullptr, exp, trySendCount);
}

Task<NetTime> BaseApi::GetNetTimeByLoginSvr(ExceptionCallback exp, int trySendCount) {
    co_await Init(ServerType::login, true);
    const auto& login = RequireAgent(ServerType::login);
    const std::string url =
        Url::CreateUrl().SetHostname(login.IP()).SetPort(login.Port()).SetPath("timestamp").ToString();
    LogInfo("GetNetTimeByLoginSvr:{}", url);
    const auto call = ReCall<Bytes, NetTime>([url, this] { return LoginSvrGet(url); }, ReadTimeText, exp, trySendCount);
    co_return co_await call;
}

Task<NetTime> BaseApi::GetNetTimeByGatewaySvr(ExceptionCallback exp, int trySendCount) {
    LogInfo("GetNetTimeByGatewaySvr start");
    const auto send = [this] { return GatewaySvrRpc(RpcEnum::Rpc_timestamp, nullptr); };
    return ReCallRpc<NetTime>(send, ReadTimePacket, exp, trySendCount);
}

BaseApi::Agent BaseApi::AgentOf(ServerType serverType) const {
    return agents[IndexOf(serverType)];
}

Net::Http::IAsyncRpcHttpAgent& BaseApi::RequireAgent(ServerType serverType) const {
    if (!AgentOf(serverType)) throw std::runtime_error(fmt::format("the {} server is not known", NameOf(serverType)));
    return *AgentOf(serverType);
}

Task<Packet> BaseApi::Send(std::string_view operation, ServerType serverType, RpcEnum rpcId, const BodyWriter& func) {
    auto& agent = RequireAgent(serverType);
    LogInfo("{}: {}-{} {} {}", operation, Net::NameOf(rpcId), NumberOf(rpcId), agent.IP(), agent.Port());
    return agent.CallRpc(rpcId, func);
}

Task<Packet> BaseApi::RelayToCenter(RpcEnum rid, const BodyWriter& func) {
    return LoginSvrRpc(RpcEnum::Rpc_login_relay_to_center, [&](INetPack& request) {
        request.WriteUInt16(NumberOf(rid));
        if (func) func(request);
    });
}

namespace {

const Engine::ProcessState::Restores restores(BaseApi::DNS_IP, BaseApi::DNS_PORT);

}  // namespace

}  // namespace Quorvane::Base
