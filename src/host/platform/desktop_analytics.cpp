#include "host/platform/desktop_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/files.h"
#include "platform/kit/crypt_util.h"
#include "platform/local_time.h"

namespace Host {
namespace {

// A full file replaces the one before it, so the two never take more than twice this.
constexpr std::size_t LargestFile = 1 << 20;

// Each event adds its own line and nothing more; a link in the file's place is set aside, never followed.
void AppendLine(const std::string& line) {
    using namespace Engine;
    const std::string path = Device::Info().InternalFolder + "/analytics.jsonl";
    try {
        Files::Append(path, line + '\n', LargestFile);
    } catch (const std::exception& error) {
        Log::Warning("cannot add to {}: {}", path, error.what());
    }
}

}  // namespace

std::string DesktopAnalytics::DeviceId() {
    // The device's own id is half of the saves' key, so only its digest is written down.
    return Yrm::CryptUtil::GetMD5(Engine::Device::Info().Id);
}

void DesktopAnalytics::Track(const std::string& event, const Properties& properties) {
    Properties all = properties;
    all.insert(all.end(), _superProperties.begin(), _superProperties.end());
    Events.push_back(Append("track", event, all));
}

std::string DesktopAnalytics::Append(const char* type, const std::string& name, const Properties& properties) {
    nlohmann::ordered_json record{{"time", Tessimar::LocalTimeText()}, {"type", type}};
    if (!name.empty()) record["name"] = name;
    auto& values = record["properties"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) std::visit([&](const auto& held) { values[key] = held; }, value);

    const std::string line = record.dump();
    AppendLine(line);
    return line;
}

}  // namespace Host
