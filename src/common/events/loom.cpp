#include "common/events/loom.h"

#include <thread>

#include "engine/device/time.h"
#include "engine/process_state.h"
#include "engine/scene/game_object.h"

namespace OstraCommon::Utils {

Loom* Loom::Current() {
    Initialize();
    const std::lock_guard lock(mutex);
    return _current;
}

void Loom::Initialize() {
    if (initialized) return;
    const Engine::ObjectRef holder = Engine::GameObject::Create("Loom");
    holder->KeepAcrossScenes();
    holder->Add<Loom>();
}

void Loom::QueueOnMainThread(Action action, float time) {
    Initialize();
    const std::lock_guard lock(mutex);
    if (!_current) return;
    if (time == 0) {
        _current->_actions.push_back(std::move(action));
    } else {
        _current->_delayed.push_back({_current->_now + time, std::move(action)});
    }
}

void Loom::RunAsync(Action action) {
    Initialize();
    while (numThreads >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    std::thread([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Nobody waits for the action, so there is nobody to tell.
        }
        --numThreads;
    }).detach();
}

void Loom::AddTaskAndStart(Engine::Routine routine, int id) {
    AddTask(std::move(routine), id);
    StartTask(id);
}

void Loom::AddTask(Engine::Routine routine, int id) {
    TaskIEDic.try_emplace(id, std::move(routine));
}

void Loom::StartTask(int id) {
    Loom* loom = Current();
    if (!loom || !TaskIEDic.contains(id)) return;

    // A routine that was started before simply goes on from where it is.
    const Engine::Routine routine = TaskIEDic[id];
    if (TaskCorDic.try_emplace(id, routine).second) loom->StartRoutine(routine);
}

void Loom::CancelTask(int id) {
    if (const auto running = TaskCorDic.extract(id)) {
        running.mapped().Stop();
        TaskIEDic.erase(id);
    }
}

void Loom::ClearAllTask() {
    while (!TaskCorDic.empty()) CancelTask(TaskCorDic.begin()->first);
}

void Loom::OnCreate() {
    const std::lock_guard lock(mutex);
    _current = this;
    _now = Engine::Time::Now();
    initialized = true;
}

void Loom::OnUpdate() {
    for (const Action& action : TakeActions()) action();
    for (const Action& action : TakeDueActions()) action();
}

void Loom::OnDisable() {
    const std::lock_guard lock(mutex);
    if (_current == this) _current = nullptr;
}

std::vector<Loom::Action> Loom::TakeActions() {
    const std::lock_guard lock(mutex);
    _now = Engine::Time::Now();
    return std::exchange(_actions, {});
}

std::vector<Loom::Action> Loom::TakeDueActions() {
    const std::lock_guard lock(mutex);
    std::vector<Action> due;
    for (DelayedQueueItem& item : std::exchange(_delayed, {})) {
        if (item.time <= _now) {
            due.push_back(std::move(item.action));
        } else {
            _delayed.push_back(std::move(item));
        }
    }
    return due;
}

const Engine::ProcessState::Resets Loom::resets([fresh = Engine::ProcessState::Restore(_current, initialized)] {
    TaskIEDic.clear();
    TaskCorDic.clear();
    const std::lock_guard lock(mutex);
    fresh();
});

}  // namespace OstraCommon::Utils
