// Path names, and the data folders that the game holds: how a path inside them is reached without following a link.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/device/device.h"
#include "engine/device/files/parts.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The names on a path, without the empty ones and ".": "a//b/./c/" and "a/b/c" are the same. ".." is kept, as a
// link on the way would make it lead elsewhere than the text says.
std::vector<std::string> PartsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(path))
        if (const std::string name = part; !name.empty() && name != ".") parts.push_back(name);
    return parts;
}

// The names that lead from the folder to the path, or none when it lies elsewhere.
std::optional<std::vector<std::string>> PartsWithin(const std::string& path, const std::string& folder) {
    if (folder.empty() || fs::path(path).is_absolute() != fs::path(folder).is_absolute()) return std::nullopt;
    std::vector<std::string> parts = PartsOf(path);
    const std::vector<std::string> folderParts = PartsOf(folder);
    if (parts.size() < folderParts.size() || !std::equal(folderParts.begin(), folderParts.end(), parts.begin()))
        return std::nullopt;
    parts.erase(parts.begin(), parts.begin() + std::ssize(folderParts));
    return parts;
}

// The data folders that the game holds, by their paths.
struct HeldFolders {
    std::mutex Lock;
    std::map<std::string, Descriptor> ByPath;
};

HeldFolders heldFolders;

// A copy of the held folder's descriptor, or none when the folder is not held.
Descriptor HeldFolder(const std::string& path) {
    const std::scoped_lock lock(heldFolders.Lock);
    const auto held = heldFolders.ByPath.find(path);
    return held == heldFolders.ByPath.end() ? Descriptor() : Descriptor(fcntl(held->second.Get(), F_DUPFD_CLOEXEC, 0));
}

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A folder by its path, links followed.
Descriptor OpenByPath(const std::string& path, bool makeMissing) {
    if (makeMissing) {
        std::error_code error;
        fs::create_directories(path, error);
    }
    return Descriptor(open(path.c_str(), FolderFlags));
}

// A folder within one of the data folder's own, which must be a real one; `makeMissing` makes it, and sets aside
// whatever else lies in its place.
Descriptor OpenWithin(int folder, const std::string& name, const fs::path& reached, bool makeMissing) {
    if (makeMissing) mkdirat(folder, name.c_str(), FolderMode);
    Descriptor next = OpenAt(folder, name, FolderFlags | O_NOFOLLOW);
    if (!next.IsOpen() && makeMissing && (errno == ELOOP || errno == ENOTDIR)) {
        const std::optional<std::string> aside = SetAsideIn(folder, name);
        Log::Warning("{} is no folder; it is kept as {}", (reached / name).native(), aside.value_or(name));
        mkdirat(folder, name.c_str(), FolderMode);
        next = OpenAt(folder, name, FolderFlags | O_NOFOLLOW);
    }
    return next;
}

}  // namespace

std::optional<InDataFolder> DataFolderOf(const std::string& path) {
    std::optional<InDataFolder> found;
    for (const std::string* folder : {&Device::Info().InternalFolder, &Device::Info().PersistentFolder})
        if (auto rest = PartsWithin(path, *folder)) found = InDataFolder{*folder, std::move(*rest)};
    return found;
}

Descriptor OpenFolder(const std::string& path, bool makeMissing) {
    const std::optional<InDataFolder> dataFolder = DataFolderOf(path);
    if (!dataFolder) return OpenByPath(path, makeMissing);

    // The data folder itself is where the player chose to keep the saves, and may well be reached through a link. Once
    // the game holds it, it is that folder, wherever it has been moved to, and nothing is made at its old path.
    Descriptor folder = HeldFolder(dataFolder->Folder);
    if (!folder.IsOpen()) folder = OpenByPath(dataFolder->Folder, makeMissing);
    fs::path reached = dataFolder->Folder;
    for (const std::string& name : dataFolder->Rest) {
        if (!folder.IsOpen() || name == "..") return Descriptor();
        folder = OpenWithin(folder.Get(), name, reached, makeMissing);
        reached /= name;
    }
    return folder;
}

std::optional<Entry> EntryOf(const std::string& path, bool makeMissing) {
    const fs::path whole(path);
    Entry entry{OpenFolder(whole.has_parent_path() ? whole.parent_path().native() : ".", makeMissing), whole.filename(),
                DataFolderOf(path).has_value()};
    if (!entry.Folder.IsOpen()) return std::nullopt;
    if (entry.Name.empty() || entry.Name == "." || entry.Name == "..") {
        errno = EISDIR;
        return std::nullopt;
    }
    return entry;
}

void SyncFolder(const Entry& entry) {
    entry.Folder.Sync();
}

bool IsWithin(const std::string& path, const std::string& folder) {
    const std::optional<std::vector<std::string>> rest = PartsWithin(path, folder);
    return rest && std::ranges::find(*rest, "..") == rest->end();
}

void HoldFolder(const std::string& folder, int descriptor) {
    Descriptor copy(fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    const std::scoped_lock lock(heldFolders.Lock);
    if (copy.IsOpen()) heldFolders.ByPath.insert_or_assign(folder, std::move(copy));
}

void LetGoOfFolder(const std::string& folder) {
    const std::scoped_lock lock(heldFolders.Lock);
    heldFolders.ByPath.erase(folder);
}

bool CreateFolders(const std::string& path) {
    return OpenFolder(path, true).IsOpen();
}

}  // namespace Engine::Files
