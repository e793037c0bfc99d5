// What may already hold a name the game writes to, planted before the game writes it.
#pragma once

#include <array>
#include <string>

enum class Obstacle {
    Folder,
    Link,  // to a file elsewhere
    Pipe,
    SecondLink,   // a file elsewhere, under a second name
    Unremovable,  // a folder that holds a file, which no unlink or rmdir takes away
};

inline constexpr std::array Obstacles{Obstacle::Folder, Obstacle::Link, Obstacle::Pipe, Obstacle::SecondLink,
                                      Obstacle::Unremovable};

// What the file elsewhere holds, and must still hold once the game has written.
inline constexpr const char* NotTheGames = "not the game's";

const char* NameOf(Obstacle obstacle);

// The name in capitals and without spaces, as a test's name holds it: "SecondLink".
std::string CapitalNameOf(Obstacle obstacle);

// A pipe at `at`: nothing can be read from it, so a file that finds one in its place is set aside. Throws when none
// can be made.
void PlantPipe(const std::string& at);

// A folder at `at` that nothing can rename, remove or write into while this lasts (an immutable one). Where the file
// system or the user can't make a folder immutable, it is an ordinary one, and IsMade is false.
class Immovable {
public:
    explicit Immovable(const std::string& at);
    Immovable(const Immovable&) = delete;
    ~Immovable();

    bool IsMade() const { return _isMade; }

private:
    int _descriptor = -1;
    bool _isMade = false;
};

// Plants the obstacle at `at`. The file elsewhere that a link leads to is made first, at `elsewhere`.
void Plant(Obstacle obstacle, const std::string& at, const std::string& elsewhere);
