/*
 * Puts something in the way of a path that is about to be written. Plant makes the parent folders
 * of both paths, writes the file elsewhere and only then creates the obstacle, since a link needs
 * its target's folder and a hard link the file itself. Immovable works alone and holds its folder
 * immutable until its destructor runs.
 */
#include "support/obstacles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

const char* NameOf(Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::Folder: return "folder";
        case Obstacle::Link: return "link";
        case Obstacle::Pipe: return "pipe";
        case Obstacle::SecondLink: return "second link";
        case Obstacle::Unremovable: return "unremovable";
    }
    return "";
}

std::string CapitalNameOf(Obstacle obstacle) {
    std::string name;
    bool isWordStart = true;
    for (const char letter : std::string_view(NameOf(obstacle))) {
        if (letter != ' ') name += isWordStart ? static_cast<char>(std::toupper(letter)) : letter;
        isWordStart = letter == ' ';
    }
    return name;
}

void PlantPipe(const std::string& at) {
    if (mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + at);
}

Immovable::Immovable(const std::string& at) {
    fs::create_directories(at);
    // Written before the flag is set, because an immutable folder takes no new entries.
    std::ofstream(at + "/kept") << "kept";
    // Kept open for the object's whole life, so the destructor clears the flag through the same
    // descriptor.
    _descriptor = open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = FS_IMMUTABLE_FL;
    _isMade = _descriptor >= 0 && ioctl(_descriptor, FS_IOC_SETFLAGS, &flags) == 0;
}

Immovable::~Immovable() {
    int flags = 0;
    // Until the flag is cleared, even root could not delete the folder during cleanup.
    if (_isMade) ioctl(_descriptor, FS_IOC_SETFLAGS, &flags);
    if (_descriptor >= 0) close(_descriptor);
}

void Plant(Obstacle obstacle, const std::string& at, const std::string& elsewhere) {
    fs::create_directories(fs::path(at).parent_path());
    fs::create_directories(fs::path(elsewhere).parent_path());
    std::ofstream(elsewhere) << NotTheGames;
    switch (obstacle) {
        case Obstacle::Folder: fs::create_directory(at); break;
        case Obstacle::Link: fs::create_symlink(elsewhere, at); break;
        case Obstacle::Pipe: PlantPipe(at); break;
        // Both paths must lie on one file system, or this throws.
        case Obstacle::SecondLink: fs::create_hard_link(elsewhere, at); break;
        case Obstacle::Unremovable:
            fs::create_directory(at);
            std::ofstream(at + "/kept") << "kept";
            break;
    }
}
