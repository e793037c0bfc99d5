/*
 * Reads and writes the save records as JSON, enciphered when the switches of SecurityTool say so.
 * Reading goes from the file in place to the newest useful copy set aside, and then to the shipped
 * default. Writing prints the record at once, but passes the text through HeldSaves, which may put
 * off the disk write until the last holder ends. Both share one process-wide state, where a read
 * can mark a file as untouched and every later write of it is then dropped.
 */
#include "core/save/save_file.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "core/config/game_config_manager.h"
#include "core/config/shipped_json.h"
#include "core/save/file_util.h"
#include "core/save/save_fields.h"
#include "core/save/save_health.h"
#include "core/save/save_ranges.h"
#include "core/save/security_tool.h"
#include "engine/process_state.h"

namespace Tessimar {

using namespace Engine;
using namespace SwitchUtil;

namespace {

// Files are told apart by the address of their object, so one map can serve the differently typed
// save files as well as others written beside them.
struct Held {
    int Depth = 0;
    std::map<const void*, std::function<void()>> Writes;  // by file, its latest write
    // The files left as they are, which nothing is written over: those that this user may not read, and those that
    // should be kept and could not be set aside.
    std::set<const void*> Untouched;
    bool IsKeyRefused = false;  // then every save is left unread
};

Held held;
// Puts the whole state back when the process state is reset, so that no held write or untouched
// mark carries over.
const ProcessState::Resets heldResets([] { held = {}; });

}  // namespace

HeldSaves::HeldSaves() {
    ++held.Depth;
}

HeldSaves::~HeldSaves() {
    // With two holders nested, the inner one only lowers Depth from 2 to 1, and the outer one
    // writes.
    if (--held.Depth > 0) return;
    // The map is emptied before the writes run, and Depth is already 0, so a write that itself
    // calls Write runs at once and does not alter the map being walked. They run in order of
    // address, not of request. None may throw, since an exception leaving a destructor ends the
    // program.
    for (auto& [file, write] : std::exchange(held.Writes, {})) write();
}

void HeldSaves::Write(const void* file, std::function<void()> write) {
    if (held.Depth == 0) return write();
    held.Writes[file] = std::move(write);
}

// The specializations stand ahead of Read and TakeBackNewestCopy, as they must be declared before
// the code that instantiates them.
template <>
bool HoldsOnlyDefaults(const GameSetRootobject& settings) {
    return RecordJson::Print(settings) == RecordJson::Print(SettingsFile.Default());
}

template <>
bool HoldsOnlyDefaults(const GameDataJsonRootobject& progress) {
    return GameConfigManager::GetInstance().IsAsShipped(progress);
}

template <>
bool HoldsOnlyDefaults(const MonetizeJsonData& purchases) {
    return GameConfigManager::GetInstance().IsAsShipped(purchases);
}

template <class Root>
std::string SaveFile<Root>::Path() const {
    return FileUtil::persistentDataPath() + "/" + _name;
}

// Has to come before the files are read: it is Read that sees the flag and marks its file as
// untouched.
void LeaveSavesUnread() {
    held.IsKeyRefused = true;
}

template <class Root>
Root SaveFile<Root>::Read() {
    if (held.IsKeyRefused) {
        held.Untouched.insert(this);
        return Default();
    }
    std::optional<Root> inPlace;
    bool isSetAside = false;
    if (FileUtil::Exists(Path())) {
        try {
            inPlace = Decrypted(FileUtil::ReadAllText(Path(), LargestSave));
        } catch (const std::exception& error) {
            // A refusal says nothing about the contents, which may be whole, so the file is
            // neither set aside nor replaced by a copy.
            if (const int cause = Files::RefusalOf(error)) {
                Log::Warning("{} cannot be read ({}); it is left as it is, and nothing is written over it", _name,
                             error.what());
                held.Untouched.insert(this);
                SaveHealth::NoteRefused(Path(), cause);
                return Default();
            }
            const auto keptAs = Files::SetAside(Path());
            if (!keptAs) {
                // It stays where it is, so nothing may be written over it.
                Log::Warning(
                    "{} cannot be read ({}), nor set aside; it is left as it is, and nothing is written over it", _name,
                    error.what());
                LeaveAsItIs();
                SaveHealth::NoteLeft(Path());
                return Default();
            }
            Log::Warning("{} cannot be read ({}); it is kept as {}", _name, error.what(), *keptAs);
            isSetAside = true;
        }
    }

    // A file that holds more than the defaults is never replaced by a copy. After a failed parse
    // inPlace is still empty, so a damaged file takes the same path as a missing one.
    if (!inPlace || HoldsOnlyDefaults(*inPlace)) {
        if (std::optional<Root> taken = TakeBackNewestCopy()) {
            SaveHealth::NoteBroughtBack();
            return std::move(*taken);
        }
    }
    // Noted only once no copy could be taken back. For a damaged GD.json without a useful copy,
    // the file is set aside, the loss is noted, and the default is written and returned.
    if (isSetAside) SaveHealth::NoteLost(_name);
    if (inPlace) return std::move(*inPlace);
    WriteDefault();
    return Default();
}

template <class Root>
std::optional<Root> SaveFile<Root>::TakeBackNewestCopy() {
    for (const std::string& path : Files::CopiesOf(Path())) {
        const std::optional<std::string> text = Files::Read(path, LargestSave);
        if (!text) continue;
        try {
            Root root = Decrypted(*text);
            if (HoldsOnlyDefaults(root)) continue;
            // Moved, not copied: a copy left behind would come back at every start whose file holds only the
            // defaults, as it does after the player starts over.
            if (Files::Rename(path, Path())) {
                Log::Warning("{} is taken back from {}", _name, path);
            } else {
                // The record is still returned and played with; the copy stays where it was.
                Log::Error("{} is read from {}, which cannot take its place", _name, path);
            }
            return root;
        } catch (const std::exception&) {
            // Made with another device's id, or damaged: it stays set aside.
        }
    }
    return std::nullopt;
}

// Unlike Read, this applies no ranges and sets nothing aside. It reads the disk, so a write that
// is still held does not show.
template <class Root>
std::string SaveFile<Root>::ReadJson() const {
    const std::string text = FileUtil::ReadAllText(Path(), LargestSave);
    return SecurityTool::IsDecryptOnStart ? SecurityTool::GetInstance().RijndaelDecrypt(text) : text;
}

template <class Root>
Root SaveFile<Root>::Decrypted(const std::string& text) const {
    return SaveRanges::Parsed<Root>(SecurityTool::IsDecryptOnStart ? SecurityTool::GetInstance().RijndaelDecrypt(text)
                                                                   : text);
}

// The record is printed now, so changes made to it after this call are not part of a held write.
// IsEecryptOnEnd and IsDecryptOnStart have to agree for the file to be readable again.
template <class Root>
void SaveFile<Root>::Write(const Root& root) {
    const std::string json = RecordJson::Print(root);
    WriteText(SecurityTool::IsEecryptOnEnd ? SecurityTool::GetInstance().RijndaelEncrypt(json) : json);
}

template <class Root>
Root SaveFile<Root>::Default() const {
    return ShippedData::Read<Root>(_default);
}

template <class Root>
void SaveFile<Root>::WriteDefault() {
    Write(Default());
}

template <class Root>
void SaveFile<Root>::LeaveAsItIs() {
    held.Untouched.insert(this);
}

template <class Root>
bool SaveFile<Root>::IsBehind() const {
    return held.Writes.contains(this) || held.Untouched.contains(this) || Files::IsWritePending(Path());
}

template <class Root>
void SaveFile<Root>::WriteText(const std::string& text) {
    // The text is captured by value, because the caller's string may be gone when the write is
    // released.
    HeldSaves::Write(this, [this, text] { WriteTextNow(text); });
}

template <class Root>
void SaveFile<Root>::WriteTextNow(const std::string& text) {
    // Checked when the write is made, not when it is asked for, so a file marked while its write
    // was held is still spared. Returning before NoteWrite keeps this from counting as a failed
    // write.
    if (held.Untouched.contains(this)) return;
    bool isSaved = true;
    try {
        FileUtil::WriteAllText(Path(), text, LargestSave);
    } catch (const std::exception& error) {
        Log::Error("{} could not be saved: {}", _name, error.what());
        isSaved = false;
    }
    // Successes are reported too, since that is when SaveHealth looks whether a streak of failures
    // is over.
    SaveHealth::NoteWrite(Path(), isSaved);
}

// The members are defined in this source file, so other files can link only to the types listed
// here. A further record type also needs its own HoldsOnlyDefaults and Parsed.
template class SaveFile<GameSetRootobject>;
template class SaveFile<GameDataJsonRootobject>;
template class SaveFile<MonetizeJsonData>;

}  // namespace Tessimar
