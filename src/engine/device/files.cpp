#include "engine/device/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/device/device.h"
#include "engine/process_state.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr mode_t FileMode = 0600, FolderMode = 0700;

// Writes may come from more than one thread.
std::atomic<Clock::rep> timeWriting = 0;

// Adds the time from its making to its end to the total.
class WritingClock {
public:
    ~WritingClock() { timeWriting += (Clock::now() - _start).count(); }

private:
    Clock::time_point _start = Clock::now();
};

[[noreturn]] void Fail(const std::string& what, const std::string& path, int cause = errno) {
    throw std::system_error(cause, std::generic_category(), fmt::format("cannot {} {}", what, path));
}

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

    bool IsRegularFile() const {
        struct stat status {};
        return fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode);
    }

    // A regular file with no other name, as the open file shows, whatever has its name by now: one with another
    // link belongs elsewhere too.
    bool IsOwnFile() const {
        struct stat status {};
        return fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    }

    std::optional<std::uintmax_t> Size() const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0) return std::nullopt;
        return status.st_size;
    }

    // None, with errno set, when the file can't be read or passes the bound (EFBIG).
    std::optional<std::string> ReadAll(std::size_t limit) const {
        const std::optional<std::uintmax_t> size = Size();
        if (!size) return std::nullopt;
        if (*size > limit) {
            errno = EFBIG;
            return std::nullopt;
        }
        std::string content;
        content.reserve(*size);
        char buffer[1 << 16];
        // One byte past the bound is enough to know the file passes it.
        while (content.size() <= limit) {
            const std::size_t room = limit - content.size();
            const std::size_t wanted = room < sizeof buffer ? room + 1 : sizeof buffer;
            const ssize_t count = read(_descriptor, buffer, wanted);
            if (count == 0) return content;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(buffer, count);
        }
        errno = EFBIG;
        return std::nullopt;
    }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.remove_prefix(count);
        }
        return true;
    }

private:
    int _descriptor;
};

Descriptor OpenAt(int folder, const std::string& name, int flags) {
    return Descriptor(openat(folder, name.c_str(), flags | O_CLOEXEC, FileMode));
}

// The names on a path, without the empty ones and ".": "a//b/./c/" and "a/b/c" are the same. ".." is kept, as a
// link on the way would make it lead elsewhere than the text says.
std::vector<std::string> PartsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(path))
        if (const std::string name = part; !name.empty() && name != ".") parts.push_back(name);
    return parts;
}

// The data folder that holds a path, if one does (the outermost, as the internal folder lies in the persistent one),
// with the names that lead from it to the path.
struct InDataFolder {
    std::string Folder;
    std::vector<std::string> Rest;
};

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

std::optional<InDataFolder> DataFolderOf(const std::string& path) {
    std::optional<InDataFolder> found;
    for (const std::string* folder : {&Device::Info().InternalFolder, &Device::Info().PersistentFolder})
        if (auto rest = PartsWithin(path, *folder)) found = InDataFolder{*folder, std::move(*rest)};
    return found;
}

// A folder held open, with the name of an entry in it; the operations go through the descriptor, so nothing that
// changes the folders on the way can lead them elsewhere afterwards.
struct Entry {
    Descriptor Folder;
    std::string Name;
    bool IsGuarded = false;
};

// Opens a folder. Inside the data folder each folder on the way must be a real one: a link is refused, and so is "..".
// `makeMissing` makes those that are missing and sets aside whatever else lies in their place.
Descriptor OpenFolder(const std::string& path, bool makeMissing = false);

// None, with errno set, when the folder can't be opened or the name is no file's.
std::optional<Entry> EntryOf(const std::string& path, bool makeMissing = false) {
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

}  // namespace

std::optional<int> CopyNumber(std::string_view name, std::string_view file, std::string_view mark) {
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(mark)) return std::nullopt;
    const std::string_view digits = name.substr(file.size() + mark.size());
    if (digits.empty()) return 1;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' || number < 1)
        return std::nullopt;
    return number;
}

namespace {

// Gives each name in the folder to `take` as it is read, so that a folder of a million names costs no more memory than
// what `take` keeps of them.
template <class Take>
void ForEachName(int folder, Take take) {
    const int copy = dup(folder);
    if (copy < 0) return;
    DIR* listing = fdopendir(copy);
    if (!listing) {
        close(copy);
        return;
    }
    // Read from the start, whatever an earlier listing of the same folder left.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing))
        if (std::string_view name = entry->d_name; name != "." && name != "..") take(name);
    closedir(listing);
}

std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    ForEachName(folder, [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

using Copies = std::vector<std::pair<int, std::string>>;  // numbers and names, newest first

Copies CopiesIn(int folder, std::string_view file, std::string_view mark) {
    Copies copies;
    ForEachName(folder, [&](std::string_view name) {
        if (const auto number = CopyNumber(name, file, mark)) copies.emplace_back(*number, name);
    });
    std::ranges::sort(copies, std::greater());
    return copies;
}

// How deep a set-aside folder is emptied before it is removed; one nested deeper stays.
constexpr int DeepestRemoved = 32;

// Removes whatever has the name, a folder with all it holds included. A link is removed, never followed.
bool RemoveEntry(int folder, const std::string& name, int depth = 0) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0) return true;
    if (depth >= DeepestRemoved) return false;
    const Descriptor inner = OpenAt(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!inner.IsOpen()) return false;
    for (const std::string& held : NamesIn(inner.Get())) RemoveEntry(inner.Get(), held, depth + 1);
    return unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
}

void RemoveOlderCopies(int folder, const Copies& copies) {
    for (std::size_t older = KeptCopies; older < copies.size(); ++older) RemoveEntry(folder, copies[older].second);
}

std::string CopyName(const std::string& name, std::string_view mark, int number) {
    return number == 1 ? fmt::format("{}{}", name, mark) : fmt::format("{}{}{}", name, mark, number);
}

// Where the file system can't be asked for a rename that never replaces (as over the network, or in many user-space
// file systems), the name is claimed first: a second name for a file, which fails if the name is taken, after which
// the first goes; for a folder, or a file system without second names, an empty entry of the game's own made in the
// name's place, which the rename then takes. Nothing but that entry is ever replaced.
bool MoveToFreeByClaim(int folder, const char* from, const char* to) {
    struct stat status {};
    if (fstatat(folder, from, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    const bool isFolder = S_ISDIR(status.st_mode);
    if (!isFolder) {
        if (linkat(folder, from, folder, to, 0) == 0) {
            if (unlinkat(folder, from, 0) == 0) return true;
            const int cause = errno;
            unlinkat(folder, to, 0);
            errno = cause;
            return false;
        }
        if (errno == EEXIST) return false;
    }
    const bool isClaimed =
        isFolder
            ? mkdirat(folder, to, FolderMode) == 0
            : Descriptor(openat(folder, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode)).IsOpen();
    if (!isClaimed) return false;
    if (renameat(folder, from, folder, to) == 0) return true;
    const int cause = errno;
    unlinkat(folder, to, isFolder ? AT_REMOVEDIR : 0);
    errno = cause;
    return false;
}

// Moves an entry to a name that nothing has, never in place of anything.
bool MoveToFree(int folder, const std::string& from, const std::string& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    return MoveToFreeByClaim(folder, from.c_str(), to.c_str());
}

// Once the numbers run out, the copies that are kept are numbered again from 1, in the order they were made.
Copies Renumbered(int folder, const std::string& file, std::string_view mark, Copies copies) {
    RemoveOlderCopies(folder, copies);
    copies.resize(std::min<std::size_t>(copies.size(), KeptCopies));
    std::ranges::reverse(copies);
    Copies renumbered;
    for (const auto& [number, name] : copies) {
        const int next = static_cast<int>(renumbered.size()) + 1;
        const std::string to = CopyName(file, mark, next);
        if (to == name || MoveToFree(folder, name, to))
            renumbered.emplace_back(next, to);
        else
            renumbered.emplace_back(number, name);
    }
    std::ranges::sort(renumbered, std::greater());
    return renumbered;
}

std::optional<std::string> SetAsideIn(int folder, const std::string& name, std::string_view mark = DamagedMark) {
    Copies copies = CopiesIn(folder, name, mark);
    if (!copies.empty() && copies.front().first > std::numeric_limits<int>::max() - KeptCopies)
        copies = Renumbered(folder, name, mark, std::move(copies));
    int number = copies.empty() ? 1 : copies.front().first + 1;
    // Should anything take the name meanwhile, the next number will do.
    for (int tries = 0; number < std::numeric_limits<int>::max() && tries < KeptCopies; ++number, ++tries) {
        const std::string aside = CopyName(name, mark, number);
        if (MoveToFree(folder, name, aside)) {
            Copies kept{{number, aside}};
            kept.insert(kept.end(), copies.begin(), copies.end());
            RemoveOlderCopies(folder, kept);
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

// Frees a name for the game to make anew: a file or a link there is removed, and whatever cannot be (a folder) is
// set aside.
bool MakeRoom(int folder, const std::string& name) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    const std::optional<std::string> aside = SetAsideIn(folder, name);
    if (aside) Log::Warning("{} could not be removed; it is kept as {}", name, *aside);
    return aside.has_value();
}

// Whether what holds the name is a regular file of the game's own: a file with another link belongs elsewhere too.
bool IsOwnFile(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink == 1;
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

// A rename lasts through a power cut only once the folder is on disk.
void SyncFolder(const Entry& entry) {
    entry.Folder.Sync();
}

}  // namespace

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

bool Exists(const std::string& path) {
    const std::optional<Entry> entry = EntryOf(path);
    struct stat status {};
    return entry && fstatat(entry->Folder.Get(), entry->Name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit, int& cause) {
    std::optional<std::string> content;
    if (const std::optional<Entry> entry = EntryOf(path)) {
        const Descriptor file =
            OpenAt(entry->Folder.Get(), entry->Name, O_RDONLY | O_NONBLOCK | (entry->IsGuarded ? O_NOFOLLOW : 0));
        if (file.IsOpen() && !file.IsRegularFile()) errno = ENODEV;
        if (file.IsOpen() && file.IsRegularFile()) content = file.ReadAll(limit);
    }
    // A link in the data folder is no file of its own.
    cause = content ? 0 : errno == ELOOP || errno == ENXIO || errno == EISDIR ? ENODEV : errno;
    return content;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    int cause = 0;
    return Read(path, limit, cause);
}

int RefusalOf(int cause) {
    return cause == EACCES || cause == EPERM ? cause : 0;
}

int RefusalOf(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    return failure ? RefusalOf(failure->code().value()) : 0;
}

bool HasOtherNames(const std::string& path) {
    const std::optional<Entry> entry = EntryOf(path);
    struct stat status {};
    return entry && fstatat(entry->Folder.Get(), entry->Name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && status.st_nlink > 1;
}

std::optional<std::string> ReadAsset(std::string_view path) {
    return ReadShipped(fmt::format("{}/{}", Device::Info().AssetFolder, path));
}

std::optional<std::string> ReadShipped(const std::string& path) {
    std::optional<std::string> content = Read(path, LargestAsset);
    if (!content && Exists(path))
        Log::Error("the shipped file {} cannot be read, or holds more than {} bytes", path, LargestAsset);
    return content;
}

namespace {

// How many names a write tries for its temporary file: should something that can be neither removed nor set aside
// hold the first, the next will do.
constexpr int TemporaryNames = 4;

// A temporary file of the game's own, made afresh beside the file, and its name.
std::pair<Descriptor, std::string> OpenTemporary(int folder, const std::string& name) {
    int cause = 0;
    for (int number = 1; number <= TemporaryNames; ++number) {
        std::string temporary = number == 1 ? name + ".tmp" : fmt::format("{}.tmp{}", name, number);
        // A stale file, or a link, goes first; should anything take the name again before the open, the open fails.
        if (!MakeRoom(folder, temporary)) {
            cause = errno;
            continue;
        }
        Descriptor file = OpenAt(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (file.IsOpen()) return {std::move(file), std::move(temporary)};
        cause = errno;
    }
    errno = cause;
    return {Descriptor(), std::string()};
}

}  // namespace

// Writes at once, and only once.
static void WriteNow(const std::string& path, std::string_view content, std::size_t limit) {
    const WritingClock clock;
    if (content.size() > limit)
        throw std::system_error(EFBIG, std::generic_category(),
                                fmt::format("cannot write {}: its {} bytes are more than the {} it may hold to be read "
                                            "again; the file is kept as it was",
                                            path, content.size(), limit));
    const std::optional<Entry> entry = EntryOf(path);
    if (!entry) Fail("write", path);
    const int folder = entry->Folder.Get();
    const auto [file, temporary] = OpenTemporary(folder, entry->Name);
    if (!file.IsOpen()) Fail("write", path);
    bool isWritten = file.WriteAll(content) && file.Sync();
    if (isWritten && renameat(folder, temporary.c_str(), folder, entry->Name.c_str()) != 0) {
        // A folder has the file's name.
        isWritten = (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) && MakeRoom(folder, entry->Name) &&
                    renameat(folder, temporary.c_str(), folder, entry->Name.c_str()) == 0;
    }
    if (!isWritten) {
        const int cause = errno;
        unlinkat(folder, temporary.c_str(), 0);
        Fail("write", path, cause);
    }
    SyncFolder(*entry);
}

// The file to add to: whatever is no regular file of the game's own is set aside first, and a file that would pass
// its bound makes way for a new one. Throws.
static Descriptor OpenToAdd(const Entry& entry, const std::string& path, std::size_t adding, std::size_t limit) {
    const int folder = entry.Folder.Get();
    const char* name = entry.Name.c_str();
    constexpr int Flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW;

    Descriptor file = OpenAt(folder, name, Flags);
    int cause = errno;
    // A link, a pipe, a folder, a device or a file with other links; a file that can't be written for another reason
    // stays where it is.
    const bool isNoFile =
        file.IsOpen() ? !file.IsOwnFile() : cause == ELOOP || cause == ENXIO || cause == EISDIR || cause == EWOULDBLOCK;
    if (isNoFile) {
        file = Descriptor();
        const std::optional<std::string> aside = SetAsideIn(folder, name);
        Log::Warning("{} is no regular file of the game's own; it is kept as {}", path, aside.value_or(path));
        file = OpenAt(folder, name, Flags | O_EXCL);
        cause = errno;
    } else if (const auto size = file.Size(); size && *size > 0 && *size + adding > limit) {
        const std::string older = entry.Name + ".old";
        if (!IsOwnFile(folder, older) && !MakeRoom(folder, older)) Fail("make way in", path);
        if (renameat(folder, name, folder, older.c_str()) != 0) Fail("make way in", path);
        file = OpenAt(folder, name, Flags | O_EXCL);
        cause = errno;
    }
    if (!file.IsOpen()) Fail("add to", path, cause);
    return file;
}

static void AppendNow(const std::string& path, std::string_view content, std::size_t limit) {
    const WritingClock clock;
    const std::optional<Entry> entry = EntryOf(path);
    if (!entry) Fail("add to", path);
    const Descriptor file = OpenToAdd(*entry, path, content.size(), limit);
    const std::optional<std::uintmax_t> before = file.Size();
    if (!file.IsRegularFile() || !before || !file.WriteAll(content)) {
        const int cause = errno;
        // What part of the lines went in comes out, so that the retry adds them whole, once.
        if (before && ftruncate(file.Get(), static_cast<off_t>(*before)) != 0)
            Log::Warning("{} keeps a part line", path);
        Fail("add to", path, cause);
    }
}

namespace {

// The writes that failed, by path, with what each was to write, and the lines that could not be added, with the
// bound of their file; and the files whose last write was refused for its bound, which no retry could make. Every
// write is made under the lock, so that a retry can't put older content over a newer write made meanwhile on
// another thread.
using Waiting = std::map<std::string, std::pair<std::string, std::size_t>>;
struct Pending {
    std::mutex Lock;
    Waiting Writes, Appends;
    std::set<std::string> TooLarge;

    void Forget(const std::string& path) {
        Writes.erase(path);
        TooLarge.erase(path);
    }
};

Pending pending;
const ProcessState::Resets resets([] {
    pending.Writes.clear();
    pending.Appends.clear();
    pending.TooLarge.clear();
});

// Lines waiting to be added are kept within their file's bound: the oldest give way.
void KeepWaitingLines(const std::string& path, std::string lines, std::size_t limit) {
    if (lines.size() > limit) {
        const std::size_t cut = lines.find('\n', lines.size() - limit);
        lines.erase(0, cut == std::string::npos ? lines.size() : cut + 1);
    }
    if (lines.empty())
        pending.Appends.erase(path);
    else
        pending.Appends.insert_or_assign(path, std::pair{std::move(lines), limit});
}

// Makes again, with `make`, the writes of one kind that failed, and adds the paths of those that went through.
void RetryEach(Waiting& waiting, void (*make)(const std::string&, std::string_view, std::size_t),
               std::vector<std::string>& written) {
    std::erase_if(waiting, [&](const auto& write) {
        const auto& [path, content] = write;
        try {
            make(path, content.first, content.second);
        } catch (const std::exception&) {
            return false;
        }
        written.push_back(path);
        return true;
    });
}

// Makes again the writes that failed, and gives the paths of those that went through.
std::vector<std::string> RetryLocked() {
    std::vector<std::string> written;
    RetryEach(pending.Writes, WriteNow, written);
    RetryEach(pending.Appends, AppendNow, written);
    return written;
}

bool IsAnyPending() {
    return !pending.Writes.empty() || !pending.Appends.empty();
}

// Told outside the lock, whatever the log does with it.
void TellRetried(const std::vector<std::string>& written) {
    for (const std::string& path : written) Log::Info("{} is written, after a write that failed", path);
}

}  // namespace

void Write(const std::string& path, std::string_view content, std::size_t limit) {
    std::vector<std::string> retried;
    {
        const std::scoped_lock lock(pending.Lock);
        try {
            WriteNow(path, content, limit);
        } catch (const std::exception& error) {
            pending.Forget(path);
            if (content.size() > limit) {
                Log::Error("{}", error.what());
                pending.TooLarge.insert(path);
            } else {
                pending.Writes.insert_or_assign(path, std::pair{std::string(content), limit});
            }
            throw;
        }
        pending.Forget(path);
        // The disk takes writes again, it seems.
        if (IsAnyPending()) retried = RetryLocked();
    }
    TellRetried(retried);
}

void Append(const std::string& path, std::string_view content, std::size_t limit) {
    std::vector<std::string> retried;
    {
        const std::scoped_lock lock(pending.Lock);
        std::string lines;
        if (const auto waiting = pending.Appends.find(path); waiting != pending.Appends.end())
            lines = std::move(waiting->second.first);
        lines += content;
        try {
            AppendNow(path, lines, limit);
        } catch (const std::exception&) {
            KeepWaitingLines(path, std::move(lines), limit);
            throw;
        }
        pending.Appends.erase(path);
        if (IsAnyPending()) retried = RetryLocked();
    }
    TellRetried(retried);
}

bool IsWritePending(const std::string& path) {
    const std::scoped_lock lock(pending.Lock);
    return pending.Writes.contains(path) || pending.Appends.contains(path) || pending.TooLarge.contains(path);
}

std::size_t RetryFailedWrites() {
    std::vector<std::string> retried;
    std::size_t left = 0;
    {
        const std::scoped_lock lock(pending.Lock);
        if (IsAnyPending()) retried = RetryLocked();
        left = pending.Writes.size() + pending.Appends.size();
    }
    TellRetried(retried);
    return left;
}

double MillisecondsWriting() {
    return std::chrono::duration<double, std::milli>(Clock::duration(timeWriting.load())).count();
}

std::optional<std::string> SetAside(const std::string& path, std::string_view mark) {
    const std::optional<Entry> entry = EntryOf(path);
    if (!entry) return std::nullopt;
    const std::optional<std::string> aside = SetAsideIn(entry->Folder.Get(), entry->Name, mark);
    if (!aside) return std::nullopt;
    SyncFolder(*entry);
    return (fs::path(path).parent_path() / *aside).native();
}

std::vector<std::string> CopiesOf(const std::string& path, std::string_view mark) {
    std::vector<std::string> paths;
    const std::optional<Entry> entry = EntryOf(path);
    if (!entry) return paths;
    for (const auto& [number, name] : CopiesIn(entry->Folder.Get(), entry->Name, mark))
        paths.push_back((fs::path(path).parent_path() / name).native());
    return paths;
}

void KeepNewestCopies(const std::string& folder) {
    const Descriptor opened = OpenFolder(folder);
    if (!opened.IsOpen()) return;
    std::map<std::string, Copies> copies;
    ForEachName(opened.Get(), [&](std::string_view name) {
        if (const auto mark = name.rfind(DamagedMark); mark != std::string::npos && mark > 0) {
            const std::string_view file = name.substr(0, mark);
            if (const auto number = CopyNumber(name, file)) copies[std::string(file)].emplace_back(*number, name);
        }
    });
    for (auto& [file, found] : copies) {
        std::ranges::sort(found, std::greater());
        RemoveOlderCopies(opened.Get(), found);
    }
}

bool Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(pending.Lock);
    const std::optional<Entry> source = EntryOf(from), target = EntryOf(to);
    if (!source || !target ||
        renameat(source->Folder.Get(), source->Name.c_str(), target->Folder.Get(), target->Name.c_str()) != 0)
        return false;
    pending.Forget(to);
    SyncFolder(*target);
    return true;
}

bool Remove(const std::string& path) {
    const std::scoped_lock lock(pending.Lock);
    pending.Forget(path);
    pending.Appends.erase(path);
    const std::optional<Entry> entry = EntryOf(path);
    return entry && unlinkat(entry->Folder.Get(), entry->Name.c_str(), 0) == 0;
}

bool CreateFolders(const std::string& path) {
    return OpenFolder(path, true).IsOpen();
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    const Descriptor opened = OpenFolder(folder);
    if (!opened.IsOpen()) return paths;
    // In the data folder a link is no file; elsewhere what it leads to is.
    const int linkFlag = DataFolderOf(folder) ? AT_SYMLINK_NOFOLLOW : 0;
    for (const std::string& name : NamesIn(opened.Get())) {
        struct stat status {};
        if (fstatat(opened.Get(), name.c_str(), &status, linkFlag) == 0 && S_ISREG(status.st_mode))
            paths.push_back((fs::path(folder) / name).native());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Engine::Files
