#include "common/net/retry.h"

#include "common/events/event_system.h"

namespace Quorvane::Base {

Net::Err GetErrCode(Net::NetData::INetPack& recvBuf) {
    if (recvBuf.NetPackType() == BANPACKETTYPE) return Net::Err::Banned;
    if (recvBuf.NetPackType() == OFFLINEPACKETTYPE) return Net::Err::Offline;

    const auto code = static_cast<Net::Err>(recvBuf.ReadUInt16());
    if (!Net::IsDeclared(code)) {
        LogError("Found UnKnown Err{}", Net::NameOf(code));
        Utils::EventSystem::Broadcast(BaseEventEnum::UnKnownErr, /*onMainThread=*/false, code);
    }
    return code;
}

}  // namespace Quorvane::Base
