// The three save files on disk. Whatever state a file or the disk is in, reading gives a usable record and writing
// never throws, and no damaged file is thrown away: it is set aside beside the saves, and taken back once it can be
// read again (as it can when the device's id comes back).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Tessimar {

struct GameDataJsonRootobject;
struct GameSetRootobject;
struct MonetizeJsonData;

// Whether a record that could be read holds no more than a first start would have written.
template <class Root>
bool HoldsOnlyDefaults(const Root& root);

// No save comes near this (the progress file, the largest, is some 13 KB): a file longer than this is damaged, and is
// set aside without being read.
constexpr std::size_t LargestSave = 1 << 20;

// While one is alive, the save files are not written: each keeps what it was last given, and is written once when the
// last one ends. For a burst of changes, such as many orders restored at once, that would otherwise each write and
// sync the same files.
class HeldSaves {
public:
    HeldSaves();
    ~HeldSaves();
    HeldSaves(const HeldSaves&) = delete;
    HeldSaves& operator=(const HeldSaves&) = delete;

    // Writes now, or while saves are held, when they are released, in place of an earlier write of the same file. For
    // a file written beside the saves, such as the store's orders, whose writes come in the same bursts.
    static void Write(const void* file, std::function<void()> write);
};

template <class Root>
class SaveFile {
public:
    constexpr SaveFile(const char* name, const char* defaultResource) : _name(name), _default(defaultResource) {}

    std::string Path() const;

    // The counters of what is read are kept to the ranges that play reaches. A file that cannot be read is set aside,
    // but for one that this user may not read: that one is left whole, the defaults are played with, and nothing is
    // written over it until the next start.
    // When what is left holds only the defaults, or nothing, the newest copy set aside earlier that can be read and
    // holds more is moved back in its place, so that it is no longer among those set aside; failing that, a missing
    // file is written from the shipped default.
    Root Read();

    // The file's JSON as it is. Throws when the file is missing or cannot be deciphered.
    std::string ReadJson() const;

    // A failure is logged, and the old file stays until the write is made again: after the next write of any file
    // that goes through, or at the next retry of the writes that failed.
    void Write(const Root& root);

    Root Default() const;
    void WriteDefault();

    // Until the next start nothing is written over the file, which is left as it is: what should be kept and could not
    // be set aside. The record in memory is played with.
    void LeaveAsItIs();

    // True after a failed write that has not been made since, or one that is held, and for a file that is left as it
    // is, such as one this user may not read: the file is then older than the record in memory.
    bool IsBehind() const;

private:
    Root Decrypted(const std::string& text) const;
    std::optional<Root> TakeBackNewestCopy();
    void WriteText(const std::string& text);
    void WriteTextNow(const std::string& text);

    const char* _name;
    const char* _default;
};

// For a start whose device id, with which the saves are enciphered, may not be read: the saves are then left unread
// and as they are, the defaults are played with, and nothing is written over them until the next start.
void LeaveSavesUnread();

// The names of the three files in the persistent folder: the settings, the progress and the purchases.
inline constexpr std::array<const char*, 3> SaveNames{"GS.json", "GD.json", "MD.json"};

inline SaveFile<GameSetRootobject> SettingsFile{SaveNames[0], "GameDataJson/GS"};
inline SaveFile<GameDataJsonRootobject> ProgressFile{SaveNames[1], "GameDataJson/DGD"};
inline SaveFile<MonetizeJsonData> PurchaseFile{SaveNames[2], "GameDataJson/DMD"};

}  // namespace Tessimar
