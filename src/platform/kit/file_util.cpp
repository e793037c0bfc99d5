#include "platform/kit/file_util.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/device/files.h"

namespace Yrm::FileUtil {
namespace {

using namespace Engine;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string InternalPersistentPath() {
    const DeviceInfo& device = Device::Info();
    if (!device.InternalFolder.empty()) return device.InternalFolder;
    Log::Error("the host has no internal files folder; using {}", device.PersistentFolder);
    return device.PersistentFolder;
}

bool Exists(const std::string& path) {
    const bool exists = Files::Exists(path);
    Log::Info("FlieUtil Exists: {} Path: {}", exists ? "True" : "False", path);
    return exists;
}

void WriteFile(const std::string& path, std::string_view contents, std::size_t limit) {
    if (Files::IsWithin(path, Device::Info().AssetFolder))
        Log::Error("无法在非编辑器平台中向streamingAssetsPath写入数据");
    else
        Files::Write(path, contents, limit);
}

std::string ReadFile(const std::string& path, std::size_t limit) {
    const std::string text = ReadByte(path, limit);
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

void WriteByte(const std::string& path, std::string_view bytes, std::size_t limit) {
    if (Files::IsWithin(path, Device::Info().PersistentFolder))
        Files::Write(path, bytes, limit);
    else
        Log::Error("无法在非编辑器平台中向persistentDataPath以外的路径写入数据");
}

std::string ReadByte(const std::string& path, std::size_t limit) {
    int cause = 0;
    if (auto bytes = Files::Read(path, limit, cause)) return *bytes;
    if (cause == EFBIG)
        throw std::system_error(cause, std::generic_category(),
                                fmt::format("{} holds more than {} bytes", path, limit));
    throw std::system_error(cause, std::generic_category(), path + " cannot be read");
}

}  // namespace Yrm::FileUtil
