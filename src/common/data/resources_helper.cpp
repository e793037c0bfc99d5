#include "common/data/resources_helper.h"

#include <map>
#include <stdexcept>

#include "engine/device/files.h"
#include "engine/process_state.h"

namespace Quorvane::Resources {

std::any ResourcesHelper::LoadAsset(const std::string& resPath) {
    if (!_resources) throw std::logic_error("ResourcesHelper is used before CommonAgent::Init");
    return _resources->LoadAsset(resPath);
}

}  // namespace Quorvane::Resources

namespace OstraCommon::Wrapper {
namespace {

std::map<std::string, std::any> storedAssets;

}  // namespace

std::string TextAsset::Text() const {
    return Engine::Files::ReadAsset(File).value_or("");
}

void ConcreteResources::Store(const std::string& resPath, std::any asset) {
    storedAssets[resPath] = std::move(asset);
}

std::any ConcreteResources::LoadAsset(const std::string& resPath) {
    const auto found = storedAssets.find(resPath);
    return found == storedAssets.end() ? std::any() : found->second;
}

namespace {

const Engine::ProcessState::Resets resets([] { storedAssets.clear(); });

}  // namespace

}  // namespace OstraCommon::Wrapper
