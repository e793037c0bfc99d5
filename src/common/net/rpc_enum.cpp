#include "common/net/rpc_enum.h"

namespace Quorvane::Net {

std::string NameOf(RpcEnum rpc) {
    switch (rpc) {
#define QUORVANE_RPC_NAME(name, number) \
    case RpcEnum::name: return #name;
        QUORVANE_RPC_CATALOGUE(QUORVANE_RPC_NAME)
#undef QUORVANE_RPC_NAME
    }
    return std::to_string(NumberOf(rpc));
}

}  // namespace Quorvane::Net
