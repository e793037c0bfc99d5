#include "support/obstacles.h"

#include <sys/stat.h>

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

void Plant(Obstacle obstacle, const std::string& at, const std::string& elsewhere) {
    fs::create_directories(fs::path(at).parent_path());
    fs::create_directories(fs::path(elsewhere).parent_path());
    std::ofstream(elsewhere) << NotTheGames;
    switch (obstacle) {
        case Obstacle::Folder: fs::create_directory(at); break;
        case Obstacle::Link: fs::create_symlink(elsewhere, at); break;
        case Obstacle::Pipe: PlantPipe(at); break;
        case Obstacle::SecondLink: fs::create_hard_link(elsewhere, at); break;
        case Obstacle::Unremovable:
            fs::create_directory(at);
            std::ofstream(at + "/kept") << "kept";
            break;
    }
}
