// The engine's log, on standard error. Errors are counted: a player keeps playing after one, a test fails.
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace Engine {

namespace Log {

enum class Level { Info, Warning, Error };

// Safe on any thread.
void Write(Level level, std::string_view text);

// Lines below this level are dropped. Warning at start.
void SetThreshold(Level level);

int ErrorCount();

// Counts an error that its reporter keeps in a log of its own instead of printing it.
void CountError();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception being handled as an error of `source`.
void CurrentException(std::string_view source);

}  // namespace Log

// Runs a callback; an exception that escapes it is logged under `source` and the frame goes on.
template <class Callback>
void Guarded(std::string_view source, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException(source);
    }
}

}  // namespace Engine
