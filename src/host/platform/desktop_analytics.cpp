#include "host/platform/desktop_analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "platform/kit/crypt_util.h"
#include "platform/local_time.h"

namespace Host {
namespace {

// A full file replaces the one before it, so the two never take more than twice this.
constexpr std::uintmax_t LargestFile = 1 << 20;

void AppendLine(const std::string& line) {
    const std::string path = Engine::Device::Info().InternalFolder + "/analytics.jsonl";
    std::error_code error;
    if (std::filesystem::file_size(path, error) > LargestFile && !error)
        std::filesystem::rename(path, path + ".old", error);
    if (!(std::ofstream(path, std::ios::app) << line << std::endl)) Engine::Log::Warning("cannot add to {}", path);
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
