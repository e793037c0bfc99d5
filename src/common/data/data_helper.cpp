#include "common/data/data_helper.h"

#include "common/log/log_helper.h"

namespace Quorvane::Data {
namespace {

template <class Agent>
Agent& Installed(const std::shared_ptr<Agent>& agent) {
    if (!agent) throw std::logic_error("DataHelper is used before CommonAgent::Init");
    return *agent;
}

}  // namespace

void DataHelper::Init(std::shared_ptr<IDataAgent> entries, std::shared_ptr<IFileAgent> files, bool force) {
    if (IsInit && !force) {
        LogError(
            "请勿重复设置数据代理，如果需要重置代理，请将force参数改为true强制设置，重复设置数据代理可能造成当前数据状"
            "态丢失");
        return;
    }
    dataAgent = std::move(entries);
    fileAgent = std::move(files);
    IsInit = true;
}

std::string DataHelper::GetString(const std::string& key, const std::string& defaultValue) {
    return Entries().GetString(key, defaultValue);
}

float DataHelper::GetFloat(const std::string& key, float defaultValue) {
    return Entries().GetFloat(key, defaultValue);
}

IDataAgent& DataHelper::Entries() const {
    return Installed(dataAgent);
}

IFileAgent& DataHelper::Files() const {
    return Installed(fileAgent);
}

}  // namespace Quorvane::Data
