#include "common/net/url.h"

#include <cctype>

#include "common/config/build_settings.h"
#include "common/config/common_config.h"
#include "common/log/log_helper.h"

namespace Quorvane::Utils {
namespace {

constexpr const char* SchemeNames[] = {"file", "ftp", "http", "https", "ed2k"};
constexpr int HttpsPortShift = 10000;

}  // namespace

std::vector<std::shared_ptr<IUrlFix>>& Url::Fixes() {
    static std::vector<std::shared_ptr<IUrlFix>> fixes{std::make_shared<HttpsUrlFix>()};
    return fixes;
}

void Url::AddUrlFix(std::shared_ptr<IUrlFix> urlFix) {
    if (std::ranges::count(Fixes(), urlFix) == 0) Fixes().push_back(std::move(urlFix));
}

void Url::RemoveUrlFix(const std::shared_ptr<IUrlFix>& urlFix) {
    std::erase(Fixes(), urlFix);
}

void Url::ClearUrlFix() {
    Fixes().clear();
}

Url& Url::SetProtcol(Utils::Protocol protocol) {
    Protocol = protocol;
    return *this;
}

Url& Url::SetHostname(std::string hostname) {
    Hostname = std::move(hostname);
    return *this;
}

Url& Url::SetPort(std::uint16_t port) {
    Port = port;
    return *this;
}

Url& Url::SetPath(std::string path) {
    Path = std::move(path);
    return *this;
}

Url& Url::SetParam(const char* key, const std::string& value) {
    if (!key) {
        LogError("构建{}的时候参数的Key为空，对应value是{}。", WithoutQuery(), value);
    } else if (const auto old = std::ranges::find(*ParamsDic, key, &Params::value_type::first);
               old != ParamsDic->end()) {
        old->second = value;
    } else {
        ParamsDic->emplace_back(key, value);
    }
    return *this;
}

std::string Url::ToString() const {
    Url fixed = *this;
    for (const auto& fix : Fixes()) fixed = fix->FixUrl(fixed);

    std::string text = fixed.WithoutQuery() + "?";
    for (const auto& [key, value] : *fixed.ParamsDic) {
        if (key.empty() || value.empty()) {
            LogWarning("组装到{0} 有空的参数 key：{1}，value：{2}。", text, key, value);
        } else {
            text += key + "=" + EscapeDataString(value) + "&";
        }
    }
    text.pop_back();
    return text;
}

std::string Url::WithoutQuery() const {
    return fmt::format("{0}://{1}:{2}/{3}", SchemeNames[static_cast<int>(Protocol)], Hostname, Port, Path);
}

HttpsUrlFix::HttpsUrlFix() : HttpsUrlFix(Common::BuildSettings::Current().List("HttpsHost")) {}

HttpsUrlFix::HttpsUrlFix(std::vector<std::string> hosts) : HttpsHost(std::move(hosts)) {
    std::erase(HttpsHost, "");  // every host begins with the empty name
}

Url HttpsUrlFix::FixUrl(Url url) const {
    if (std::ranges::any_of(HttpsHost, [&](const std::string& host) { return url.Hostname.starts_with(host); })) {
        url.Protocol = Protocol::https;
    } else if (Common::CommonConfig::Config().UseHttps && url.Protocol == Protocol::http) {
        url.Protocol = Protocol::https;
        url.Port = static_cast<std::uint16_t>(url.Port + HttpsPortShift);
    }
    return url;
}

std::string EscapeDataString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = (byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_' || c == '~';
        escaped += isUnreserved ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace Quorvane::Utils
