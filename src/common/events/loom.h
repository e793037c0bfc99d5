// The main-thread dispatcher: runs queued actions once a frame, small actions on worker threads, and routines by id.
// Make it on the main thread (`Initialize`); after that any thread may queue.
#pragma once

#include <map>
#include <mutex>

#include "common/events/loom_helper.h"
#include "engine/scene/component.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace OstraCommon::Utils {

class Loom final : public Engine::Component, public Quorvane::Utils::ILoom {
public:
    using Action = Quorvane::Action;

    static constexpr int maxThreads = 8;

    // Null once the dispatcher has been disabled; what is queued then is dropped.
    static Loom* Current();
    static void Initialize();

    // `time` is in scaled seconds.
    static void QueueOnMainThread(Action action, float time = 0);

    // Waits while `maxThreads` actions are running. A failure of the action is swallowed.
    static void RunAsync(Action action);

    // An id keeps the first routine that was registered under it.
    static void AddTaskAndStart(Engine::Routine routine, int id);
    static void AddTask(Engine::Routine routine, int id);
    static void StartTask(int id);
    static void CancelTask(int id);
    static void ClearAllTask();

    void RunOnMainThread(Action action, float delayTime) override { QueueOnMainThread(std::move(action), delayTime); }
    void RunAsyncThread(Action action) override { RunAsync(std::move(action)); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct DelayedQueueItem {
        double time;
        Action action;
    };

    std::vector<Action> TakeActions();
    std::vector<Action> TakeDueActions();

    static inline std::atomic<int> numThreads = 0;
    static inline std::atomic<bool> initialized = false;
    static inline std::map<int, Engine::Routine> TaskIEDic, TaskCorDic;

    // The lock guards the members below it.
    static inline std::mutex mutex;
    static inline Loom* _current = nullptr;
    static const Engine::ProcessState::Resets resets;
    std::vector<Action> _actions;
    std::vector<DelayedQueueItem> _delayed;
    double _now = 0;  // a copy of the engine's clock, which other threads may not read
};

}  // namespace OstraCommon::Utils
