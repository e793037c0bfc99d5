// An address as a value, turned into text only when it is sent. The text form first applies a list of fixes, by
// which a channel moves its requests to HTTPS.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Utils {

enum class Protocol { file, ftp, http, https, ed2k };

class IUrlFix;

class Url {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static Url CreateUrl() { return {}; }

    static void AddUrlFix(std::shared_ptr<IUrlFix> urlFix);
    static void RemoveUrlFix(const std::shared_ptr<IUrlFix>& urlFix);
    static void ClearUrlFix();

    Url& SetProtcol(Utils::Protocol protocol);
    Url& SetHostname(std::string hostname);
    Url& SetPort(std::uint16_t port);
    Url& SetPath(std::string path);

    // Replaces the value of a key that is already there. A null key is logged and stores nothing.
    Url& SetParam(const char* key, const std::string& value);

    // The port is always written. Parameters with an empty key or value are left out, with a warning.
    std::string ToString() const;

    Utils::Protocol Protocol = Protocol::http;
    std::string Hostname;
    std::uint16_t Port = 80;
    std::string Path;                                                // without the leading "/"
    std::shared_ptr<Params> ParamsDic = std::make_shared<Params>();  // shared by the copies of this value

private:
    static std::vector<std::shared_ptr<IUrlFix>>& Fixes();

    std::string WithoutQuery() const;
};

class IUrlFix {
public:
    virtual ~IUrlFix() = default;
    virtual Url FixUrl(Url url) const = 0;
};

// A host that begins with a listed name is always reached over HTTPS. With `UseHttps` every other one is too, on a
// port 10000 higher.
class HttpsUrlFix final : public IUrlFix {
public:
    // The list of the build's settings.
    HttpsUrlFix();
    explicit HttpsUrlFix(std::vector<std::string> hosts);

    Url FixUrl(Url url) const override;

private:
    std::vector<std::string> HttpsHost;
};

// Percent-encodes all but the unreserved characters of RFC 3986.
std::string EscapeDataString(std::string_view text);

}  // namespace Quorvane::Utils
