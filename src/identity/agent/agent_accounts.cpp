// EasyRealNameAgent: what follows from the logins and reports of a host that has an account or channel kit.
#include "engine/process_state.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"
#include "identity/records/play_time_purchase_data.h"

namespace Quorvane::RealName {

using Engine::Task;
using Agent = EasyRealNameAgent;

namespace {

// A visitor's hour used up, and a second more.
constexpr int VisitorHourUsedUp = Agent::VisitorHourSeconds + 1;

// Decides whether the device record and the account record are reconciled at all:
// DealDeviceAndAccountRealName and SolveCopy both return at once when this is false.
bool HasOwnAccount() {
    return Settings().IsOpenRealNameTotalFunction && Settings().IsFromOwnForm() &&
           RealNameWrapper::Wrapper().QuorvaneAccountHasLogin();
}

// DataFrom, the server's hash and the remaining changes stay as the target had them. IsCopy marks
// the identity as taken over from the other record, until TakeIdentity in agent_verify.cpp clears
// the mark.
void CopyIdentity(const PlayerBirthNameData& from, PlayerBirthNameData& to) {
    to.Name = from.Name;
    to.BirthUnix = from.BirthUnix;
    to.IsCopy = true;
    PlayerBirthNameData::Save();
}

// Takes the place of a server query, so that the caller can await both cases alike and read a
// success from either.
Task<Outcome> AlreadyKnown() {
    co_return Outcome{true, ""};
}

void OnAccountLoginSuccess(const std::string& uid) {
    RealNameWrapper::Wrapper().SetUid(uid);
    Agent::DealDeviceAndAccountRealName();
}

// The award needs a decided identity, so one that is still pending raises nothing here.
void OnDownloadSuccess() {
    if (PlayerBirthNameData::IsVerified() && !PlayerBirthNameData::IsPending()) Agent::GiveAwardEvent.Raise();
    Agent::DealDeviceAndAccountRealName();
}

void OnChannelLogin(const std::string& channelUid) {
    RealNameWrapper::Wrapper().SetChannelUid(channelUid);
}

void OnFetchChannelRealNameDataSuccess(bool isVerified, const std::string& name, std::int64_t birthUnix) {
    // Set for an unverified player too: it says that the channel has answered, not what it
    // answered. Until then IsRunning holds the ticks back, and QueryChannel sends a new request.
    RealNameWrapper::Wrapper().IsHasChannelRealNameData = true;
    if (isVerified) {
        const auto record = PlayerBirthNameData::Data();
        // Only the birth date decides anything; the name is kept masked, as for every other source.
        record->Name = name.empty() ? "" : PlayerBirthNameData::MaskedName;
        record->BirthUnix = birthUnix;
        record->DataFrom = DataFrom::Channel;
    } else {
        PlayerBirthNameData::Clear();
    }
    PlayerBirthNameData::Save();
    // With the record cleared the player is a visitor, whose play time the server may already
    // know.
    if (!isVerified && Settings().LimitsPlayTime()) Agent::GetHistoryPlayTimePurchaseData();
}

void OnChannelVisitorAddition() {
    PlayTimePurchaseData::SetPlayTime(VisitorHourUsedUp);
    UI::RealNameUiUtil::ShowPlayAdditionWindow(Translate("identity_visitor_time_up"));
}

// The channel's figure replaces the count on the device. With UseChannelTime set, Update adds no
// time of its own.
void OnChannelPlayedTime(int playSeconds) {
    PlayTimePurchaseData::SetPlayTime(playSeconds);
}

// The wrapper's events are heard once for the process.
struct State {
    bool IsSubscribed = false;
} state;

const Engine::ProcessState::Resets resets([] { state = {}; });

}  // namespace

void Agent::SubscribeToWrapper() {
    // Init calls this on each run, even when the server is already found. Without the flag the
    // handlers would be added again and one login would be dealt with several times.
    if (std::exchange(state.IsSubscribed, true)) return;
    RealNameWrapper::OnAccountLoginSuccess.Add(OnAccountLoginSuccess);
    RealNameWrapper::OnDownloadSuccess.Add(OnDownloadSuccess);
    RealNameWrapper::OnChannelLoginSuccess.Add(OnChannelLogin);
    RealNameWrapper::OnFetchChannelRealNameDataSuccess.Add(OnFetchChannelRealNameDataSuccess);
    RealNameWrapper::OnChannelVisitorAddition.Add(OnChannelVisitorAddition);
    RealNameWrapper::OnChannelPlayedTime.Add(OnChannelPlayedTime);
}

Task<> Agent::DealDeviceAndAccountRealName() {
    if (!HasOwnAccount()) co_return;
    const Record account = PlayerBirthNameData::Data();
    const Record device = PlayerBirthNameData::DeviceRealNameData();
    const bool isAdult = PlayerBirthNameData::IsAdult();
    // Both queries are created before either is awaited, so neither has to wait for the other's
    // answer. An adult's verified record is not asked about again.
    const Task<Outcome> accountQuery = isAdult && account->GetIsVerified() ? AlreadyKnown() : GetRealNameInfo();
    const Task<Outcome> deviceQuery = isAdult && device->GetIsVerified() ? AlreadyKnown() : GetDeviceRealNameInfo();
    co_await accountQuery;
    co_await deviceQuery;

    // The account's own identity comes first. Failing that, a device identity verified locally is
    // copied right here, while one from the server is copied by a request to the server, once it
    // is no longer pending.
    if (accountQuery.Result().success) {
        UI::RealNameUiUtil::HideRealNameWindow();
        SolveCopy();
    } else if (device->GetIsVerified() && device->DataFrom == DataFrom::Local) {
        CopyIdentity(*device, *account);
    } else if (device->GetIsVerified() && device->DataFrom == DataFrom::QuorvaneServer &&
               !device->PendingData.IsPending) {
        const Task<Outcome> copy = SetRealNameInfoByAccountIdOrDeviceId(PlayerBirthNameData::DeviceRealNameDataKey());
        co_await copy;
    }
    // Asked last, because the steps above can turn a visitor into a minor.
    if (IsReportingMinor()) co_await GetHistoryPlayTimePurchaseData();
}

void Agent::SolveCopy() {
    if (!HasOwnAccount()) return;
    const Record account = PlayerBirthNameData::Data();
    const Record device = PlayerBirthNameData::DeviceRealNameData();
    // The smaller BirthUnix is the older person, and the older one wins. With 2000 on the account
    // and 2010 on the device, the device takes over 2000. The other way round, the account takes
    // over the device's date only if the configuration allows it. Equal dates change nothing.
    if (!device->GetIsVerified() || account->BirthUnix < device->BirthUnix) {
        CopyIdentity(*account, *device);
    } else if (device->BirthUnix < account->BirthUnix && Settings().IsSolveDeviceWithAccountCopy) {
        CopyIdentity(*device, *account);
    }
}

}  // namespace Quorvane::RealName
