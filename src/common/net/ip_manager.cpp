#include "common/net/ip_manager.h"

#include <unistd.h>

#include "common/net/http_agent.h"
#include "common/text.h"
#include "engine/process_state.h"

namespace Quorvane::Utils {

using Engine::Task;

namespace {

constexpr std::string_view NoAddress = ":0";

}  // namespace

Task<std::string> CommonSvrIPModule::GetIPData(std::string extra) {
    LogInfo("CommonSvrIPModule GetIPData extra:{}", extra);
    const auto words = Split(extra, ' ');
    const std::string kind = words.at(0);
    const auto login = IPUtil::ParseToIP_Port(words.at(1));
    if (!login) throw std::invalid_argument("the login server's address is not known");

    const auto agent = Net::Http::HttpRpcClientFactory::Instance().Create({login->ip, login->port});
    const auto call = agent->CallRpc(Net::RpcEnum::Rpc_get_meta, [&](auto& request) { request.WriteString(kind); });
    const Net::Http::Packet reply = co_await call;

    std::string data;
    if (reply) {
        const std::int32_t serverId = reply->ReadInt32();
        const Address address{reply->ReadString(), reply->ReadUInt16()};
        LogInfo("CommonSvrIPModule GetIPData pack data {0},{1},{2}", serverId, address.ip, address.port);
        data = address.ToString();
    }
    if (!reply || data == NoAddress) LogError("cannot get {0} svr from {1}", kind, TupleForm(login));
    co_return data;
}

Task<std::optional<Address>> CommonSvrIPModule::GetIP_Port(std::string ipdata, std::string orginIP_Port, bool,
                                                           std::string) {
    LogInfo("CommonSvrIPModule GetIP_Port {}|||{}", ipdata, orginIP_Port);
    if (ipdata == orginIP_Port || ipdata == NoAddress) co_return std::nullopt;
    co_return IPUtil::ParseToIP_Port(ipdata);
}

void CommonSvrIPModule::Reflesh() {
    LogInfo("CommonSvrIPModule Reflesh");
}

Task<std::optional<Address>> IPManager::LookUp(Entry* entry, bool fetches, std::string orginIP_Port, bool ping,
                                               std::string extra, ExceptionCallback exp) {
    LogInfo("-=1, thread: {}", gettid());
    std::string_view failureMark = "----";
    try {
        if (fetches) {
            entry->module->Reflesh();
            entry->data = co_await entry->module->GetIPData(extra);
            LogInfo("-=2, thread: {0} data: {1}", gettid(), entry->data);
        } else {
            LogInfo("use cache {}", entry->data);
        }
        failureMark = "---";
        const auto address = co_await entry->module->GetIP_Port(entry->data, orginIP_Port, ping, extra);
        LogInfo("-=3, thread: {0} result: {1}", gettid(), TupleForm(address));
        co_return address;
    } catch (const std::exception&) {
        LogError("{}{}", failureMark, Describe(std::current_exception()));
        if (exp) exp(std::current_exception());
    }
    co_return std::nullopt;
}

const Engine::ProcessState::Resets IPManager::resets([] { cache.clear(); });

}  // namespace Quorvane::Utils
