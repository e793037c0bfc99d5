#include "account_server/accounts.h"

#include <limits>

#include "common/crypto/digests.h"
#include "common/net/rpc_enum.h"
#include "common/text.h"
#include "common/time/date_time.h"

namespace AccountServer {

using namespace Quorvane;
using Net::Err;
using Net::RpcEnum;

namespace {

constexpr std::uint16_t ReplyCapacity = 64;
constexpr std::int32_t ServerId = 1;
constexpr std::uint8_t AllowedChanges = 1;
constexpr std::size_t NumberLength = 18;

// The identity server is China's, and so is the midnight that begins a birth date.
constexpr std::int64_t ChinaUtcOffsetSeconds = 8 * 3600;

// Far beyond the last day that a calendar can hold, and an hour played on it.
constexpr std::int64_t TimelessBirthUnix = std::numeric_limits<std::int64_t>::max() / 2;
constexpr std::int32_t TimelessDay = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t TimelessSeconds = 3600;

void WriteCode(Net::NetData::NetPack& reply, Err code) {
    reply.WriteUInt16(static_cast<std::uint16_t>(code));
}

}  // namespace

std::optional<Bytes> Accounts::Answer(Bytes requestBytes) {
    NetPack request(std::move(requestBytes));
    NetPack reply(ReplyCapacity);
    reply.SetOpCode(request.OpCode());
    switch (static_cast<RpcEnum>(request.OpCode())) {
        case RpcEnum::Rpc_get_meta:
        case RpcEnum::Rpc_meta_list:
            reply.WriteInt32(ServerId);
            reply.WriteString(OwnAddress.ip);
            reply.WriteUInt16(OwnAddress.port);
            break;
        case RpcEnum::Rpc_timestamp: reply.WriteInt64(Now.UnixSeconds); break;
        case RpcEnum::Rpc_game_heart_beat: WriteCode(reply, Err::Success); break;
        case RpcEnum::Rpc_center_nric_set: SetIdentity(request, reply); break;
        case RpcEnum::Rpc_center_nric_birthday: GetIdentity(request, reply); break;
        case RpcEnum::Rpc_nric_online_time_get: GetPlayTime(request, reply); break;
        case RpcEnum::Rpc_nric_online_time_set: SetPlayTime(request, reply); break;
        case RpcEnum::Rpc_nric_copy_to: CopyIdentity(request, reply); break;
        default: return std::nullopt;
    }
    return reply.Pack();
}

void Accounts::SetIdentity(NetPack& request, NetPack& reply) {
    const std::string number = request.ReadString();
    const std::string name = request.ReadString();
    const std::string account = request.ReadString();
    const bool isForced = request.ReadBool();

    const auto birth = BirthOf(number);
    if (!birth || name.empty()) return WriteCode(reply, Err::Invalid);

    Identity identity{*birth, Utils::StringHash::Hash(number), AllowedChanges};
    if (const auto earlier = identities.find(account); earlier != identities.end() && !isForced) {
        if (earlier->second.ChangesLeft == 0) {
            WriteCode(reply, Err::Change_times_max);
            return reply.WriteUInt8(0);
        }
        identity.ChangesLeft = earlier->second.ChangesLeft - 1;
    }
    identities[account] = identity;
    if (KeepsPending) return WriteCode(reply, Err::Net_err_try_again);
    WriteIdentity(reply, identity, true);
}

void Accounts::GetIdentity(NetPack& request, NetPack& reply) {
    const auto found = identities.find(request.ReadString());
    if (found == identities.end()) return WriteCode(reply, Err::Not_found);
    WriteIdentity(reply, found->second, true);
    reply.WriteBool(KeepsPending);
}

void Accounts::CopyIdentity(NetPack& request, NetPack& reply) {
    const auto source = identities.find(request.ReadString());
    if (source == identities.end()) return WriteCode(reply, Err::Not_found);
    identities[request.ReadString()] = source->second;
    WriteIdentity(reply, source->second, false);
}

void Accounts::SetPlayTime(NetPack& request, NetPack& reply) {
    PlayReport& report = reports[request.ReadString()];
    report.Day = request.ReadInt32();
    report.Seconds = request.ReadInt32();
    request.ReadString();                   // the game's name
    report.Spending = request.ReadFloat();  // left out when it is 0, which is what reading past the end gives
    WriteCode(reply, Err::Success);
}

void Accounts::GetPlayTime(NetPack& request, NetPack& reply) {
    const std::string account = request.ReadString();
    if (IsTimeless) reports[account] = {TimelessDay, TimelessSeconds, 0};
    const auto found = reports.find(account);
    if (found == reports.end()) return WriteCode(reply, Err::Not_found);
    WriteCode(reply, Err::Success);
    reply.WriteInt32(found->second.Day);
    reply.WriteInt32(found->second.Seconds);
    reply.WriteFloat(found->second.Spending);
}

// The number's characters 7 to 14 are the date, whose midnight in China is the birth time.
std::optional<std::int64_t> Accounts::BirthOf(const std::string& number) const {
    if (number.size() != NumberLength) return std::nullopt;
    const int digits = ParseNumber<int>(number.substr(6, 8)).value_or(0);
    const auto date = DateTime::TryDate(digits / 10000, digits / 100 % 100, digits % 100);
    if (!date) return std::nullopt;
    const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(*date - DateTime(1970, 1, 1));
    const std::int64_t birth = sinceEpoch.count() - ChinaUtcOffsetSeconds;
    return birth <= Now.UnixSeconds ? std::optional(birth) : std::nullopt;
}

void Accounts::WriteIdentity(NetPack& reply, const Identity& identity, bool withHash) const {
    WriteCode(reply, Err::Success);
    reply.WriteInt64(IsTimeless ? TimelessBirthUnix : identity.BirthUnix);
    reply.WriteUInt8(identity.ChangesLeft);
    if (withHash) reply.WriteUInt32(identity.Hash);
    reply.WriteString("***");  // the name is not kept
}

}  // namespace AccountServer
