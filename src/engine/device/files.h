// Whole-file reading and safe writing, and a small key/value store kept in the persistent folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace Files {

bool Exists(const std::string& path);

// None when the file is missing or cannot be read, or holds more than `limit` bytes; a file that large is not read.
std::optional<std::string> Read(const std::string& path, std::size_t limit = std::string::npos);

// A baked asset, such as "tables/ItemConfig.json".
std::optional<std::string> ReadAsset(std::string_view path);

// By temporary file, fsync and rename, so the old content stays until the new is whole. The temporary file is made
// afresh: whatever has its name is removed first and never followed, so a link left there redirects nothing. The
// folder must exist. Throws std::system_error.
//
// A write that fails is not forgotten: its content is kept, and written again after the next write of any file that
// goes through, and at each RetryFailedWrites, until it goes through. A later write or removal of that file, or a
// rename onto it, takes its place.
void Write(const std::string& path, std::string_view content);

// Whether the last write of the file failed and is still to be made.
bool IsWritePending(const std::string& path);

// Tries again each write that failed, and gives how many are still to be made. A failure that has been thrown once
// is not logged again.
std::size_t RetryFailedWrites();

// How long every Write so far has taken, syncs included: a measure of the disk rather than of the game.
double MillisecondsWriting();

// Renames a damaged file to a free name beside it ("GD.json.damaged", "GD.json.damaged2"...), which it returns.
std::optional<std::string> SetAside(const std::string& path);

// Moves a file to another name in the same folder, in place of whatever had that name.
bool Rename(const std::string& from, const std::string& to);

bool Remove(const std::string& path);
bool CreateFolders(const std::string& path);

// The full paths of the files directly in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

}  // namespace Files

// Every change is written at once.
namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void Remove(const std::string& key);
void Clear();

// For the runtime.
void Load();

}  // namespace Preferences
}  // namespace Engine
