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

struct Origin {
    bool IsHttps;
    std::string Host;
    unsigned Port;
};

// Where an absolute HTTP or HTTPS address leads. None for any other, and for one whose host part holds a user's
// name, a space or a control character, which could make it lead elsewhere than it seems to.
std::optional<Origin> OriginOf(std::string_view url) {
    constexpr unsigned HttpPort = 80, HttpsPort = 443, HighestPort = 65535;
    const std::string text = ToLower(url);
    const bool isHttps = text.starts_with("https://");
    if (!isHttps && !text.starts_with("http://")) return std::nullopt;
    std::string_view authority = std::string_view(text).substr(isHttps ? 8 : 7);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const bool isPlain =
        std::ranges::all_of(authority, [](char c) { return c > ' ' && c < 0x7F && c != '@' && c != '\\'; });
    if (authority.empty() || !isPlain) return std::nullopt;

    // A literal IPv6 address is in brackets, and holds colons of its own.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    if (hostEnd == 0) return std::nullopt;
    Origin origin{isHttps, std::string(authority.substr(0, hostEnd)), isHttps ? HttpsPort : HttpPort};
    if (hostEnd >= authority.size()) return origin;
    if (authority[hostEnd] != ':') return std::nullopt;
    const std::string_view digits = authority.substr(hostEnd + 1);
    const auto port = ParseNumber<unsigned>(digits);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) || !port || *port == 0 ||
        *port > HighestPort)
        return std::nullopt;
    origin.Port = *port;
    return origin;
}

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
    const auto source = OriginOf(from), target = OriginOf(to);
    if (!source || !target || source->Host != target->Host) return false;
    if (source->IsHttps != target->IsHttps) return target->IsHttps;
    return source->Port == target->Port;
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
