/*
 * Keeps each started action under its tag until SetCallback takes it out, asks the callback
 * whether it may run again, and hands it back to AddAction. One mutex guards both maps and is
 * never held while an action or a callback runs, since it is not recursive and either may call the
 * manager again.
 */
#include "common/util/redundancy_manager.h"

#include "common/log/log_helper.h"

namespace Quorvane::Utils {

std::shared_ptr<NetReAction> NetReAction::Create(std::string tag, int maxCount, int count, Action func) {
    auto action = std::make_shared<NetReAction>();
    action->Tag = std::move(tag);
    action->MaxCount = maxCount;
    action->Count = count;
    action->_action = std::move(func);
    return action;
}

void NetReAction::RunAction(std::string tag, int maxCount, int count, Action func) {
    RedundancyManager::Instance().AddAction(Create(std::move(tag), maxCount, count, std::move(func)));
}

std::shared_ptr<IReAction> NetReCallback::Callback(std::shared_ptr<IReAction> beforeAction) {
    if (!beforeAction) LogError("NetReCallback {} get null beforeAction", Tag);
    if (!beforeAction || beforeAction->Count <= 0) return nullptr;
    // With Count 2 the action runs three times: once when added, then with 1 and 0 left. The next
    // callback finds 0 and ends it.
    --beforeAction->Count;
    return beforeAction;
}

void RedundancyManager::AddAction(std::shared_ptr<IReAction> action) {
    // The lock lasts only for this if statement, so Invoke below runs without it. A tag already
    // waiting keeps its first action, and the new one is not run.
    if (const std::lock_guard lock(mutex); !iReActionDic.emplace(action->Tag, action).second) {
        LogError("fail add reaction tag: {}", action->Tag);
        return;
    }
    action->Invoke();
}

void RedundancyManager::SetCallback(IReCallback& callback) {
    std::unique_lock lock(mutex);
    // Taking the entry out frees the tag; otherwise AddAction would refuse the repetition as a
    // duplicate.
    const auto waiting = iReActionDic.extract(callback.Tag);
    lock.unlock();

    if (!waiting) {
        LogError("fail solve callback {}", callback.Tag);
    } else if (auto next = callback.Callback(waiting.mapped())) {
        AddAction(std::move(next));
    } else {
        LogError("no attempts left for reaction tag: {}", callback.Tag);
    }
}

std::shared_ptr<IReCallback> RedundancyManager::Take(const Arguments& data) {
    const std::lock_guard lock(mutex);
    // The argument must hold a std::string; a string literal stored in the any would make the cast
    // throw.
    const auto found = iReCallbackDic.find(std::any_cast<std::string>(data.at(0)));
    return found == iReCallbackDic.end() ? nullptr : found->second;
}

std::shared_ptr<IReCallback> RedundancyManager::Store(const Arguments& data) {
    auto callback = std::any_cast<std::shared_ptr<IReCallback>>(data.at(0));
    const std::lock_guard lock(mutex);
    if (!iReCallbackDic.emplace(callback->Tag, callback).second) LogError("fail store IReCallback {}", callback->Tag);
    return callback;
}

bool RedundancyManager::CleanUp(const IReCallback& reCallback, const Arguments&) {
    const std::lock_guard lock(mutex);
    // The copied key stays valid even if erasing destroys the callback that owns the tag.
    return iReCallbackDic.erase(std::string(reCallback.Tag)) > 0;
}

void RedundancyManager::Clear() {
    const std::lock_guard lock(mutex);
    iReCallbackDic.clear();
}

}  // namespace Quorvane::Utils
