// The accounts of the stand-in identity server, in memory, and its answers to the numbered requests. It knows no
// register of citizens: any name goes with any number that holds a birth date.
#pragma once

#include <map>
#include <optional>

#include "common/net/err.h"
#include "common/net/ip_util.h"
#include "common/net/net_pack.h"

namespace AccountServer {

struct Clock {
    double ElapsedSeconds = 0;  // from any start; it never goes back
    std::int64_t UnixSeconds = 0;
};

class Accounts {
public:
    // What the server says of itself when it is asked for any kind of server.
    Quorvane::Utils::Address OwnAddress;
    Clock Now;

    // While this is on, a new identity is accepted but not decided.
    bool KeepsPending = false;

    // While this is on, every answer that holds a birth time or a day gives one that no calendar has.
    bool IsTimeless = false;

    // The reply packet; none for a request that the server does not know.
    std::optional<Quorvane::Bytes> Answer(Quorvane::Bytes requestBytes);

private:
    using NetPack = Quorvane::Net::NetData::NetPack;

    struct Identity {
        std::int64_t BirthUnix;
        std::uint32_t Hash;
        std::uint8_t ChangesLeft;
    };

    struct PlayReport {
        std::int32_t Day, Seconds;
        float Spending;
    };

    void SetIdentity(NetPack& request, NetPack& reply);
    void GetIdentity(NetPack& request, NetPack& reply);
    void CopyIdentity(NetPack& request, NetPack& reply);
    void SetPlayTime(NetPack& request, NetPack& reply);
    void GetPlayTime(NetPack& request, NetPack& reply);
    std::optional<std::int64_t> BirthOf(const std::string& number) const;
    void WriteIdentity(NetPack& reply, const Identity& identity, bool withHash) const;

    std::map<std::string, Identity> identities;
    std::map<std::string, PlayReport> reports;
};

}  // namespace AccountServer
