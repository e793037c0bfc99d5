#include "identity/records/player_birth_name_data.h"

#include "common/config/common_wrapper.h"
#include "identity/records/record_store_impl.h"
#include "identity/rules/real_name_sundry.h"

namespace Quorvane::RealName {
namespace {

constexpr auto MaxCacheAgeKey = "MaxCacheAge";

std::string DeviceId() {
    return Common::CommonWrapper::Wrapper().ChannelName_DeviceId();
}

}  // namespace

static void to_json(Json& json, const PlayerBirthNameData& record) {
    const auto& [isPending, since, lastQuery] = record.PendingData;
    json = {{"Name", record.Name},
            {"BirthUnix", record.BirthUnix},
            {"RealNameNetHash", record.RealNameNetHash},
            {"RemainModifyTimes", record.RemainModifyTimes},
            {"DataFrom", record.DataFrom},
            {"IsCopy", record.IsCopy},
            {"PendingData", {{"Item1", isPending}, {"Item2", since}, {"Item3", lastQuery}}}};
}

static void from_json(const Json& json, PlayerBirthNameData::Pending& pending) {
    ReadItems(json, pending.IsPending, pending.SinceUnix, pending.LastQueryUnix);
    RequirePossibleTime(pending.SinceUnix);
    RequirePossibleTime(pending.LastQueryUnix);
}

static void from_json(const Json& json, PlayerBirthNameData& record) {
    ReadMember(json, "Name", record.Name);
    ReadMember(json, "BirthUnix", record.BirthUnix);
    ReadMember(json, "RealNameNetHash", record.RealNameNetHash);
    ReadMember(json, "RemainModifyTimes", record.RemainModifyTimes);
    ReadMember(json, "DataFrom", record.DataFrom);
    ReadMember(json, "IsCopy", record.IsCopy);
    ReadMember(json, "PendingData", record.PendingData);
    if (record.GetIsVerified()) RequirePossibleTime(record.BirthUnix);
}

template class RecordStore<PlayerBirthNameData>;

std::string NameOf(PlayerType type) {
    constexpr const char* Names[] = {"Visitor", "Children", "Adult"};
    return Names[static_cast<int>(type)];
}

DateTime PlayerBirthNameData::GetBirthday() const {
    return GetIsVerified() ? TimeUtil::ToDateTime(BirthUnix) : DefaultBirthDay();
}

int PlayerBirthNameData::GetRealAge() const {
    return RealNameSundry::GetAge(GetBirthday());
}

bool PlayerBirthNameData::GetIsAdult() const {
    return GetRealAge() >= Settings().AgeOfAdult;
}

std::string PlayerBirthNameData::ToString() const {
    constexpr const char* Origins[] = {"Local", "Channel", "QuorvaneServer"};
    const auto origin = static_cast<std::size_t>(DataFrom);
    return fmt::format("{0},{1},{2},{3},{4}", Name, BirthUnix, RealNameNetHash, RemainModifyTimes,
                       origin < std::size(Origins) ? Origins[origin] : std::to_string(origin));
}

void PlayerBirthNameData::SetDeviceRealNameData(std::shared_ptr<PlayerBirthNameData> record) {
    SetRecord(DeviceRealNameDataKey(), std::move(record));
}

std::string PlayerBirthNameData::DataKey() {
    if (Settings().IsSavePlayerBirthSingle) return "DefaultPlayerBirthNameData_" + DeviceId();
    return RealNameSundry::AccountId().Text;
}

std::string PlayerBirthNameData::DeviceRealNameDataKey() {
    return Settings().IsSavePlayerBirthSingle ? DataKey() : DeviceId();
}

std::string PlayerBirthNameData::SeedKey() {
    return Settings().IsSavePlayerBirthSingle ? "DefaultPlayerBirthNameData" : DataKey();
}

int PlayerBirthNameData::Age() {
    return Settings().UseMaxCacheAge ? RaiseMaxCacheAge() : RealAge();
}

bool PlayerBirthNameData::IsAdult() {
    return Age() >= Settings().AgeOfAdult;
}

PlayerType PlayerBirthNameData::PlayerType() {
    if (!IsVerified()) return PlayerType::Visitor;
    return IsAdult() ? PlayerType::Adult : PlayerType::Children;
}

bool PlayerBirthNameData::CanChangeRealName() {
    if (Settings().IsFromChannel()) {
        return Settings().CanChannelPullRealNameWindow && (!IsVerified() || Settings().CanChannelChangeRealName);
    }
    if (IsPending() || !IsVerified()) return true;
    return Data()->RemainModifyTimes > 0 && (Data()->DataFrom == DataFrom::Local || !IsAdult());
}

int PlayerBirthNameData::MaxCacheAge() {
    return Storage().GetInt(MaxCacheAgeKey, 0);
}

void PlayerBirthNameData::SetMaxCacheAge(int age) {
    Storage().SetInt(MaxCacheAgeKey, age);
}

int PlayerBirthNameData::RaiseMaxCacheAge() {
    if (const int age = RealAge(); age > MaxCacheAge()) SetMaxCacheAge(age);
    return MaxCacheAge();
}

}  // namespace Quorvane::RealName
