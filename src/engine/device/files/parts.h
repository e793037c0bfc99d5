// What the parts of the file layer share, and only they: the rest of the game sees files.h alone.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/files.h"

namespace Engine::Files {

constexpr mode_t FileMode = 0600, FolderMode = 0700;

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    bool IsOpen() const { return _descriptor >= 0; }
    bool Sync() const { return fsync(_descriptor) == 0; }

    bool IsRegularFile() const;

    // A regular file with no other name, as the open file shows, whatever has its name by now: one with another
    // link belongs elsewhere too.
    bool IsOwnFile() const;

    std::optional<std::uintmax_t> Size() const;

    // None, with errno set, when the file can't be read or passes the bound (EFBIG).
    std::optional<std::string> ReadAll(std::size_t limit) const;

    bool WriteAll(std::string_view content) const;

private:
    int _descriptor;
};

Descriptor OpenAt(int folder, const std::string& name, int flags);

// Paths and the held folders.

// A folder held open, with the name of an entry in it; the operations go through the descriptor, so nothing that
// changes the folders on the way can lead them elsewhere afterwards.
struct Entry {
    Descriptor Folder;
    std::string Name;
    bool IsGuarded = false;
};

// The data folder that holds a path, if one does (the outermost, as the internal folder lies in the persistent one),
// with the names that lead from it to the path.
struct InDataFolder {
    std::string Folder;
    std::vector<std::string> Rest;
};

std::optional<InDataFolder> DataFolderOf(const std::string& path);

// Opens a folder. Inside the data folder each folder on the way must be a real one: a link is refused, and so is "..".
// `makeMissing` makes those that are missing and sets aside whatever else lies in their place.
Descriptor OpenFolder(const std::string& path, bool makeMissing = false);

// None, with errno set, when the folder can't be opened or the name is no file's.
std::optional<Entry> EntryOf(const std::string& path, bool makeMissing = false);

// A rename lasts through a power cut only once the folder is on disk.
void SyncFolder(const Entry& entry);

// Entries and the listing of names.

// Gives each name in the folder to `take` as it is read, so that a folder of a million names costs no more memory than
// what `take` keeps of them.
void ForEachName(int folder, const std::function<void(std::string_view)>& take);

std::vector<std::string> NamesIn(int folder);

// Whether the folder holds no name, however many it might.
bool IsEmptyFolder(int folder);

// Whether what holds the name is a regular file of the game's own: a file with another link belongs elsewhere too.
bool IsOwnFile(int folder, const std::string& name);

// Removes whatever has the name, a folder with all it holds included. A link is removed, never followed.
bool RemoveEntry(int folder, const std::string& name, int depth = 0);

// Copies and set-asides.

// SetAside within a folder held open: the copy's name, or none with errno set.
std::optional<std::string> SetAsideIn(int folder, const std::string& name, std::string_view mark = DamagedMark);

// Frees a name for the game to make anew: a file or a link there is removed, and whatever cannot be (a folder) is
// set aside.
bool MakeRoom(int folder, const std::string& name);

}  // namespace Engine::Files
