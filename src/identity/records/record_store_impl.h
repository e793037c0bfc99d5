// The bodies of RecordStore, for the one source file of each record class that instantiates them.
#pragma once

#include <set>

#include "common/data/json.h"
#include "engine/device/files.h"
#include "engine/device/json_nesting.h"
#include "engine/process_state.h"
#include "identity/prelude.h"
#include "identity/records/record_store.h"

namespace Quorvane::RealName {

// For `from_json`: a time that no clock can have shown makes the file unreadable.
inline void RequirePossibleTime(std::int64_t unixSeconds) {
    if (!TimeUtil::TryToDateTime(unixSeconds)) throw std::invalid_argument("a time is outside the calendar");
}

// No device makes more records than this in a file: one for the device and one for each account that plays on it.
// The records of the current account and device are always among those kept.
inline constexpr std::size_t MostRecords = 6;

template <class Record>
std::set<std::string> RecordStore<Record>::KeysInUse() {
    std::set<std::string> keys{Record::DataKey(), Record::SeedKey()};
    if constexpr (requires { Record::DeviceRealNameDataKey(); }) keys.insert(Record::DeviceRealNameDataKey());
    return keys;
}

// Parses a file of records, keeping at most MostRecords of them as it goes: those in use, then the first others.
template <class Record>
Json ParsedRecords(const std::string& text, const std::set<std::string>& inUse) {
    std::size_t others = 0;
    const std::size_t roomForOthers = MostRecords > inUse.size() ? MostRecords - inUse.size() : 0;
    return Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth != 1 || event != Json::parse_event_t::key) return true;
        return inUse.contains(parsed.get_ref<const std::string&>()) || others++ < roomForOthers;
    });
}

template <class Record>
typename RecordStore<Record>::Map& RecordStore<Record>::AllData() {
    if (!state.Cache) Remember(Load());
    if (!state.Cache) SetAllData({{Record::SeedKey(), std::make_shared<Record>()}});
    return *state.Cache;
}

template <class Record>
void RecordStore<Record>::SetAllData(Map records) {
    Remember(std::make_unique<Map>(std::move(records)));
    Save();
}

template <class Record>
void RecordStore<Record>::Remember(std::unique_ptr<Map> records) {
    static const Engine::ProcessState::Resets resets([] { state = {}; });
    state.Cache = std::move(records);
}

// Asked each time: the folder follows the device's, which a test program changes between games.
template <class Record>
std::string RecordStore<Record>::SaveFolder() {
    return Record::Folder();
}

template <class Record>
std::string RecordStore<Record>::AllDataPath() {
    return SaveFolder() + "/" + Record::FileName + RealNameConst::JSONSUFFIX;
}

template <class Record>
void RecordStore<Record>::Save() {
    if (state.IsRefused) return;
    Json records = Json::object();
    for (const auto& [key, record] : AllData()) records[key] = *record;
    // Compact, so that a full store of the longest records stays within what is read back.
    Storage().WriteFile(AllDataPath(), Utils::JsonHelper::Instance().ToJson(records, false));
}

template <class Record>
void RecordStore<Record>::Clear() {
    if (!state.IsRefused) Storage().DeleteFile(AllDataPath());
    state.Cache.reset();
}

template <class Record>
bool RecordStore<Record>::IsRefused() {
    AllData();
    return state.IsRefused;
}

template <class Record>
std::shared_ptr<Record> RecordStore<Record>::RecordOf(const std::string& key) {
    if (!AllData().contains(key)) SetRecord(key, std::make_shared<Record>());
    return AllData().at(key);
}

template <class Record>
void RecordStore<Record>::SetRecord(const std::string& key, std::shared_ptr<Record> record) {
    AllData()[key] = std::move(record);
    Save();
}

template <class Record>
std::unique_ptr<typename RecordStore<Record>::Map> RecordStore<Record>::Load() {
    const std::string path = AllDataPath();
    // As the game's start does for the data folder: the copies set aside beside the records are thinned, and an empty
    // claim on a copy's name, left by a game killed in mid-rename, goes.
    Engine::Files::KeepNewestCopies(SaveFolder());
    if (!Storage().Exists(path)) {
        LogInfo("{} does not exist yet", path);
        return nullptr;
    }
    try {
        const std::string text = Storage().ReadFile(path);
        Engine::JsonNesting::Require(text);
        const Json tree = text.empty() ? Json() : ParsedRecords<Record>(text, KeysInUse());
        if (tree.is_null()) throw std::invalid_argument("it holds nothing");
        const auto stored = tree.get<std::map<std::string, Record>>();
        auto records = std::make_unique<Map>();
        for (const auto& [key, record] : stored) records->emplace(key, std::make_shared<Record>(record));
        return records;
    } catch (const std::exception& failure) {
        // A refused permission is no damage: the file becomes readable once its owner or modes are mended.
        if (const int cause = Engine::Files::RefusalOf(failure)) {
            LogWarning("may not read {}: {}; it is left as it is, and nothing is written over it", path,
                       failure.what());
            state.IsRefused = true;
            NoteRefusedRecord({path, cause});
            return nullptr;
        }
        LogError("cannot read {}: {}", path, failure.what());
        if (!Engine::Files::SetAside(path)) {
            // Written over, it would be lost: it is left as it is, as a refused one is.
            LogWarning("{} cannot be set aside; it is left as it is, and nothing is written over it", path);
            state.IsRefused = true;
            NoteRefusedRecord({path, 0});
        }
        return nullptr;
    }
}

}  // namespace Quorvane::RealName
