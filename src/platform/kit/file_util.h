// Whole files, for the platform services: the device's files as the library reaches them (common/data), with the
// names the platform's code uses. Reading a missing file, one that is no regular file, or one longer than the limit
// given, throws; a write to the wrong folder is only logged.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/files.h"

namespace Yrm::FileUtil {

std::string InternalPersistentPath();
bool Exists(const std::string& path);

// Refuses the folder of the shipped files, and contents past the bound that the file is read with.
void WriteFile(const std::string& path, std::string_view contents, std::size_t limit = Engine::Files::LargestRecord);
// Without a byte order mark at the start.
std::string ReadFile(const std::string& path, std::size_t limit = Engine::Files::LargestRecord);

// Refuses everything outside the persistent folder.
void WriteByte(const std::string& path, std::string_view bytes, std::size_t limit = Engine::Files::LargestRecord);
std::string ReadByte(const std::string& path, std::size_t limit = Engine::Files::LargestRecord);

}  // namespace Yrm::FileUtil
