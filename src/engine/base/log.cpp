/*
 * Writes labelled lines to standard error; the threshold and the error count are atomic because
 * any thread may log.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace Engine::Log {
namespace {

std::atomic<Level> threshold = Level::Warning;
std::atomic<int> errorCount = 0;

}  // namespace

void Write(Level level, std::string_view text) {
    if (level == Level::Error) CountError();
    if (level < threshold) return;
    constexpr std::string_view labels[] = {"info", "warning", "error"};
    const std::string line = fmt::format("{}: {}\n", labels[static_cast<int>(level)], text);
    // One call for the whole line keeps the lines of different threads from mixing.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetThreshold(Level level) {
    threshold = level;
}

int ErrorCount() {
    return errorCount;
}

void CountError() {
    ++errorCount;
}

void CurrentException(std::string_view source) {
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled;
        // otherwise the process terminates.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", source, error.what());
    } catch (...) {
        Error("{}: unknown exception", source);
    }
}

}  // namespace Engine::Log
