// The claim on a data folder where the disk can't lock one (as over the network): a file of the game's own in the
// folder, which names the process that holds it, and is taken over once that process is gone.
#pragma once

#include <sys/types.h>

#include <string>

namespace Host {

class LockFile {
public:
    static constexpr const char* Name = "game.lock";

    // Takes the lock of the folder, given by a descriptor and its path. Whatever else holds the lock's name, a file
    // that names no game or something that is no file, is set aside first. Throws std::runtime_error, naming the game
    // that holds it, when one may still be running, or saying why the lock can't be taken.
    LockFile(int folder, const std::string& path);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Removes the file, unless another game has taken it over meanwhile.
    ~LockFile();

private:
    int _folder;
    std::string _path;
    ino_t _file = 0;
};

}  // namespace Host
