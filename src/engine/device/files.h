// Whole-file reading and safe writing, and a small key/value store kept in the persistent folder.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace Files {

// Inside the data folder (the persistent folder and the internal one) anything may lie in a file's place: a pipe, a
// link, a folder, an endless file. There a link is never followed, neither at the file nor at any folder between the
// data folder and it, so nothing done here reaches outside; only regular files are read, within a bound. Elsewhere
// (the assets, the system's files) links are followed.

// Bounds on what a file may hold before it counts as damaged: far beyond what the game writes, far below what would
// strain memory once parsed, which takes many times a file's size. A record is the preferences, the store's orders or
// an identity record, each a few kilobytes at most; a save has a bound of its own. Each file is written with the bound
// it is read with, so that nothing is written that would not be read again. The shipped files, which the game only
// reads, have the assets' bound.
inline constexpr std::size_t LargestLine = 4 << 10;
inline constexpr std::size_t LargestRecord = 256 << 10;
inline constexpr std::size_t LargestAsset = 256 << 20;

// How many set-aside copies of one file are kept: the newest.
inline constexpr int KeptCopies = 5;

// What the name of a set-aside copy adds to its file's: a damaged file's copies, and the copies of files kept aside
// whole for another reason, which are no damage and are never taken back as if they were.
inline constexpr std::string_view DamagedMark = ".damaged";
inline constexpr std::string_view NewerMark = ".newer";

// Whether the path names the folder or lies in it, by the names on the way: "a/b/" is "a/b", and "a/bc" is not in it.
// A path with ".." after the folder's names is not in it, whatever the ".." would lead to.
bool IsWithin(const std::string& path, const std::string& folder);

// The folder that the running game has claimed: what lies in it is reached through this descriptor (which is copied)
// rather than by its path, so that should the folder be moved away, the game keeps to its own and writes nothing into
// whatever then takes the path. Until LetGoOfFolder.
void HoldFolder(const std::string& folder, int descriptor);
void LetGoOfFolder(const std::string& folder);

// Whether anything has that name, a link to nothing included.
bool Exists(const std::string& path);

// None when the file is missing, cannot be read, is no regular file (a pipe, a device, a folder, or in the data folder
// a link), or holds more than `limit` bytes. A file that says it is longer is not read at all, and one that grows while
// it is read is given up as soon as it passes. Never waits for a writer.
std::optional<std::string> Read(const std::string& path, std::size_t limit = LargestRecord);

// The same, with why the file gave none: the error of its opening or reading (ENOENT, EACCES...), EFBIG for a file past
// the bound, ENODEV for what is no regular file of its own.
std::optional<std::string> Read(const std::string& path, std::size_t limit, int& cause);

// The error number of a refused permission (EACCES, EPERM) among causes, or in a std::system_error; 0 for any other.
// A file refused is no damage: it is whole, and becomes readable once its owner or modes are mended.
int RefusalOf(int cause);
int RefusalOf(const std::exception& error);

// Whether the regular file has other names too, as a file linked into a backup has: a change made there would change
// it. Writing it makes it the game's own.
bool HasOtherNames(const std::string& path);

// A baked asset, such as "tables/ItemConfig.json".
std::optional<std::string> ReadAsset(std::string_view path);

// A file that comes with the game, wherever it lies, read within the assets' bound. One that is there but cannot be
// read is logged as an error.
std::optional<std::string> ReadShipped(const std::string& path);

// By temporary file, fsync and rename, so the old content stays until the new is whole. The temporary file is made
// afresh: whatever has its name is removed first and never followed, so a link left there redirects nothing, and what
// cannot be removed (a folder) is set aside; past what can be neither, the next of a few temporary names is taken. A
// folder in the file's own place is set aside too. Content longer than `limit`, the
// bound the file is read with, is refused before anything is touched, and logged as an error. The folder must exist.
// Throws std::system_error (EFBIG for content past its bound).
//
// A write that fails is not forgotten: its content is kept, and written again after the next write of any file that
// goes through, and at each RetryFailedWrites, until it goes through. A later write or removal of that file, or a
// rename onto it, takes its place. Content refused for its bound can never go through, so it is not tried again,
// though the file counts as behind until a later write takes its place.
void Write(const std::string& path, std::string_view content, std::size_t limit = LargestRecord);

// Whether the last write of the file failed and is still to be made.
bool IsWritePending(const std::string& path);

// Tries again each write and each addition that failed, and gives how many are still to be made (a write refused for
// its bound is none of them). A failure that has been thrown once is not logged again.
std::size_t RetryFailedWrites();

// Adds to the end of a file through one descriptor, without reading it or syncing. Whatever is no regular file of the
// game's own (a file with other links belongs elsewhere too) is set aside first. Once the file would pass `limit`, it
// becomes path + ".old", in place of the one before, and a new file begins. Throws std::system_error. Like a write,
// an addition that fails is kept, within `limit`, and added before the next one, or at the next retry.
void Append(const std::string& path, std::string_view content, std::size_t limit);

// How long every Write and Append so far has taken, syncs included: a measure of the disk rather than of the game.
double MillisecondsWriting();

// Renames a damaged file to the next name beside it ("GD.json.damaged", then "GD.json.damaged2"...: the highest number
// is the newest), which it returns; it never takes the place of anything, also where the file system can't be asked
// for a rename that never replaces. Copies with the same mark older than the newest KeptCopies are removed, folders
// with what they hold. Once the numbers run out, the copies kept are numbered again from 1. An empty file or folder
// under a copy's name holds nothing, as the claim on a name that a game killed before its rename leaves: it is never
// counted as a copy, nor found by CopiesOf.
std::optional<std::string> SetAside(const std::string& path, std::string_view mark = DamagedMark);

// Which set-aside copy of `file` a name is, counted as they were made: "X.damaged" (or "X.damaged1") is 1, then
// "X.damaged2" and on. None for any other name.
std::optional<int> CopyNumber(std::string_view name, std::string_view file, std::string_view mark = DamagedMark);

// The paths of the copies set aside of a file, newest first, whatever they are; a folder of any size is gone through
// once, without looking at what each name holds.
std::vector<std::string> CopiesOf(const std::string& path, std::string_view mark = DamagedMark);

// Removes the damaged copies of every file in the folder but the newest KeptCopies of each, whatever they are, and
// the copies of either mark that hold nothing.
void KeepNewestCopies(const std::string& folder);

// Moves a file to another name in the same folder, in place of whatever had that name.
bool Rename(const std::string& from, const std::string& to);

bool Remove(const std::string& path);

// In the data folder, whatever lies in the place of a folder (a link, a file) is set aside and a real folder made.
bool CreateFolders(const std::string& path);

// The full paths of the regular files directly in a folder, sorted.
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
