#include "engine/task/task.h"

#include <map>
#include <unordered_set>
#include <utility>

#include "engine/device/time.h"

namespace Engine {
namespace {

std::unordered_set<void*> liveFrames;

// By the real time at which they end; equal times keep the order they were asked for in.
std::multimap<double, Completion<>> delays;

}  // namespace

namespace Detail {

TaskCore::~TaskCore() {
    if (Error && !IsErrorSeen) Guarded("a task", [this] { Rethrow(); });
}

void TaskCore::Finish() {
    IsDone = true;
    for (const Action& continuation : std::exchange(Continuations, {})) Guarded("a task's continuation", continuation);
}

void TaskCore::Then(Action continuation) {
    IsErrorSeen = true;
    if (IsDone)
        continuation();
    else
        Continuations.push_back(std::move(continuation));
}

void TaskCore::Rethrow() {
    IsErrorSeen = true;
    if (Error) std::rethrow_exception(Error);
}

void ListFrame(std::coroutine_handle<> frame) {
    liveFrames.insert(frame.address());
}

void UnlistFrame(std::coroutine_handle<> frame) {
    liveFrames.erase(frame.address());
}

void ResumeWhenDone(TaskCore& task, std::coroutine_handle<> frame) {
    task.Then([frame] {
        if (liveFrames.contains(frame.address())) frame.resume();
    });
}

}  // namespace Detail

Task<> Delay(float seconds) {
    return delays.emplace(Time::RealNow() + seconds, Completion<>())->second.GetTask();
}

Event<bool>& Tasks::Polled() {
    static StaticEvent<bool> event;
    return event;
}

void Tasks::Advance(bool waitForWork) {
    Polled().Raise(waitForWork);

    // Taken out first: a continuation may ask for a new delay, which must not end in this frame.
    std::vector<Completion<>> due;
    while (!delays.empty() && delays.begin()->first <= Time::RealNow())
        due.push_back(delays.extract(delays.begin()).mapped());
    for (const Completion<>& delay : due) delay.TrySetResult();
}

void Tasks::DropAll() {
    delays.clear();
    while (!liveFrames.empty()) std::coroutine_handle<>::from_address(*liveFrames.begin()).destroy();
}

}  // namespace Engine
