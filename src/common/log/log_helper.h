// The one way in which the library, the network base and the identity feature log. Any thread may write.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "common/contracts.h"
#include "common/events/event.h"
#include "common/singleton.h"

namespace Quorvane::Log {

enum class LogType { Log, Warning, Error };

// A record is tagged with a text, a number or neither.
struct Tag {
    Tag() = default;
    Tag(const char* text) : text(text) {}
    Tag(std::string text) : text(std::move(text)) {}
    Tag(int number) : number(number) {}

    std::string text;
    int number = -1;
};

struct LogData {
    // Stamps the record with the current time.
    LogData(std::string data, LogType logType, std::string tag1, int tag2);

    const std::string& ToString() const { return data; }

    LogType logType;
    std::string Tag1;
    int Tag2;
    std::string data;
    std::int64_t UnixTick;
};

// A store of log records. The searches give the texts of the matching records.
class ILog {
public:
    using Texts = std::vector<std::string>;

    virtual ~ILog() = default;

    void Log(const std::string& data, const Tag& tag = {}) { AddLog(data, LogType::Log, tag.text, tag.number); }
    void LogWarning(const std::string& message, const Tag& tag = {});
    void LogError(const std::string& message, const Tag& tag = {});

    virtual void AddLog(const std::string& data, LogType logType, const std::string& tag1, int tag2) = 0;
    virtual void ShowLog(const std::string& data, LogType logType) = 0;
    virtual void ClearLog() = 0;

    // Imports the texts and levels of a JSON array of records.
    virtual void ReadLog(const std::string& data) = 0;

    virtual Texts GetAllLog() = 0;
    virtual Texts FindLog(const std::string& keyword) = 0;
    virtual Texts FindTagLog(const std::string& tag) = 0;
    virtual Texts FindTagLog(int tag) = 0;
};

// Forwards to the installed store, and does nothing while there is none.
class LogHelper final : public Common::Singleton<LogHelper>, public ILog, public Common::InitEx<ILog> {
public:
    // Whether the store echoes its records to the console.
    static inline std::atomic<bool> IsShowLog = false;

    void Init(std::shared_ptr<ILog> store, bool force) override;

    void AddLog(const std::string& data, LogType logType, const std::string& tag1, int tag2) override;
    void ShowLog(const std::string& data, LogType logType) override;
    void ClearLog() override;
    void ReadLog(const std::string& data) override;
    Texts GetAllLog() override;
    Texts FindLog(const std::string& keyword) override;
    Texts FindTagLog(const std::string& tag) override;
    Texts FindTagLog(int tag) override;

private:
    std::shared_ptr<ILog> _agent;
};

}  // namespace Quorvane::Log

namespace Quorvane {

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::LogHelper::Instance().Log(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::LogHelper::Instance().LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::LogHelper::Instance().LogError(fmt::format(format, std::forward<Args>(args)...));
}

// Told of a failure that the operation itself gets over. The pointer is null when there was simply no answer.
using ExceptionCallback = std::function<void(std::exception_ptr)>;

// The message of a failure, followed by those of its causes.
std::string Describe(std::exception_ptr failure);

// Runs foreign handlers, whose failure is logged under `name` and goes no further.
void Guard(std::string_view name, const Action& raise);

}  // namespace Quorvane
