/*
 * Turns the text of the channels' configuration file into records and hands out the one chosen for
 * a channel. The JSON functions build up from single rows to the whole file, and the JSON library
 * finds them by the type it is asked for. Below them, one State for the process keeps the parsed
 * file and the chosen record, each filled on first need. A choice goes from the channel's name
 * through the index map to an entry of the list.
 */
#include "identity/config/real_name_config_manager.h"

#include "common/config/common_config_manager.h"
#include "common/data/json.h"
#include "common/log/log_helper.h"
#include "engine/process_state.h"

namespace Quorvane::RealName::Config {

// No names are passed, so the values are matched by their order alone, as in the other rows: 8,
// 16, 50, 200, true gives a row for ages 8 to 15 with a single limit of 50 and a monthly one of
// 200. Reordering the arguments would misread existing files.
static void from_json(const Json& json, PurchaseRow& row) {
    ReadItems(json, row.LowestAge, row.AgeBound, row.SingleLimit, row.MonthlyLimit, row.IsLimited);
}

static void from_json(const Json& json, PlayRow& row) {
    ReadItems(json, row.LowestAge, row.AgeBound, row.Day, row.FirstHour, row.HourBound, row.DayApplies);
}

static void from_json(const Json& json, Holiday& row) {
    ReadItems(json, row.FirstDay, row.Days);
}

static void from_json(const Json& json, Reminder& row) {
    ReadItems(json, row.Minutes, row.IsEnabled);
}

// The switch comes first here, whereas a Reminder has its minutes first.
static void from_json(const Json& json, Interval& row) {
    ReadItems(json, row.IsOn, row.Minutes);
}

static void from_json(const Json& json, VisitorAllowance& row) {
    ReadItems(json, row.Hours, row.WindowDays, row.Times, row.IsOn);
}

static void from_json(const Json& json, Curfew& row) {
    ReadItems(json, row.FromHour, row.ToHour, row.IsOn);
}

static void from_json(const Json& json, HourLimit& row) {
    ReadItems(json, row.Hours, row.IsOn);
}

static void from_json(const Json& json, ChangeAllowance& row) {
    ReadItems(json, row.Key, row.Limit);
}

// The strings are the keys in the file, so a field can be renamed as long as its string stays. The
// record arrives freshly built, with the initial values of its declaration.
static void from_json(const Json& json, RealNameConfig& config) {
    ReadMember(json, "AgeOfAdult", config.AgeOfAdult);
    ReadMember(json, "RealNameInfoFrom", config.RealNameInfoFrom);
    ReadMember(json, "IsOpenRealNameTotalFunction", config.IsOpenRealNameTotalFunction);
    ReadMember(json, "IsOpenPlayTimeAddition", config.IsOpenPlayTimeAddition);
    ReadMember(json, "RealNameVerifyType", config.RealNameVerifyType);
    ReadMember(json, "IsAdditionForceQuit", config.IsAdditionForceQuit);
    ReadMember(json, "VisitorPlayDayLimitData", config.VisitorPlayDayLimitData);
    ReadMember(json, "IsVisitorCanPay", config.IsVisitorCanPay);
    ReadMember(json, "ChildrenCurfewLimitData", config.ChildrenCurfewLimitData);
    ReadMember(json, "ChildrenPurchaseLimit", config.ChildrenPurchaseLimit);
    ReadMember(json, "IsWeekendDayAsVocation", config.IsWeekendDayAsVocation);
    ReadMember(json, "VocationDays", config.VocationDays);
    ReadMember(json, "WorkingDays", config.WorkingDays);
    ReadMember(json, "ChildrenVacationPlayHourLimit", config.ChildrenVacationPlayHourLimit);
    ReadMember(json, "ChildrenWorkdayPlayHourLimit", config.ChildrenWorkdayPlayHourLimit);
    ReadMember(json, "AdditionGotoSceneName", config.AdditionGotoSceneName);
    ReadMember(json, "DefaultRealNameSvr", config.DefaultRealNameSvr);
    ReadMember(json, "RemindMinutes", config.RemindMinutes);
    ReadMember(json, "PolicyUrl", config.PolicyUrl);
    ReadMember(json, "OpenDebugWindow", config.OpenDebugWindow);
    ReadMember(json, "IsShowCountDown", config.IsShowCountDown);
    ReadMember(json, "CanChannelPullRealNameWindow", config.CanChannelPullRealNameWindow);
    ReadMember(json, "CanChannelChangeRealName", config.CanChannelChangeRealName);
    ReadMember(json, "IsSavePlayerBirthSingle", config.IsSavePlayerBirthSingle);
    ReadMember(json, "IsSavePlayTimePurchaseSingle", config.IsSavePlayTimePurchaseSingle);
    ReadMember(json, "SupportIdentifyType", config.SupportIdentifyType);
    ReadMember(json, "LocalCheckThreshold", config.LocalCheckThreshold);
    ReadMember(json, "ServerCheckMaxChangeCount", config.ServerCheckMaxChangeCount);
    ReadMember(json, "NeedRequestRealNameOnInit", config.NeedRequestRealNameOnInit);
    ReadMember(json, "UseMaxCacheAge", config.UseMaxCacheAge);
    ReadMember(json, "IsSolveDeviceWithAccountCopy", config.IsSolveDeviceWithAccountCopy);
    ReadMember(json, "ChannelChildDefaultAge", config.ChannelChildDefaultAge);
    ReadMember(json, "HeartBeatData", config.HeartBeatData);
    ReadMember(json, "PendingRequestInterval", config.PendingRequestInterval);
    ReadMember(json, "CanPendingPay", config.CanPendingPay);
    ReadMember(json, "UseChannelTime", config.UseChannelTime);
    ReadMember(json, "CanVisitor", config.CanVisitor);
    ReadMember(json, "ChildrenAdditionUploadData", config.ChildrenAdditionUploadData);
    ReadMember(json, "CanChildrenPay", config.CanChildrenPay);
    ReadMember(json, "ChildrenPlayDayLimit", config.ChildrenPlayDayLimit);
}

}  // namespace Quorvane::RealName::Config

namespace OstraRealName::Config {

using namespace Quorvane;
using Record = RealName::Config::RealNameConfig;

// An absent key and a null value both leave the pointer empty, and FindRecord then treats the
// channel as one without a configuration.
static void from_json(const Json& json, OstraRealNameConfig& entry) {
    const Json record = json.value("RealNameConfig", Json());
    if (!record.is_null()) entry.RealNameConfig = std::make_shared<Record>(record.get<Record>());
}

// The map gives positions in the list, so several channels can share one entry, and moving an
// entry means changing the numbers that point at it.
static void from_json(const Json& json, OstraRealNameConfigData& data) {
    ReadMember(json, "Channel2OstraRealNameConfigIndex", data.Channel2OstraRealNameConfigIndex);
    ReadMember(json, "OstraRealNameConfigs", data.OstraRealNameConfigs);
}

namespace {

// The optional tells a file not yet read from one that was read and holds no channels.
struct State {
    ConfigRecord ChosenRecord;
    std::optional<OstraRealNameConfigData> LoadedConfigs;
};

State state;
// A reset drops the choice and the parsed file together, so the next request reads the file again.
const Engine::ProcessState::Resets resets([] { state = {}; });

OstraRealNameConfigData LoadRealNameTotalConfig() {
    const std::string text = OstraCommon::Config::ReadChannelFile("/rnjax.bytes", "RealNameConfigKey");
    return Utils::JsonHelper::Instance().ParseJson<OstraRealNameConfigData>(text).value_or(OstraRealNameConfigData{});
}

// A null result covers three cases: the name is not in the map, its entry holds no record, or
// something threw on the way. An index outside the list belongs to the last: -1 becomes the
// largest size_t, at() throws, and the failure is logged here instead of reaching the caller.
ConfigRecord FindRecord(const std::string& channelName) {
    try {
        const auto& [indexes, entries] = RealNameConfigManager::OstraRealNameConfigData();
        const auto index = indexes.find(channelName);
        if (index != indexes.end()) {
            if (auto record = entries.at(static_cast<std::size_t>(index->second)).RealNameConfig) return record;
        }
        LogError("当前实名配置不存在{}渠道的配置，请添加配置", Common::CommonConfig::Config().ChannelName);
    } catch (const std::exception& failure) {
        LogError("cannot load the identity configuration: {}", failure.what());
    }
    return nullptr;
}

}  // namespace

ConfigRecord RealNameConfigManager::RealNameConfig() {
    if (!state.ChosenRecord) LoadRealNameConfigByChannelName("");
    return state.ChosenRecord;
}

// This changes only the choice held here. The record in force is set by RealNameConfig::SetConfig,
// which OstraRealName::Init calls with the choice of that moment.
void RealNameConfigManager::LoadRealNameConfigByChannelName(std::string channelName) {
    if (channelName.empty()) channelName = Common::CommonConfig::Config().ChannelName;
    LogInfo("SetRealNameConfigByChannelName {}", channelName);
    if (auto record = FindRecord(channelName)) state.ChosenRecord = std::move(record);
    if (!state.ChosenRecord) state.ChosenRecord = Record::GetDefaultConfig();
}

const OstraRealNameConfigData& RealNameConfigManager::OstraRealNameConfigData() {
    // Assigned after a complete load: if the reading throws, the optional stays empty and the next
    // call tries again. The returned reference holds until the state is reset.
    if (!state.LoadedConfigs) state.LoadedConfigs = LoadRealNameTotalConfig();
    return *state.LoadedConfigs;
}

}  // namespace OstraRealName::Config
