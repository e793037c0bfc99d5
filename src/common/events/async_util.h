// Two ways to be rid of a task's exception. The engine resumes every task on the main thread, so neither has to
// switch threads.
#pragma once

#include "common/log/log_helper.h"
#include "engine/task/task.h"

namespace Quorvane::Utils::AsyncUtil {

// A failure goes to `onException` and gives T's empty value; without the callback the returned task fails.
template <class T>
Engine::Task<T> RunAndReturnMainThread(Engine::Task<T> task, ExceptionCallback onException) {
    try {
        co_return co_await task;
    } catch (const std::exception&) {
        if (!onException) throw;
        onException(std::current_exception());
    }
    co_return T();
}

// Without the callback a failure is left to the engine, which logs it.
inline void SafeFireAndForget(Engine::Task<> task, ExceptionCallback onException) {
    RunAndReturnMainThread(std::move(task), std::move(onException));
}

}  // namespace Quorvane::Utils::AsyncUtil
