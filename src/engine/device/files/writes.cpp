// Writes: whole files by way of a temporary, additions to the end of a file, and the writes that failed, kept to be
// made again.
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/device/device.h"
#include "engine/device/files/parts.h"
#include "engine/process_state.h"

namespace Engine::Files {
namespace {

using Clock = std::chrono::steady_clock;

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

// Writes at once, and only once.
void WriteNow(const std::string& path, std::string_view content, std::size_t limit) {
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
Descriptor OpenToAdd(const Entry& entry, const std::string& path, std::size_t adding, std::size_t limit) {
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

void AppendNow(const std::string& path, std::string_view content, std::size_t limit) {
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

// The writes that failed, by path, with what each was to write, and the lines that could not be added, with the
// bound of their file; and the files whose last write was refused for its bound, which no retry could make. Every
// write is made under the lock, so that a retry can't put older content over a newer write made meanwhile on
// another thread.
using Waiting = std::map<std::string, std::pair<std::string, std::size_t>>;
struct Pending {
    Waiting Writes, Appends;
    std::set<std::string> TooLarge;

    void Forget(const std::string& path) {
        Writes.erase(path);
        TooLarge.erase(path);
    }
};

std::mutex pendingLock;
Pending pending;
const ProcessState::Resets resets([] { pending = {}; });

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

bool Descriptor::WriteAll(std::string_view content) const {
    while (!content.empty()) {
        const ssize_t count = write(_descriptor, content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(count);
    }
    return true;
}

void Write(const std::string& path, std::string_view content, std::size_t limit) {
    std::vector<std::string> retried;
    {
        const std::scoped_lock lock(pendingLock);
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
        const std::scoped_lock lock(pendingLock);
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
    const std::scoped_lock lock(pendingLock);
    return pending.Writes.contains(path) || pending.Appends.contains(path) || pending.TooLarge.contains(path);
}

std::size_t RetryFailedWrites() {
    std::vector<std::string> retried;
    std::size_t left = 0;
    {
        const std::scoped_lock lock(pendingLock);
        if (IsAnyPending()) retried = RetryLocked();
        left = pending.Writes.size() + pending.Appends.size();
    }
    TellRetried(retried);
    return left;
}

double MillisecondsWriting() {
    return std::chrono::duration<double, std::milli>(Clock::duration(timeWriting.load())).count();
}

bool Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(pendingLock);
    const std::optional<Entry> source = EntryOf(from), target = EntryOf(to);
    if (!source || !target ||
        renameat(source->Folder.Get(), source->Name.c_str(), target->Folder.Get(), target->Name.c_str()) != 0)
        return false;
    pending.Forget(to);
    SyncFolder(*target);
    return true;
}

bool Remove(const std::string& path) {
    const std::scoped_lock lock(pendingLock);
    pending.Forget(path);
    pending.Appends.erase(path);
    const std::optional<Entry> entry = EntryOf(path);
    return entry && unlinkat(entry->Folder.Get(), entry->Name.c_str(), 0) == 0;
}

}  // namespace Engine::Files
