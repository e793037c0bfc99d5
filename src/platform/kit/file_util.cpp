/*
 * Passes the platform services' file calls on to the common device files, adding a log line to
 * existence checks and dropping the byte order mark from texts.
 */
#include "platform/kit/file_util.h"

#include "common/data/concrete_data_file_agent.h"

namespace Yrm::FileUtil {
namespace {

using namespace Engine;
namespace DeviceFiles = OstraCommon::Wrapper::DeviceFiles;

// U+FEFF in UTF-8, three bytes long.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string InternalPersistentPath() {
    return DeviceFiles::InternalPersistentPath();
}

bool Exists(const std::string& path) {
    const bool exists = Files::Exists(path);
    Log::Info("FlieUtil Exists: {} Path: {}", exists ? "True" : "False", path);
    return exists;
}

void WriteFile(const std::string& path, std::string_view contents, std::size_t limit) {
    DeviceFiles::WriteText(path, contents, limit);
}

// The mark is removed after reading, so its three bytes count towards the limit. ReadByte leaves
// it in place.
std::string ReadFile(const std::string& path, std::size_t limit) {
    const std::string text = ReadByte(path, limit);
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

void WriteByte(const std::string& path, std::string_view bytes, std::size_t limit) {
    DeviceFiles::WriteBytes(path, bytes, limit);
}

std::string ReadByte(const std::string& path, std::size_t limit) {
    return DeviceFiles::Read(path, limit);
}

}  // namespace Yrm::FileUtil
