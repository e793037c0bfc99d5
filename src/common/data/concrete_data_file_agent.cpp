#include "common/data/concrete_data_file_agent.h"

#include <system_error>

#include "engine/device/device.h"

namespace OstraCommon::Wrapper {

using namespace Engine;

namespace {

void WriteWithFolder(const std::string& path, std::string_view contents, std::size_t limit) {
    if (const auto slash = path.rfind('/'); slash != path.npos) Files::CreateFolders(path.substr(0, slash));
    Files::Write(path, contents, limit);
}

}  // namespace

namespace DeviceFiles {

std::string InternalPersistentPath() {
    const DeviceInfo& device = Device::Info();
    if (!device.InternalFolder.empty()) return device.InternalFolder;
    Log::Error("the device has no internal folder; using the persistent one, {}", device.PersistentFolder);
    return device.PersistentFolder;
}

void WriteText(const std::string& path, std::string_view contents, std::size_t limit) {
    if (Files::IsWithin(path, Device::Info().AssetFolder)) {
        Log::Error("无法在非编辑器平台中向streamingAssetsPath写入数据");
        return;
    }
    WriteWithFolder(path, contents, limit);
}

void WriteBytes(const std::string& path, std::string_view bytes, std::size_t limit) {
    if (!Files::IsWithin(path, Device::Info().PersistentFolder)) {
        Log::Error("无法在非编辑器平台中向persistentDataPath以外的路径写入数据");
        return;
    }
    WriteWithFolder(path, bytes, limit);
}

std::string Read(const std::string& path, std::size_t limit) {
    int cause = 0;
    const bool isShipped = Files::IsWithin(path, Device::Info().AssetFolder);
    std::optional<std::string> contents = isShipped ? Files::ReadShipped(path) : Files::Read(path, limit, cause);
    if (contents) return std::move(*contents);
    if (isShipped) cause = Files::Exists(path) ? EFBIG : ENOENT;
    if (cause == EFBIG)
        throw std::system_error(
            cause, std::generic_category(),
            fmt::format("{} holds more than {} bytes", path, isShipped ? Files::LargestAsset : limit));
    throw std::system_error(cause, std::generic_category(), path + " cannot be read");
}

}  // namespace DeviceFiles

bool ConcreteDataFileAgent::HasKey(const std::string& key) {
    return Preferences::Has(key);
}

void ConcreteDataFileAgent::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}

int ConcreteDataFileAgent::GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void ConcreteDataFileAgent::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::string ConcreteDataFileAgent::GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void ConcreteDataFileAgent::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}

float ConcreteDataFileAgent::GetFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

void ConcreteDataFileAgent::DeleteData() {
    Preferences::Clear();
}

void ConcreteDataFileAgent::WriteFile(const std::string& path, const std::string& contents) {
    DeviceFiles::WriteText(path, contents);
}

void ConcreteDataFileAgent::WriteByte(const std::string& path, Quorvane::ByteSpan contents) {
    DeviceFiles::WriteBytes(path, Quorvane::ToText(contents));
}

std::string ConcreteDataFileAgent::InternalPersistentPath() {
    return DeviceFiles::InternalPersistentPath();
}

std::string ConcreteDataFileAgent::ReadFile(const std::string& path) {
    return DeviceFiles::Read(path);
}

Quorvane::Bytes ConcreteDataFileAgent::ReadByte(const std::string& path) {
    return Quorvane::ToBytes(ReadFile(path));
}

bool ConcreteDataFileAgent::Exists(const std::string& path) {
    return Files::Exists(path);
}

void ConcreteDataFileAgent::DeleteFile(const std::string& path) {
    if (Exists(path) && !Files::Remove(path)) throw std::runtime_error("cannot delete " + path);
}

}  // namespace OstraCommon::Wrapper
