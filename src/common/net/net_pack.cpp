#include "common/net/net_pack.h"

namespace Quorvane::Net::NetData {

NetPack::NetPack(std::uint16_t size) : BaseByteBuff(size + HEADER_SIZE) {
    Clear();
}

NetPack::NetPack(Bytes src) : BaseByteBuff(std::move(src)) {
    _Reserve(HEADER_SIZE);
    SetPosRead(HEADER_SIZE);
}

NetPack::NetPack(ByteSpan src, std::size_t srcIdx, std::size_t len)
    : NetPack(BaseByteBuff(src, srcIdx, len).LeftBuf()) {}

void NetPack::Clear() {
    Clear(HEADER_SIZE);
    SetOpCode(0);
    SetNetPackType(TYPE_TCP);
}

NetPackFactory::NetPackFactory()
    : TypeFactory(
          [](const Arguments& data) {
              if (auto request = TryMake<NetPack, std::uint16_t>(data)) return request;
              if (auto whole = TryMake<NetPack, Bytes>(data)) return whole;
              return TryMake<NetPack, Bytes, std::size_t, std::size_t>(data);
          },
          "NetPackFactory get no concrete INetPack") {}

}  // namespace Quorvane::Net::NetData
