// The folder that holds a player's saves, claimed for one running game.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Host {

class LockFile;

class DataFolder {
public:
    // $XDG_DATA_HOME/tessimar, when that is an absolute path; else ~/.local/share/tessimar.
    static std::string Default();

    // Creates the folder if need be. Throws when it cannot be written, when another game is using it, or when it can't
    // be claimed: where the disk can't lock the folder, a lock file stands in. The device's folders must be configured
    // first, so that the rules of the data folder hold for it.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    // The saves are enciphered with this id, so it is made once and kept with them: they survive a move to another
    // machine as long as the folder moves whole.
    std::string DeviceId() const;

    // The id kept in the folder, if it can be read; one that can't is set aside, but for one that this user may not
    // read, which is left as it is with the saves that it enciphers, and the player told.
    std::optional<std::string> KeptDeviceId() const;

private:
    void Claim();

    std::string _path;
    int _lock;
    std::unique_ptr<LockFile> _lockFile;  // where the disk can't lock
};

}  // namespace Host
