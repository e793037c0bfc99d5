// A server's address, and its text form "host:port".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Utils {

struct Address {
    std::string ip;
    std::uint16_t port = 0;

    std::string ToString() const;
    bool operator==(const Address&) const = default;
};

// "(host, port)", for the log.
std::string TupleForm(const std::optional<Address>& address);

namespace IPUtil {

// Servers send these texts and they end up in URLs, so a host may hold only letters, digits, ".", "-" and "_".
std::optional<Address> ParseToIP_Port(std::string_view data);

// The first IPv4 address of the name, or "". This blocks while the resolver works.
std::string GetHostAddresses(const std::string& hostNameOrAddress);

}  // namespace IPUtil
}  // namespace Quorvane::Utils
