// Finding a server's address in two steps, fetching and then choosing, by a module whose last data is remembered.
#pragma once

#include <map>
#include <typeindex>

#include "common/log/log_helper.h"
#include "common/net/ip_util.h"
#include "engine/task/task.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::Utils {

class IPModule {
public:
    virtual ~IPModule() = default;

    virtual Engine::Task<std::string> GetIPData(std::string extra) = 0;

    // `orginIP_Port` is the address in use now, "" when there is none.
    virtual Engine::Task<std::optional<Address>> GetIP_Port(std::string ipdata, std::string orginIP_Port, bool ping,
                                                            std::string extra) = 0;

    // Called before each fresh fetch.
    virtual void Reflesh() = 0;
};

// Asks the login server. `extra` is the kind of server wanted, a blank, and the login server's address.
class CommonSvrIPModule final : public IPModule {
public:
    Engine::Task<std::string> GetIPData(std::string extra) override;
    Engine::Task<std::optional<Address>> GetIP_Port(std::string ipdata, std::string orginIP_Port, bool ping,
                                                    std::string extra) override;
    void Reflesh() override;
};

class IPManager {
public:
    // A failure of the module is logged, handed to `exp` and gives no address.
    template <std::derived_from<IPModule> T>
    static Engine::Task<std::optional<Address>> GetIP_Port(std::string orginIP_Port, bool ping, bool foceNet,
                                                           std::string extra, ExceptionCallback exp) {
        Entry& entry = cache[typeid(T)];
        const bool isNew = !entry.module;
        if (isNew) entry.module = std::make_unique<T>();
        return LookUp(&entry, foceNet || isNew, std::move(orginIP_Port), ping, std::move(extra), std::move(exp));
    }

private:
    struct Entry {
        std::unique_ptr<IPModule> module;
        std::string data;
    };

    static Engine::Task<std::optional<Address>> LookUp(Entry* entry, bool fetches, std::string orginIP_Port, bool ping,
                                                       std::string extra, ExceptionCallback exp);

    // Never emptied, so an entry may be held across a wait.
    static inline std::map<std::type_index, Entry> cache;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::Utils
