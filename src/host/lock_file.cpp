#include "host/lock_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace Host {
namespace {

using namespace Engine;

// A running process, as a lock names it: the process's number, when it started, and the machine and the boot it runs
// in, so that a number that has since gone to another process, or a machine that has restarted, shows it gone.
struct Process {
    pid_t Id = 0;
    unsigned long long Started = 0;  // in clock ticks since the boot
    std::string Boot;
    std::string Machine;

    bool operator==(const Process&) const = default;
};

std::string FirstLineOf(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path, Files::LargestLine);
    if (!text) return {};
    return text->substr(0, text->find('\n'));
}

// None when the process is gone, or its start can't be read.
std::optional<unsigned long long> StartOf(pid_t process) {
    const std::optional<std::string> status = Files::Read(fmt::format("/proc/{}/stat", process), Files::LargestLine);
    // Its name, in brackets, may hold anything: the fields that follow count from the last bracket.
    const std::size_t nameEnd = status ? status->rfind(')') : std::string::npos;
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(status->substr(nameEnd + 1));
    std::string field;
    // The start is the 22nd field, the 20th after the name.
    for (int skipped = 0; skipped < 19; ++skipped) fields >> field;
    unsigned long long started = 0;
    if (!(fields >> started)) return std::nullopt;
    return started;
}

// Where the system doesn't tell the boot or the machine, a dash keeps the line's fields in place.
Process ThisProcess() {
    char machine[256] = {};
    if (gethostname(machine, sizeof machine - 1) != 0 || !*machine) machine[0] = '-';
    const std::string boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    return {getpid(), StartOf(getpid()).value_or(0), boot.empty() ? "-" : boot, machine};
}

std::string TextOf(const Process& process) {
    return fmt::format("{} {} {} {}\n", process.Id, process.Started, process.Boot, process.Machine);
}

std::optional<Process> ProcessIn(const std::string& text) {
    std::istringstream fields(text);
    Process process;
    if (!(fields >> process.Id >> process.Started >> process.Boot >> process.Machine) || process.Id <= 0)
        return std::nullopt;
    return process;
}

// Whether a process of this machine is still running: one of another boot is gone, and so is one whose number has
// gone to a process started at another time.
bool IsRunning(const Process& holder, const Process& self) {
    if (holder.Boot != self.Boot) return false;
    if (kill(holder.Id, 0) != 0 && errno == ESRCH) return false;
    const std::optional<unsigned long long> started = StartOf(holder.Id);
    return !started || *started == holder.Started;
}

// A game writes the whole line as soon as it has made the file: one that reads it meanwhile waits this long for it.
constexpr auto LongestWrite = std::chrono::seconds(1);

// What holds the lock's name, as it was read: the entry, and the process it names, if it names one.
struct Found {
    ino_t File = 0;
    bool IsFile = false;
    std::string Text;
    std::optional<Process> Holder;

    // Whether what now has the name is what was read.
    bool IsStill(int folder, const std::string& name, const std::string& path) const {
        struct stat status {};
        return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_ino == File &&
               (!IsFile || Files::Read(path, Files::LargestLine).value_or("") == Text);
    }
};

std::optional<Found> Look(int folder, const std::string& path) {
    struct stat status {};
    const auto until = std::chrono::steady_clock::now() + LongestWrite;
    while (true) {
        if (fstatat(folder, LockFile::Name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
        Found found{status.st_ino, S_ISREG(status.st_mode) && status.st_nlink == 1};
        if (!found.IsFile) return found;
        int cause = 0;
        const std::optional<std::string> text = Files::Read(path, Files::LargestLine, cause);
        if (!text && cause == ENOENT) return std::nullopt;
        found.Text = text.value_or("");
        found.Holder = ProcessIn(found.Text);
        if (found.Holder || std::chrono::steady_clock::now() > until) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

[[noreturn]] void Held(const std::string& folder, const Process& holder, const Process& self) {
    if (holder.Machine != self.Machine)
        throw std::runtime_error(
            fmt::format("the game may be running on {} (process {}) with the saves in {}; once it is not, remove {}/{}",
                        holder.Machine, holder.Id, folder, folder, LockFile::Name));
    throw std::runtime_error(
        fmt::format("the game is already running (process {}) with the saves in {}", holder.Id, folder));
}

}  // namespace

LockFile::LockFile(int folder, const std::string& path) : _folder(folder), _path(path) {
    const Process self = ThisProcess();
    const std::string lock = fmt::format("{}/{}", path, Name);
    // Each pass either takes the lock, finds its holder running, or clears one thing from the name.
    for (int pass = 0; pass < 8; ++pass) {
        const int made = openat(folder, Name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made >= 0) {
            const std::string text = TextOf(self);
            const bool isWritten = write(made, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            struct stat status {};
            fstat(made, &status);
            close(made);
            _file = status.st_ino;
            if (isWritten) return;
            unlinkat(folder, Name, 0);
            throw std::runtime_error(fmt::format("cannot lock the saves in {}: {} cannot be written", path, lock));
        }
        if (errno != EEXIST)
            throw std::runtime_error(fmt::format("cannot lock the saves in {}: {}", path, std::strerror(errno)));

        const std::optional<Found> found = Look(folder, lock);
        if (!found) continue;
        if (found->Holder && (found->Holder->Machine != self.Machine || IsRunning(*found->Holder, self)))
            Held(path, *found->Holder, self);

        // The lock of a game that is gone, or what names none. It is moved aside rather than removed, so that
        // should another game have taken it over meanwhile, that game's lock is known and put back.
        const std::optional<std::string> aside = Files::SetAside(lock, found->Holder ? ".gone" : Files::DamagedMark);
        if (!aside) continue;
        if (!found->IsStill(folder, aside->substr(aside->rfind('/') + 1), *aside)) {
            Files::Rename(*aside, lock);
            throw std::runtime_error(fmt::format("the game is already running with the saves in {}", path));
        }
        if (found->Holder) {
            Log::Warning("the game that held the saves in {} (process {}) is gone; its lock is taken over", path,
                         found->Holder->Id);
            Files::Remove(*aside);
        } else {
            Log::Warning("{} names no game; it is kept as {}", lock, *aside);
        }
    }
    throw std::runtime_error(fmt::format("cannot lock the saves in {}: {} can't be freed", path, lock));
}

LockFile::~LockFile() {
    struct stat status {};
    if (fstatat(_folder, Name, &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_ino == _file) unlinkat(_folder, Name, 0);
}

}  // namespace Host
