// The entries of a folder: what has a name, reading it, removing it, and the listing of the names in a folder.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/device/device.h"
#include "engine/device/files/parts.h"

namespace Engine::Files {

namespace fs = std::filesystem;

// Asks the open descriptor, not the name, so a rename or replacement after the open can't change
// the answer. A failed fstat counts as no.
bool Descriptor::IsRegularFile() const {
    struct stat status {};
    return fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

bool Descriptor::IsOwnFile() const {
    struct stat status {};
    return fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
}

std::optional<std::uintmax_t> Descriptor::Size() const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) return std::nullopt;
    return status.st_size;
}

// Reads from the descriptor's current position to the end. The size is checked first so that a
// file already too large costs no reading.
std::optional<std::string> Descriptor::ReadAll(std::size_t limit) const {
    const std::optional<std::uintmax_t> size = Size();
    if (!size) return std::nullopt;
    if (*size > limit) {
        errno = EFBIG;
        return std::nullopt;
    }
    std::string content;
    // Only a hint: the file may grow or shrink meanwhile, so the loop trusts what read returns.
    content.reserve(*size);
    char buffer[1 << 16];
    // One byte past the bound is enough to know the file passes it.
    while (content.size() <= limit) {
        const std::size_t room = limit - content.size();
        // With a limit of 10 and 10 bytes read, room is 0 and one byte is still asked for: a count
        // of 0 proves the end, while an eleventh byte ends the loop with EFBIG.
        const std::size_t wanted = room < sizeof buffer ? room + 1 : sizeof buffer;
        const ssize_t count = read(_descriptor, buffer, wanted);
        if (count == 0) return content;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) content.append(buffer, count);
    }
    errno = EFBIG;
    return std::nullopt;
}

// The mode matters only when the flags hold O_CREAT. On failure the result is not open, and errno
// tells why.
Descriptor OpenAt(int folder, const std::string& name, int flags) {
    return Descriptor(openat(folder, name.c_str(), flags | O_CLOEXEC, FileMode));
}

// The view given to `take` points into the listing's own entry, so whatever outlives the call must
// be copied, as NamesIn does. A folder that can't be listed gives no names and no error.
void ForEachName(int folder, const std::function<void(std::string_view)>& take) {
    // closedir closes the descriptor it was given, so the listing gets a duplicate and the
    // caller's stays open.
    const int copy = dup(folder);
    if (copy < 0) return;
    DIR* listing = fdopendir(copy);
    if (!listing) {
        // fdopendir owns the duplicate only when it succeeds.
        close(copy);
        return;
    }
    // Read from the start, whatever an earlier listing of the same folder left.
    rewinddir(listing);
    while (const dirent* entry = readdir(listing))
        if (std::string_view name = entry->d_name; name != "." && name != "..") take(name);
    closedir(listing);
}

// False also when the folder can't be listed, so false alone doesn't prove that it holds a name.
bool IsEmptyFolder(int folder) {
    const int copy = dup(folder);
    if (copy < 0) return false;
    DIR* listing = fdopendir(copy);
    if (!listing) {
        close(copy);
        return false;
    }
    rewinddir(listing);
    bool isEmpty = true;
    // One name is enough.
    while (const dirent* entry = readdir(listing))
        if (std::string_view name = entry->d_name; name != "." && name != "..") {
            isEmpty = false;
            break;
        }
    closedir(listing);
    return isEmpty;
}

std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    ForEachName(folder, [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

bool IsOwnFile(int folder, const std::string& name) {
    struct stat status {};
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
           status.st_nlink == 1;
}

// How deep a set-aside folder is emptied before it is removed; one nested deeper stays.
constexpr int DeepestRemoved = 32;

bool RemoveEntry(int folder, const std::string& name, int depth) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    // Unlinking a folder as a file fails with EISDIR or EPERM, depending on the system; another
    // error is final.
    if (errno != EISDIR && errno != EPERM) return false;
    if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0) return true;
    // The first call has depth 0, so a folder at depth 32 goes only if it is empty. Each level
    // keeps a descriptor open while those below it are emptied.
    if (depth >= DeepestRemoved) return false;
    const Descriptor inner = OpenAt(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!inner.IsOpen()) return false;
    // The names are gathered before anything is removed, so the removals don't disturb the
    // listing. Failures inside are ignored here, as the last unlinkat then fails on a folder that
    // still holds something.
    for (const std::string& held : NamesIn(inner.Get())) RemoveEntry(inner.Get(), held, depth + 1);
    return unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
}

// A link counts even when it leads nowhere, as it is not followed.
bool Exists(const std::string& path) {
    const std::optional<Entry> entry = EntryOf(path);
    struct stat status {};
    return entry && fstatat(entry->Folder.Get(), entry->Name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit, int& cause) {
    std::optional<std::string> content;
    if (const std::optional<Entry> entry = EntryOf(path)) {
        // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the check for a
        // regular file then turns the pipe away.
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

// Fail throws a system_error that carries the errno value, which is what is compared here; any
// other exception gives 0.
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
    // A missing file gives none without a log line, while one that exists but can't be read is
    // logged.
    std::optional<std::string> content = Read(path, LargestAsset);
    if (!content && Exists(path))
        Log::Error("the shipped file {} cannot be read, or holds more than {} bytes", path, LargestAsset);
    return content;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    const Descriptor opened = OpenFolder(folder);
    if (!opened.IsOpen()) return paths;
    // In the data folder a link is no file; elsewhere what it leads to is.
    const int linkFlag = DataFolderOf(folder) ? AT_SYMLINK_NOFOLLOW : 0;
    for (const std::string& name : NamesIn(opened.Get())) {
        struct stat status {};
        // A name that vanished after the listing fails here and is left out.
        if (fstatat(opened.Get(), name.c_str(), &status, linkFlag) == 0 && S_ISREG(status.st_mode))
            paths.push_back((fs::path(folder) / name).native());
    }
    // readdir promises no order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Engine::Files
