// The three save files on disk. Whatever state a file or the disk is in, reading gives a usable record and writing
// never throws, and no damaged file is thrown away.
#pragma once

#include <string>

namespace Tessimar {

struct GameDataJsonRootobject;
struct GameSetRootobject;
struct MonetizeJsonData;

template <class Root>
class SaveFile {
public:
    constexpr SaveFile(const char* name, const char* defaultResource) : _name(name), _default(defaultResource) {}

    std::string Path() const;

    // A file that is missing is written from the shipped default; so is a damaged one, once it has been set aside.
    Root Read();

    // The file's JSON as it is. Throws when the file is missing or cannot be deciphered.
    std::string ReadJson() const;

    // A failure is logged, and the old file stays.
    void Write(const Root& root);

    Root Default() const;
    void WriteDefault();

    // True after a failed write: the file is then older than the record in memory.
    bool IsBehind() const { return _isBehind; }

private:
    void WriteJson(const std::string& json);

    const char* _name;
    const char* _default;
    bool _isBehind = false;
};

inline SaveFile<GameSetRootobject> SettingsFile{"GS.json", "GameDataJson/GS"};
inline SaveFile<GameDataJsonRootobject> ProgressFile{"GD.json", "GameDataJson/DGD"};
inline SaveFile<MonetizeJsonData> PurchaseFile{"MD.json", "GameDataJson/DMD"};

}  // namespace Tessimar
