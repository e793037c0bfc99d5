#include "core/save/save_file.h"

#include "core/config/shipped_json.h"
#include "core/save/file_util.h"
#include "core/save/save_fields.h"
#include "core/save/security_tool.h"

namespace Tessimar {

using namespace Engine;
using namespace SwitchUtil;

template <class Root>
std::string SaveFile<Root>::Path() const {
    return FileUtil::persistentDataPath() + "/" + _name;
}

template <class Root>
Root SaveFile<Root>::Read() {
    if (FileUtil::Exists(Path())) {
        try {
            return RecordJson::Parse<Root>(ReadJson());
        } catch (const std::exception& error) {
            const auto keptAs = Files::SetAside(Path());
            Log::Warning("{} is damaged ({}) and starts afresh; the old file is {}", _name, error.what(),
                         keptAs.value_or(Path()));
            if (!keptAs) return Default();
        }
    }
    WriteDefault();
    return Default();
}

template <class Root>
std::string SaveFile<Root>::ReadJson() const {
    const std::string text = FileUtil::ReadAllText(Path());
    return SecurityTool::IsDecryptOnStart ? SecurityTool::GetInstance().RijndaelDecrypt(text) : text;
}

template <class Root>
void SaveFile<Root>::Write(const Root& root) {
    WriteJson(RecordJson::Print(root));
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
void SaveFile<Root>::WriteJson(const std::string& json) {
    try {
        FileUtil::WriteAllText(Path(),
                               SecurityTool::IsEecryptOnEnd ? SecurityTool::GetInstance().RijndaelEncrypt(json) : json);
        _isBehind = false;
    } catch (const std::exception& error) {
        Log::Error("{} could not be saved: {}", _name, error.what());
        _isBehind = true;
    }
}

template class SaveFile<GameSetRootobject>;
template class SaveFile<GameDataJsonRootobject>;
template class SaveFile<MonetizeJsonData>;

}  // namespace Tessimar
