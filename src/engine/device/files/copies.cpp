// Set-aside copies: their names and numbering, how many are kept, and the move to a free name that never takes the
// place of anything, also where the file system can't be asked for one.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/device/device.h"
#include "engine/device/files/parts.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

using Copies = std::vector<std::pair<int, std::string>>;  // numbers and names, newest first

// Whether the entry holds nothing: an empty file or folder, such as the claim on a copy's name that a game killed
// before its rename leaves. Nothing is kept in it, so it is no copy.
bool HoldsNothing(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISREG(status.st_mode)) return status.st_size == 0;
    if (!S_ISDIR(status.st_mode)) return false;
    const Descriptor inner = OpenAt(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    return inner.IsOpen() && IsEmptyFolder(inner.Get());
}

// Takes out of the copies those that hold nothing, and gives their names.
std::vector<std::string> TakeOutClaims(int folder, Copies& copies) {
    std::vector<std::string> claims;
    std::erase_if(copies, [&](const auto& copy) {
        if (!HoldsNothing(folder, copy.second)) return false;
        claims.push_back(copy.second);
        return true;
    });
    return claims;
}

// The copies of a file that hold something.
Copies CopiesIn(int folder, std::string_view file, std::string_view mark) {
    Copies copies;
    ForEachName(folder, [&](std::string_view name) {
        if (const auto number = CopyNumber(name, file, mark)) copies.emplace_back(*number, name);
    });
    TakeOutClaims(folder, copies);
    std::ranges::sort(copies, std::greater());
    return copies;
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

std::optional<std::string> SetAsideIn(int folder, const std::string& name, std::string_view mark) {
    Copies copies = CopiesIn(folder, name, mark);
    if (!copies.empty() && copies.front().first > std::numeric_limits<int>::max() - KeptCopies)
        copies = Renumbered(folder, name, mark, std::move(copies));
    // A copy at the last number that can't be numbered again leaves no number after it.
    if (!copies.empty() && copies.front().first == std::numeric_limits<int>::max()) {
        errno = EEXIST;
        return std::nullopt;
    }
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

bool MakeRoom(int folder, const std::string& name) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    const std::optional<std::string> aside = SetAsideIn(folder, name);
    if (aside) Log::Warning("{} could not be removed; it is kept as {}", name, *aside);
    return aside.has_value();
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
    std::map<std::pair<std::string_view, std::string>, Copies> copies;  // by mark and file
    ForEachName(opened.Get(), [&](std::string_view name) {
        for (const std::string_view mark : {DamagedMark, NewerMark})
            if (const auto at = name.rfind(mark); at != std::string::npos && at > 0) {
                const std::string_view file = name.substr(0, at);
                if (const auto number = CopyNumber(name, file, mark))
                    copies[{mark, std::string(file)}].emplace_back(*number, name);
            }
    });
    for (auto& [kind, found] : copies) {
        for (const std::string& claim : TakeOutClaims(opened.Get(), found)) RemoveEntry(opened.Get(), claim);
        // The copies kept aside whole are never thinned.
        if (kind.first != DamagedMark) continue;
        std::ranges::sort(found, std::greater());
        RemoveOlderCopies(opened.Get(), found);
    }
}

}  // namespace Engine::Files
