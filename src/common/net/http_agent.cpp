#include "common/net/http_agent.h"

#include "common/crypto/primitives.h"
#include "common/crypto/zip_helper.h"
#include "common/net/url.h"
#include "common/text.h"
#include "engine/process_state.h"

namespace Quorvane::Net::Http {

using Engine::Task;

namespace {

constexpr int PermanentRedirect = 308;
constexpr std::uint16_t RequestCapacity = 128;

std::string_view OperationName(const std::optional<Bytes>& body) {
    return body ? "PostAsync" : "GetAsync";
}

// One exchange, whose failures name the address but never the body.
Task<HttpResponse> Exchange(std::string url, std::optional<Bytes> body) {
    HttpRequest request{.Url = url, .Body = body, .TimeOutMilliseconds = AsyncHttpAgentConfig::TimeOutMilliseconds};
    if (const auto& proxy = AsyncHttpAgentConfig::ProxySetting) {
        request.Proxy = fmt::format("http://{0}:{1}", proxy->ip, proxy->port);
    }
    LogInfo("{}{}", body ? "PostAsync: " : "", url);
    try {
        co_return co_await HttpTransport::Send(request);
    } catch (const TimeOutError&) {
        std::throw_with_nested(std::runtime_error(
            fmt::format("{}到{} 超时{}ms报错:", OperationName(body), url, request.TimeOutMilliseconds)));
    } catch (const TransportError&) {
        std::throw_with_nested(
            std::runtime_error(body ? "PostAsync到" + url + "报错:" : "GetAsync到" + url + " 报错:"));
    }
}

}  // namespace

bool AsyncHttpClient::MayRedirect(std::string_view from, std::string_view to) {
    const std::string target = ToLower(to);
    return target.starts_with("https://") || (target.starts_with("http://") && ToLower(from).starts_with("http://"));
}

Task<std::optional<Bytes>> AsyncHttpClient::PostAsync(std::string url, Bytes data, std::string extra) {
    if (extra.empty()) extra = url + " " + Crypto::ToBase64(data);
    return Request(std::move(url), std::move(data), std::move(extra));
}

Task<std::optional<Bytes>> AsyncHttpClient::GetAsync(std::string url, std::string extra) {
    return Request(url, std::nullopt, extra.empty() ? url : extra);
}

Task<std::optional<Bytes>> AsyncHttpClient::Request(std::string url, std::optional<Bytes> body,
                                                    std::string redirectKey) {
    const auto keepAlive = shared_from_this();
    const std::string origin = url;
    HttpResponse response = co_await Exchange(url, body);
    while (response.Status == PermanentRedirect) {
        std::uint8_t& count = record308Dic[redirectKey];
        if (count >= AsyncHttpAgentConfig::_308RedirctiveCount) {
            LogError("{}: origin:{} ,now:{} ,308 redirctive max count {}", OperationName(body), origin, url, count);
            break;
        }
        ++count;
        if (!MayRedirect(url, response.Location)) break;
        url = response.Location;
        response = co_await Exchange(url, body);
    }

    if (!response.IsSuccess()) {
        LogError("{}: {},response :{} {},\nHeaders:\n{}", OperationName(body), url, response.Status, response.Reason,
                 response.Headers);
        co_return std::nullopt;
    }
    if (body) record308Dic.erase(redirectKey);
    co_return std::move(response.Body);
}

Packet AsyncRpcHttpAgent::Decode(const std::optional<Bytes>& body) {
    if (!body) return nullptr;
    const std::uint32_t marker = NetData::BaseByteBuff(*body).ReadUInt32();
    if (marker == ReLogin_Flag) {
        LogError("...ReLogin...");
        return nullptr;
    }
    Bytes bytes = marker == Compress_Flag
                      ? Utils::ZipHelper::Instance().Decompress(ByteSpan(*body).subspan(sizeof marker), MaxPacketBytes)
                      : *body;
    return bytes.empty() ? nullptr : std::make_shared<NetData::NetPack>(std::move(bytes));
}

Task<Packet> AsyncRpcHttpAgent::RpcPostAsync(std::string url, Bytes data) {
    const std::optional<Bytes> body = co_await PostAsync(url, data, "");
    if (body) {
        LogInfo("RpcPostAsync result: get data length {0}", body->size());
    } else {
        LogInfo("RpcPostAsync result: data is null");
    }
    co_return Decode(body);
}

Task<Packet> AsyncRpcHttpAgent::RpcGetAsync(std::string url) {
    const std::optional<Bytes> body = co_await GetAsync(url, "");
    co_return Decode(body);
}

Task<Packet> AsyncRpcHttpAgent::CallRpc(RpcEnum rpcId, const BodyWriter& func) {
    NetData::NetPack request(RequestCapacity);
    request.SetOpCode(NumberOf(rpcId));
    if (func) func(request);
    const std::string url = Utils::Url::CreateUrl().SetHostname(IP()).SetPort(Port()).SetPath("client_rpc").ToString();
    LogInfo("callrpc: {0} {1},{2} ", NameOf(rpcId), NumberOf(rpcId), url);
    return RpcPostAsync(url, request.Pack());
}

HttpRpcClientFactory::HttpRpcClientFactory()
    : TypeFactory(
          [](const Arguments& data) {
              return data.empty() ? TryMake<AsyncRpcHttpAgent>(data)
                                  : TryMake<AsyncRpcHttpAgent, std::string, std::uint16_t>(data);
          },
          "HttpRpcClientFactory get no concrete IAsyncRpcHttpAgent") {}

namespace {

const Engine::ProcessState::Restores restores(AsyncHttpAgentConfig::TimeOutMilliseconds,
                                              AsyncHttpAgentConfig::_308RedirctiveCount,
                                              AsyncHttpAgentConfig::ProxySetting);

}  // namespace

}  // namespace Quorvane::Net::Http
