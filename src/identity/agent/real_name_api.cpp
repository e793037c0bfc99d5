/*
 * Turns each identity request into a remote call to the account server, and its reply into a plain
 * value. A public method packs its fields in a body writer, and `Call` hands that to the shared
 * retry helper, with a matching reader where the reply carries data. Bodies and replies are
 * positional, so the order of the writes and reads is the protocol itself. The readers take the
 * code first and read on only as far as that code allows, so a refusal or an unusable reply comes
 * out as a value that the caller can tell from a real one.
 */
#include "identity/agent/real_name_api.h"

#include <cmath>

#include "common/config/common_config.h"
#include "common/net/base_api.h"
#include "identity/prelude.h"
#include "identity/records/player_birth_name_data.h"

namespace Quorvane::RealName {

using Engine::Task;
using Net::Err;
using Net::RpcEnum;
using Net::Http::BodyWriter;
using Net::NetData::INetPack;

namespace {

// Day and seconds are -1, not the zeros of a default `PlayReport`, so a refusal differs from a
// request that got no reply.
constexpr PlayReport RefusedReport{-1, -1, 0};

const std::string& GameName() {
    return Common::CommonConfig::Config().GameName;
}

template <class T>
Task<T> Call(RpcEnum rpc, BodyWriter write, Base::PacketReader<T> read, ExceptionCallback exp, int trySendCount) {
    // `send` holds its own copies of `rpc` and `write`, so an attempt can build the body after
    // this function has returned. A writer must give the same body each time it runs.
    const auto send = [=] { return Base::BaseApi::Instance().SdkSvrRpc(rpc, write); };
    return Base::ReCallRpc<T>(send, std::move(read), std::move(exp), trySendCount);
}

// The body of the requests that name accounts and nothing else.
BodyWriter AccountsBody(std::vector<std::string> accounts) {
    // The order of `accounts` is the order on the wire, and the game name closes the list. A copy
    // request sends the source, the target, then the name.
    return [=](INetPack& request) {
        for (const std::string& account : accounts) request.WriteString(account);
        request.WriteString(GameName());
    };
}

Err ReadCode(INetPack& reply, std::string_view logPrefix) {
    const Err code = Base::GetErrCode(reply);
    LogInfo("{}{}", logPrefix, Net::NameOf(code));
    return code;
}

// A missing field reads as zero, which as a birth time would make anyone an adult born in 1970. So a success without
// a whole, possible birth time is a failed request.
IdentityReply ReadIdentity(INetPack& reply, std::string_view logPrefix, bool hasHash) {
    const Err code = ReadCode(reply, logPrefix);
    // Nothing after a refusal's code is consumed here, which lets `ReadSetReply` read the count
    // that follows it.
    if (code != Err::Success) return {code, IdentityReply::NoBirth};

    // Measured before the read, since the read consumes the field. With 4 bytes left, 4 < 8 turns
    // the success into a `ConnectError`, whatever number the read gives.
    const bool hasBirth = reply.LeftBuf().size() >= sizeof(std::int64_t);
    IdentityReply identity{code, reply.ReadInt64()};
    if (!hasBirth || !TimeUtil::TryToDateTime(identity.birthUnix)) return {Err::ConnectError, IdentityReply::NoBirth};
    identity.remainModifyTimes = reply.ReadUInt8();
    // The copy reply has no hash. Reading one there would eat into the string that follows.
    if (hasHash) identity.hash = reply.ReadUInt32();
    // The text is dropped but must still be read: in a query reply the pending flag comes right
    // after it.
    reply.ReadString();
    identity.name = PlayerBirthNameData::MaskedName;
    return identity;
}

IdentityReply ReadSetReply(INetPack& reply) {
    IdentityReply identity = ReadIdentity(reply, "SetRealNameInfo:", true);
    // This refusal alone carries a count, straight after its code. On success `ReadIdentity` has
    // already read it.
    if (identity.code == Err::Change_times_max) identity.remainModifyTimes = reply.ReadUInt8();
    return identity;
}

IdentityReply ReadQueryReply(INetPack& reply) {
    IdentityReply identity = ReadIdentity(reply, "GetRealNameInfo result:", true);
    // `&&` leaves the flag unread unless the identity is whole. After a refusal or a rejected
    // birth time, the next byte is not the flag.
    identity.isPending = identity.code == Err::Success && reply.ReadBool();
    return identity;
}

IdentityReply ReadCopyReply(INetPack& reply) {
    return ReadIdentity(reply, "SetRealNameInfoByAccountIdOrDeviceId result:", false);
}

PlayReport ReadPlayReport(INetPack& reply) {
    if (ReadCode(reply, "GetPlayedTime result:") != Err::Success) return RefusedReport;
    // Items in braces are evaluated left to right, so the three reads follow the wire order.
    // Arguments in parentheses would have no fixed order.
    const PlayReport report{reply.ReadInt32(), reply.ReadInt32(), reply.ReadFloat()};
    LogInfo("GetPlayedTime data:({}, {}, {})", report.day, report.seconds, report.spending);

    // JSON has no infinity: once saved, it would make the whole spending record unreadable.
    return std::isfinite(report.spending) ? report : RefusedReport;
}

Task<IdentityReply> Unsent() {
    co_return IdentityReply{Err::Unknow_error, IdentityReply::NoBirth};
}

}  // namespace

Task<IdentityReply> RealNameApi::SetRealNameInfo(const std::string& name, const std::string& identyNumber,
                                                 const std::string& accountIdOrDeviceId, bool isForce,
                                                 ExceptionCallback exp, int trySendCount) {
    // An empty field ends here with `Unknow_error`, without a request and without a call to `exp`,
    // so a caller must look at the code too.
    if (identyNumber.empty() || name.empty() || accountIdOrDeviceId.empty() || GameName().empty()) return Unsent();
    // Captured by value: the parameters are references, and the body may be written after the
    // caller's strings are gone.
    const auto write = [=](INetPack& request) {
        request.WriteString(identyNumber);
        request.WriteString(name);
        request.WriteString(accountIdOrDeviceId);
        request.WriteBool(isForce);
        request.WriteString(GameName());
    };
    return Call<IdentityReply>(RpcEnum::Rpc_center_nric_set, write, ReadSetReply, exp, trySendCount);
}

Task<IdentityReply> RealNameApi::GetRealNameInfo(const std::string& accountIdOrDeviceId, ExceptionCallback exp,
                                                 int trySendCount) {
    LogInfo("GetRealNameInfo accountId:{}", accountIdOrDeviceId);
    return Call<IdentityReply>(RpcEnum::Rpc_center_nric_birthday, AccountsBody({accountIdOrDeviceId}), ReadQueryReply,
                               exp, trySendCount);
}

Task<IdentityReply> RealNameApi::SetRealNameInfoByAccountIdOrDeviceId(const std::string& fromAccountIdOrDeviceId,
                                                                      const std::string& toAccountIdOrDeviceId,
                                                                      ExceptionCallback exp, int trySendCount) {
    LogInfo("SetRealNameInfoByHash:老帐号:{}   账号:{}", fromAccountIdOrDeviceId, toAccountIdOrDeviceId);
    return Call<IdentityReply>(RpcEnum::Rpc_nric_copy_to,
                               AccountsBody({fromAccountIdOrDeviceId, toAccountIdOrDeviceId}), ReadCopyReply, exp,
                               trySendCount);
}

Task<PlayReport> RealNameApi::GetPlayedTime(const std::string& accountIdOrDeviceId, ExceptionCallback exp,
                                            int trySendCount) {
    LogInfo("GetPlayedTime accountId:{}", accountIdOrDeviceId);
    return Call<PlayReport>(RpcEnum::Rpc_nric_online_time_get, AccountsBody({accountIdOrDeviceId}), ReadPlayReport, exp,
                            trySendCount);
}

Task<> RealNameApi::SetPlayedTime(const std::string& accountIdOrDeviceId, PlayReport report, ExceptionCallback exp,
                                  int trySendCount) {
    LogInfo("SetPlayedTime accountId:{0} date{1} playedTime{2} purchase{3}", accountIdOrDeviceId, report.day,
            report.seconds, report.spending);
    const auto write = [=](INetPack& request) {
        request.WriteString(accountIdOrDeviceId);
        request.WriteInt32(report.day);
        request.WriteInt32(report.seconds);
        request.WriteString(GameName());
        // The amount is an optional last field, so leaving it out shifts nothing else. A spending
        // of 0 ends the body at the game name, while 6.5 adds one float.
        if (report.spending > 0) request.WriteFloat(report.spending);
    };
    return Call<void>(RpcEnum::Rpc_nric_online_time_set, write, nullptr, exp, trySendCount);
}

Task<> RealNameApi::HeartBeat(const std::string& accountIdOrDeviceId, ExceptionCallback exp, int trySendCount) {
    LogInfo("HeartBeat accountId:{}", accountIdOrDeviceId);
    return Call<void>(RpcEnum::Rpc_game_heart_beat, AccountsBody({accountIdOrDeviceId}), nullptr, exp, trySendCount);
}

}  // namespace Quorvane::RealName
