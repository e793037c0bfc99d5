// Tagged actions that run at once and can be run again, a limited number of times, by a callback of the same tag.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "common/contracts.h"
#include "common/events/event.h"
#include "common/singleton.h"

namespace Quorvane::Utils {

struct IReAction {
    virtual ~IReAction() = default;
    virtual void Invoke() = 0;

    std::string Tag;
    int MaxCount = 0;
    int Count = 0;  // repetitions left
};

struct IReCallback {
    virtual ~IReCallback() = default;

    // The action to run next, or null when the attempts are over.
    virtual std::shared_ptr<IReAction> Callback(std::shared_ptr<IReAction> beforeAction) = 0;

    std::string Tag;
};

struct IRedundancyManager {
    virtual ~IRedundancyManager() = default;
    virtual void AddAction(std::shared_ptr<IReAction> action) = 0;
    virtual void SetCallback(IReCallback& callback) = 0;
};

class NetReAction final : public IReAction {
public:
    static std::shared_ptr<NetReAction> Create(std::string tag, int maxCount, int count, Action func);
    static void RunAction(std::string tag, int maxCount, int count, Action func);

    void Invoke() override { _action(); }

private:
    Action _action;
};

struct NetReCallback final : IReCallback {
    std::shared_ptr<IReAction> Callback(std::shared_ptr<IReAction> beforeAction) override;
};

class RedundancyManager final : public Common::Singleton<RedundancyManager>,
                                public IRedundancyManager,
                                public Common::IPool<IReCallback> {
public:
    void AddAction(std::shared_ptr<IReAction> action) override;
    void SetCallback(IReCallback& callback) override;

    // The stored callbacks: `Take` is given a tag, `Store` a shared_ptr<IReCallback>.
    std::shared_ptr<IReCallback> Take(const Arguments& data) override;
    std::shared_ptr<IReCallback> Store(const Arguments& data) override;
    bool CleanUp(const IReCallback& reCallback, const Arguments& extra) override;
    void Clear() override;

private:
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<IReAction>> iReActionDic;
    std::map<std::string, std::shared_ptr<IReCallback>> iReCallbackDic;
};

}  // namespace Quorvane::Utils
