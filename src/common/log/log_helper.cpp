#include "common/log/log_helper.h"

#include "common/time/time_util.h"
#include "engine/process_state.h"

namespace Quorvane::Log {

LogData::LogData(std::string data, LogType logType, std::string tag1, int tag2)
    : logType(logType),
      Tag1(std::move(tag1)),
      Tag2(tag2),
      data(std::move(data)),
      UnixTick(Utils::TimeUtil::Unix(DateTime::Now())) {}

void ILog::LogWarning(const std::string& message, const Tag& tag) {
    AddLog(message, LogType::Warning, tag.text, tag.number);
}

void ILog::LogError(const std::string& message, const Tag& tag) {
    AddLog(message, LogType::Error, tag.text, tag.number);
}

void LogHelper::Init(std::shared_ptr<ILog> store, bool force) {
    if (IsInit && !force) {
        LogError(
            "请勿重复设置log代理，如果需要重置代理，请将force参数改为true强制设置，重置log代理可能造成当前日志数据丢"
            "失");
        return;
    }
    _agent = std::move(store);
    IsInit = true;
}

void LogHelper::AddLog(const std::string& data, LogType logType, const std::string& tag1, int tag2) {
    if (_agent) _agent->AddLog(data, logType, tag1, tag2);
}

void LogHelper::ShowLog(const std::string& data, LogType logType) {
    if (_agent) _agent->ShowLog(data, logType);
}

void LogHelper::ClearLog() {
    if (_agent) _agent->ClearLog();
}

void LogHelper::ReadLog(const std::string& data) {
    if (_agent) _agent->ReadLog(data);
}

ILog::Texts LogHelper::GetAllLog() {
    return _agent ? _agent->GetAllLog() : Texts{};
}

ILog::Texts LogHelper::FindLog(const std::string& keyword) {
    return _agent ? _agent->FindLog(keyword) : Texts{};
}

ILog::Texts LogHelper::FindTagLog(const std::string& tag) {
    return _agent ? _agent->FindTagLog(tag) : Texts{};
}

ILog::Texts LogHelper::FindTagLog(int tag) {
    return _agent ? _agent->FindTagLog(tag) : Texts{};
}

}  // namespace Quorvane::Log

namespace Quorvane {

std::string Describe(std::exception_ptr failure) {
    if (!failure) return "";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&exception);
        return exception.what() + (nested ? " " + Describe(nested->nested_ptr()) : "");
    }
}

void Guard(std::string_view name, const Action& raise) {
    try {
        raise();
    } catch (const std::exception&) {
        LogError("{} Get Err:{}", name, Describe(std::current_exception()));
    }
}

namespace {

const Engine::ProcessState::Restores restores(Log::LogHelper::IsShowLog);

}  // namespace

}  // namespace Quorvane
