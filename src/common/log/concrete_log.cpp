#include "common/log/concrete_log.h"

#include "common/data/json.h"
#include "engine/base/log.h"

namespace OstraCommon::Wrapper {
namespace {

// A store that has grown past this starts again from nothing.
constexpr std::size_t Capacity = 200;

}  // namespace

void ConcreteLog::AddLog(const std::string& data, LogType logType, const std::string& tag1, int tag2) {
    {
        const std::lock_guard lock(mutex);
        if (logDatas.size() > Capacity) logDatas.clear();
        logDatas.emplace_back(data, logType, tag1, tag2);
    }
    if (Quorvane::Log::LogHelper::IsShowLog) {
        ShowLog(data, logType);
    } else if (logType == LogType::Error) {
        Engine::Log::CountError();
    }
}

void ConcreteLog::ShowLog(const std::string& data, LogType logType) {
    using Engine::Log::Level;
    switch (logType) {
        case LogType::Error: return Engine::Log::Write(Level::Error, data);
        case LogType::Warning: return Engine::Log::Write(Level::Warning, data);
        default: return Engine::Log::Write(Level::Info, data);
    }
}

void ConcreteLog::ClearLog() {
    const std::lock_guard lock(mutex);
    logDatas.clear();
}

void ConcreteLog::ReadLog(const std::string& data) {
    using Records = std::vector<Quorvane::Json>;

    // All are read before any is added, so that a damaged import leaves nothing behind.
    std::vector<std::pair<std::string, LogType>> imported;
    for (const auto& record : Quorvane::Utils::JsonHelper::Instance().ParseJson<Records>(data).value_or(Records{})) {
        auto& [text, level] = imported.emplace_back();
        Quorvane::ReadMember(record, "data", text);
        Quorvane::ReadMember(record, "logType", level);
    }
    for (const auto& [text, level] : imported) AddLog(text, level, "", -1);
}

ConcreteLog::Texts ConcreteLog::GetAllLog() {
    return Find([](const LogData&) { return true; });
}

ConcreteLog::Texts ConcreteLog::FindLog(const std::string& keyword) {
    return Find([&](const LogData& record) { return record.data.find(keyword) != std::string::npos; });
}

ConcreteLog::Texts ConcreteLog::FindTagLog(const std::string& tag) {
    return Find([&](const LogData& record) { return record.Tag1 == tag; });
}

ConcreteLog::Texts ConcreteLog::FindTagLog(int tag) {
    return Find([&](const LogData& record) { return record.Tag2 == tag; });
}

ConcreteLog::Texts ConcreteLog::Find(const std::function<bool(const LogData&)>& matches) {
    const std::lock_guard lock(mutex);
    Texts texts;
    for (const LogData& record : logDatas) {
        if (matches(record)) texts.push_back(record.ToString());
    }
    return texts;
}

}  // namespace OstraCommon::Wrapper
