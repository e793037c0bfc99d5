#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/json_nesting.h"

namespace Engine::Preferences {
namespace {

using Json = nlohmann::ordered_json;

Json entries = Json::object();
// A file that this user may not read is no damage: it is left whole, and nothing is written over it; nor over a damaged
// one that could not be set aside.
bool isLeftAsItIs = false;

std::string Path() {
    return Device::Info().PersistentFolder + "/preferences.json";
}

void Save() {
    if (isLeftAsItIs) return;
    Guarded("preferences", [] { Files::Write(Path(), entries.dump(1, ' ', false, Json::error_handler_t::replace)); });
}

void Set(const std::string& key, Json value) {
    if (Has(key) && entries[key] == value) return;
    entries[key] = std::move(value);
    Save();
}

// An entry of another type counts as missing.
template <class T>
T Get(const std::string& key, bool (Json::*hasType)() const noexcept, const T& fallback) {
    const auto entry = entries.find(key);
    return entry != entries.end() && ((*entry).*hasType)() ? entry->get<T>() : fallback;
}

}  // namespace

bool Has(const std::string& key) {
    return entries.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, &Json::is_number_integer, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, &Json::is_number, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Json::is_string, fallback);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Remove(const std::string& key) {
    if (entries.erase(key) > 0) Save();
}

void Clear() {
    entries = Json::object();
    Save();
}

// What cannot be read, or is too deep or large to be, is set aside like what is no JSON object.
void Load() {
    int cause = 0;
    const std::optional<std::string> text = Files::Read(Path(), Files::LargestRecord, cause);
    isLeftAsItIs = Files::RefusalOf(cause) != 0;
    if (isLeftAsItIs) Log::Warning("the preferences may not be read; they are left as they are, and not written");
    if (!text && (isLeftAsItIs || !Files::Exists(Path()))) {
        entries = Json::object();
        return;
    }
    entries = text && JsonNesting::IsWithin(*text) ? Json::parse(*text, nullptr, false) : Json();
    if (entries.is_object()) return;
    entries = Json::object();
    if (const std::optional<std::string> aside = Files::SetAside(Path())) {
        Log::Warning("the preferences are damaged; kept as {}", *aside);
        return;
    }
    // Written over, they would be lost.
    Log::Warning("the preferences are damaged, and can't be set aside; they are left as they are, and not written");
    isLeftAsItIs = true;
}

}  // namespace Engine::Preferences
