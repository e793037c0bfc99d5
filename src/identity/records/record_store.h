// Where the identity library keeps its records: a JSON file for each kind, holding a map from a key to one record. The
// map is cached from its first use on, and written whole after every change.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quorvane::RealName {

namespace RealNameConst {
inline constexpr auto JSONSUFFIX = ".json";
inline constexpr auto REALNAME = "RealName";
inline constexpr auto PLAYERBIRTHNAMEDATA = "PlayerBirthNameData";
inline constexpr auto PLAYTIMEPURCHASEDATA = "PlayTimePurchaseData";
}  // namespace RealNameConst

namespace RealNameDataSavePath {

std::string RootPath();

// Does not move the file of a store that is already in use.
void SetSavePath(std::string path);
std::string PlayerBirthNameDataPath();
std::string PlayTimePurchaseDataPath();

}  // namespace RealNameDataSavePath

// The base of a record class, which supplies `Folder`, `FileName`, `SeedKey` and `DataKey`. Change a record's fields
// in place, then `Save`. The bodies are in record_store_impl.h.
template <class Record>
class RecordStore {
public:
    using Map = std::map<std::string, std::shared_ptr<Record>>;

    // A file that cannot be read is set aside, and a fresh store takes its place. One that this user may not read is
    // no damage: it is left as it is, and the fresh store in its place is never written over it, nor is it deleted.
    static Map& AllData();
    static void SetAllData(Map records);

    // The record of the current key, made when there is none.
    static std::shared_ptr<Record> Data() { return RecordOf(Record::DataKey()); }
    static void SetData(std::shared_ptr<Record> record) { SetRecord(Record::DataKey(), std::move(record)); }

    static std::string SaveFolder();
    static std::string AllDataPath();
    static void Save();

    // Deletes the file and forgets its records.
    static void Clear();

    // Whether the file may not be read by this user, which leaves the records in memory only.
    static bool IsRefused();

protected:
    static std::shared_ptr<Record> RecordOf(const std::string& key);
    static void SetRecord(const std::string& key, std::shared_ptr<Record> record);

private:
    // The keys of the records in use, which a read keeps whatever else the file holds.
    static std::set<std::string> KeysInUse();
    static std::unique_ptr<Map> Load();
    static void Remember(std::unique_ptr<Map> records);

    struct State {
        std::unique_ptr<Map> Cache;
        bool IsRefused = false;  // then the records are kept in memory only
    };
    static inline State state;
};

// A record file that this user may not read, and the error number of the refusal; 0 for a damaged one that could not
// be set aside, which is left as it is too.
struct RefusedRecord {
    std::string Path;
    int Cause = 0;
};

// The record files found refused since the last call, for the game to tell the player.
std::vector<RefusedRecord> TakeRefusedRecords();
void NoteRefusedRecord(RefusedRecord refused);

}  // namespace Quorvane::RealName
