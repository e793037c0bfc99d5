// Who the player was verified to be. There is a record for the account and one for the device; without a login they
// are the same one. The static questions are about the account's.
#pragma once

#include <limits>

#include "common/time/date_time.h"
#include "identity/records/record_store.h"

namespace Quorvane::RealName {

enum class DataFrom { Local, Channel, QuorvaneServer };
enum class PlayerType { Visitor, Children, Adult };

std::string NameOf(PlayerType type);

class PlayerBirthNameData : public RecordStore<PlayerBirthNameData> {
public:
    // The birth time of a record that is not verified.
    static constexpr std::int64_t DefaultBirthUnix = std::numeric_limits<std::int64_t>::max();

    // What a record keeps of a name that was checked, on the server or on the device: never the name itself.
    static constexpr auto MaskedName = "***";

    // A verification that the server has not decided yet.
    struct Pending {
        bool IsPending = false;
        std::int64_t SinceUnix = 0;
        std::int64_t LastQueryUnix = 0;
    };

    std::string Name;  // masked, once verified; empty when no name was given
    std::int64_t BirthUnix = DefaultBirthUnix;
    std::uint32_t RealNameNetHash = 0;
    std::uint32_t RemainModifyTimes = 0;
    RealName::DataFrom DataFrom = DataFrom::Local;
    bool IsCopy = false;  // the name and birth time came from the other of the two records
    Pending PendingData;

    bool GetIsVerified() const { return BirthUnix != DefaultBirthUnix; }
    DateTime GetBirthday() const;
    int GetRealAge() const;
    bool GetIsAdult() const;
    void ClearData() { *this = {}; }
    PlayerBirthNameData Clone() const { return *this; }
    void CopyTo(PlayerBirthNameData& other) const { other = *this; }
    std::string ToString() const;

    static std::shared_ptr<PlayerBirthNameData> DeviceRealNameData() { return RecordOf(DeviceRealNameDataKey()); }
    static void SetDeviceRealNameData(std::shared_ptr<PlayerBirthNameData> record);
    static std::string DataKey();
    static std::string DeviceRealNameDataKey();

    static DateTime DefaultBirthDay() { return DateTime::MaxValue(); }
    static DateTime BirthDay() { return Data()->GetBirthday(); }
    static bool IsVerified() { return Data()->GetIsVerified(); }
    static bool IsPending() { return Data()->PendingData.IsPending; }
    static int RealAge() { return Data()->GetRealAge(); }

    // With `UseMaxCacheAge`, the highest age that this device has seen.
    static int Age();
    static bool IsAdult();
    static RealName::PlayerType PlayerType();
    static bool CanChangeRealName();

    static int MaxCacheAge();
    static void SetMaxCacheAge(int age);
    static int RaiseMaxCacheAge();

private:
    friend RecordStore;

    static constexpr auto FileName = "PlayerBirthNameDatas";
    static std::string Folder() { return RealNameDataSavePath::PlayerBirthNameDataPath(); }
    static std::string SeedKey();
};

}  // namespace Quorvane::RealName
