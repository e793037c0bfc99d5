// The log store: recent records in memory, echoed to the console while `LogHelper::IsShowLog` is on.
#pragma once

#include <mutex>

#include "common/log/log_helper.h"

namespace OstraCommon::Wrapper {

class ConcreteLog final : public Quorvane::Log::ILog {
public:
    using LogType = Quorvane::Log::LogType;
    using LogData = Quorvane::Log::LogData;

    void AddLog(const std::string& data, LogType logType, const std::string& tag1, int tag2) override;
    void ShowLog(const std::string& data, LogType logType) override;
    void ClearLog() override;
    void ReadLog(const std::string& data) override;
    Texts GetAllLog() override;
    Texts FindLog(const std::string& keyword) override;
    Texts FindTagLog(const std::string& tag) override;
    Texts FindTagLog(int tag) override;

private:
    Texts Find(const std::function<bool(const LogData&)>& matches);

    std::mutex mutex;
    std::vector<LogData> logDatas;
};

}  // namespace OstraCommon::Wrapper
