// File access for the saves. It is the platform kit's, under the names that the game's own code uses.
#pragma once

#include "engine/device/device.h"
#include "platform/kit/file_util.h"

namespace SwitchUtil::FileUtil {

using namespace Yrm::FileUtil;

// The folder of the save files.
inline std::string persistentDataPath() {
    return Engine::Device::Info().PersistentFolder;
}

inline void WriteAllText(const std::string& path, std::string_view contents,
                         std::size_t limit = Engine::Files::LargestRecord) {
    WriteFile(path, contents, limit);
}

inline std::string ReadAllText(const std::string& path, std::size_t limit = std::string::npos) {
    return ReadFile(path, limit);
}

}  // namespace SwitchUtil::FileUtil
