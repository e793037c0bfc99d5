// The folder that holds a player's saves, claimed for one running game.
#pragma once

#include <string>

namespace Host {

class DataFolder {
public:
    // $XDG_DATA_HOME/tessimar.
    static std::string Default();

    // Creates the folder if need be. Throws when it cannot be written, or when another game is using it.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    // The saves are enciphered with this id, so it is made once and kept with them: they survive a move to another
    // machine as long as the folder moves whole.
    std::string DeviceId() const;

private:
    std::string _path;
    int _lock;
};

}  // namespace Host
