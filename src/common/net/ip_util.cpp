#include "common/net/ip_util.h"

#include <fmt/format.h>
#include <netdb.h>

#include <algorithm>
#include <memory>

#include "common/text.h"

namespace Quorvane::Utils {
namespace {

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

}  // namespace

std::string Address::ToString() const {
    return fmt::format("{0}:{1}", ip, port);
}

std::string TupleForm(const std::optional<Address>& address) {
    const Address shown = address.value_or(Address{});
    return fmt::format("({}, {})", shown.ip, shown.port);
}

std::optional<Address> IPUtil::ParseToIP_Port(std::string_view data) {
    const auto pieces = Split(data, ':');
    if (pieces.size() != 2 || !std::ranges::all_of(pieces[0], IsHostCharacter)) return std::nullopt;
    const auto port = ParseNumber<std::uint16_t>(pieces[1]);
    return port ? std::optional(Address{pieces[0], *port}) : std::nullopt;
}

std::string IPUtil::GetHostAddresses(const std::string& hostNameOrAddress) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* first = nullptr;
    if (getaddrinfo(hostNameOrAddress.c_str(), nullptr, &hints, &first) != 0) return "";
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> found(first, freeaddrinfo);
    char text[NI_MAXHOST] = {};
    getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

}  // namespace Quorvane::Utils
