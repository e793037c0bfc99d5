/*
 * Installs the concrete log, JSON, storage and resource implementations behind the library's
 * facades and then, since its loader reads through the storage and the JSON facade, the channel's
 * record in CommonConfig.
 */
#include "common/common_agent.h"

#include "common/config/common_config_manager.h"
#include "common/data/concrete_data_file_agent.h"
#include "common/data/json.h"
#include "common/data/resources_helper.h"
#include "common/log/concrete_log.h"
#include "engine/process_state.h"

namespace OstraCommon::Util::CommonAgent {

using namespace Quorvane;

namespace {

struct State {
    bool IsInit = false;
} state;

const Engine::ProcessState::Resets resets([] { state = {}; });

}  // namespace

void Init(const std::string& channelName) {
    if (state.IsInit) return;

    // The log comes first, to hear of the other steps' failures, and the storage before the file that it reads.
    Log::LogHelper::Instance().Init(std::make_shared<Wrapper::ConcreteLog>(), false);
    Utils::JsonHelper::Instance().Inject(std::make_shared<Wrapper::ConcreteJson>());
    const auto storage = std::make_shared<Wrapper::ConcreteDataFileAgent>();
    Data::DataHelper::Instance().Init(storage, storage, false);
    Resources::ResourcesHelper::Instance().Inject(std::make_shared<Wrapper::ConcreteResources>());
    Common::CommonConfig::SetConfig(Config::CommonConfigManager::CommonConfig(), false);
    // If the file gave no record, Config() logs an error and installs a default one to take the
    // name.
    if (!channelName.empty()) Common::CommonConfig::Config().SetChannelName(channelName);
    // Set last, so that the next call after a step that throws runs them all again.
    state.IsInit = true;
}

}  // namespace OstraCommon::Util::CommonAgent
