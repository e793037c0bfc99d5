#include "host/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "core/save/save_file.h"
#include "core/save/save_health.h"
#include "engine/base/log.h"
#include "engine/device/files.h"
#include "host/launch_options.h"
#include "host/lock_file.h"

namespace Host {

using namespace Engine;

std::string DataFolder::Default() {
    // A relative one is to be ignored, as if it were not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return fmt::format("{}/tessimar", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/tessimar", home);
    throw std::runtime_error("there is no home folder to keep the saves in; name one with --data-dir");
}

// Absolute, as the device's folders are, so that the rules of the data folder hold for its files.
DataFolder::DataFolder(const std::string& path) : _path(LaunchOptions::FolderPath(path)) {
    if (!Files::CreateFolders(_path) || access(_path.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot keep the saves in {}; name another folder with --data-dir", _path));

    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0)
        throw std::runtime_error(fmt::format("cannot open the saves in {}: {}", _path, std::strerror(errno)));
    // What the game writes goes to the folder it has claimed, even once that has been moved away.
    Files::HoldFolder(_path, _lock);
    try {
        Claim();
    } catch (...) {
        Files::LetGoOfFolder(_path);
        close(_lock);
        throw;
    }
}

// Two games would each overwrite what the other saved, so one never runs beside another unless it is told so.
void DataFolder::Claim() {
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0) return;
    const int cause = errno;
    if (cause == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the game is already running with the saves in {}", _path));
    // As on some network disks: a lock file of the game's own stands in for the lock.
    if (cause == ENOLCK || cause == EOPNOTSUPP || cause == ENOSYS) {
        Log::Info("the disk can't lock the saves in {} ({}); a lock file stands in", _path, std::strerror(cause));
        _lockFile = std::make_unique<LockFile>(_lock, _path);
        return;
    }
    throw std::runtime_error(fmt::format("cannot lock the saves in {}: {}", _path, std::strerror(cause)));
}

DataFolder::~DataFolder() {
    _lockFile.reset();
    Files::LetGoOfFolder(_path);
    close(_lock);
}

std::optional<std::string> DataFolder::KeptDeviceId() const {
    const std::string path = _path + "/device-id";
    int cause = 0;
    if (const auto kept = Files::Read(path, Files::LargestLine, cause); kept && !kept->empty()) {
        // A file with a second name, as in a backup made of links, would change with the other: every save would
        // become unreadable. The folder gets a copy of its own.
        if (Files::HasOtherNames(path)) Guarded("device-id", [&] { Files::Write(path, *kept, Files::LargestLine); });
        return *kept;
    }
    // Nor can any other id read the saves, which are then left as they are too.
    if (const int refusal = Files::RefusalOf(cause)) {
        Log::Warning("the device id may not be read; it and the saves are left as they are, and nothing is saved");
        Tessimar::SaveHealth::NoteRefused(path, refusal);
        Tessimar::LeaveSavesUnread();
        return std::nullopt;
    }
    // A new id cannot read the saves made with the old, which are then set aside and the player told.
    if (!Files::Exists(path)) return std::nullopt;
    if (const std::optional<std::string> aside = Files::SetAside(path)) {
        Log::Warning("the device id cannot be read; it is kept as {}", *aside);
        return std::nullopt;
    }
    // Written over, it would be lost, and every save with it: it and they are left as they are.
    Log::Warning(
        "the device id cannot be read, nor set aside; it and the saves are left as they are, and nothing is "
        "saved");
    Tessimar::SaveHealth::NoteLeft(path);
    Tessimar::LeaveSavesUnread();
    return std::nullopt;
}

std::string DataFolder::DeviceId() const {
    if (std::optional<std::string> kept = KeptDeviceId()) return std::move(*kept);
    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // One that is left as it is, as one that may not be read, still has its name: this id then lasts the start alone.
    if (Files::Exists(_path + "/device-id")) return id;
    Files::Write(_path + "/device-id", id, Files::LargestLine);
    return id;
}

}  // namespace Host
