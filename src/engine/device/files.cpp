#include "engine/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/device/device.h"
#include "engine/process_state.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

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

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;

    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    bool Sync() const { return fsync(_descriptor) == 0; }

    // None past `limit` bytes: a file that says it is longer is not read at all, and one that grows while it is read
    // is given up as soon as it passes.
    std::optional<std::string> ReadAll(std::size_t limit) const {
        struct stat status {};
        if (fstat(_descriptor, &status) != 0 || static_cast<std::uintmax_t>(status.st_size) > limit)
            return std::nullopt;
        std::string content;
        content.reserve(status.st_size);
        char buffer[1 << 16];
        while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(buffer, count);
            if (content.size() > limit) return std::nullopt;
        }
        return content;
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

// A rename lasts through a power cut only once the folder is on disk.
void SyncFolderOf(const std::string& path) {
    const OpenFile folder(fs::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) folder.Sync();
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Read(const std::string& path, std::size_t limit) {
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() ? file.ReadAll(limit) : std::nullopt;
}

std::optional<std::string> ReadAsset(std::string_view path) {
    return Read(fmt::format("{}/{}", Device::Info().AssetFolder, path));
}

// Writes at once, and only once.
static void WriteNow(const std::string& path, std::string_view content) {
    const WritingClock clock;
    const std::string temporary = path + ".tmp";
    // A stale file, or a link, goes first; should anything take the name again before the open, the open fails.
    unlink(temporary.c_str());
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen()) {
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
    if (!file.WriteAll(content) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
    SyncFolderOf(path);
}

namespace {

// The writes that failed, by path, with what each was to write. Every write is made under the lock, so that a retry
// can't put older content over a newer write made meanwhile on another thread.
struct Pending {
    std::mutex Lock;
    std::map<std::string, std::string> Writes;
};

Pending pending;
const ProcessState::Resets resets([] { pending.Writes.clear(); });

// Makes again the writes that failed, and gives the paths of those that went through.
std::vector<std::string> RetryLocked() {
    std::vector<std::string> written;
    std::erase_if(pending.Writes, [&](const auto& write) {
        try {
            WriteNow(write.first, write.second);
            written.push_back(write.first);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    return written;
}

// Told outside the lock, whatever the log does with it.
void TellRetried(const std::vector<std::string>& written) {
    for (const std::string& path : written) Log::Info("{} is written, after a write that failed", path);
}

}  // namespace

void Write(const std::string& path, std::string_view content) {
    std::vector<std::string> retried;
    {
        const std::scoped_lock lock(pending.Lock);
        try {
            WriteNow(path, content);
        } catch (const std::exception&) {
            pending.Writes.insert_or_assign(path, std::string(content));
            throw;
        }
        pending.Writes.erase(path);
        // The disk takes writes again, it seems.
        if (!pending.Writes.empty()) retried = RetryLocked();
    }
    TellRetried(retried);
}

bool IsWritePending(const std::string& path) {
    const std::scoped_lock lock(pending.Lock);
    return pending.Writes.contains(path);
}

std::size_t RetryFailedWrites() {
    std::vector<std::string> retried;
    std::size_t left = 0;
    {
        const std::scoped_lock lock(pending.Lock);
        if (!pending.Writes.empty()) retried = RetryLocked();
        left = pending.Writes.size();
    }
    TellRetried(retried);
    return left;
}

double MillisecondsWriting() {
    return std::chrono::duration<double, std::milli>(Clock::duration(timeWriting.load())).count();
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    return rename(path.c_str(), aside.c_str()) == 0 ? std::optional(aside) : std::nullopt;
}

bool Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(pending.Lock);
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    pending.Writes.erase(to);
    SyncFolderOf(to);
    return true;
}

bool Remove(const std::string& path) {
    const std::scoped_lock lock(pending.Lock);
    pending.Writes.erase(path);
    return unlink(path.c_str()) == 0;
}

bool CreateFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) paths.push_back(entry.path());
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Engine::Files
