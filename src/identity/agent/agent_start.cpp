// EasyRealNameAgent: finding the identity server, and the first question to it.
#include "common/config/common_config.h"
#include "common/net/base_api.h"
#include "engine/device/random.h"
#include "engine/process_state.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"

namespace Quorvane::RealName {

using Base::BaseApi;
using Base::ServerType;
using Engine::Task;

namespace {

// How long Start waits for the set-up before the limits apply without it.
constexpr float StartTimeOutSeconds = 15;

void PickDefaultLoginServer() {
    const auto& choices = Common::CommonConfig::Config().DefaultLoginIPs;
    // Init catches this, logs it and starts the limits all the same.
    if (choices.empty()) throw std::invalid_argument("DefaultLoginIPs is empty");

    // A generator of its own, so that the choice changes nothing in the game.
    Engine::RandomGenerator random(Engine::Random::Cosmetic().Next());
    const auto choice = static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())));
    const auto address = Utils::IPUtil::ParseToIP_Port(choices[choice]);
    LogInfo("初始化登录服为 {0}", TupleForm(address));
    // A configured address that cannot be parsed becomes an empty one here instead of an
    // exception.
    BaseApi::Instance().SetSvrData(ServerType::login, address.value_or(Utils::Address{}));
}

}  // namespace

void EasyRealNameAgent::Toast(const std::string& message, float seconds) {
    Quorvane::UI::CommonUiUtil::ShowMsg(ShowLoadingTransformParent, message, seconds);
}

void EasyRealNameAgent::ToastOutcome(const Outcome& outcome) {
    WithdrawFailure();
    Toast(outcome.message);
    // Only a failure is remembered, so WithdrawFailure leaves a success message on the screen for
    // its full time.
    if (!outcome.success) shownFailure = outcome.message;
}

// Hides the last failure and forgets it in the same step, so a second call does nothing.
void EasyRealNameAgent::WithdrawFailure() {
    if (!shownFailure.empty())
        Quorvane::UI::CommonUiUtil::HideMsg(ShowLoadingTransformParent, std::exchange(shownFailure, {}));
}

// The agent starts with the game, or again when it comes back in front: either way the game is in front.
Task<> EasyRealNameAgent::Start() {
    // While this is set, MayCountPlay refuses and no period of play could begin.
    isApplicationPaused = false;
    const Task<> setUp = Init();
    const Task<int> race = Engine::WhenAny(setUp, Engine::Delay(StartTimeOutSeconds));
    co_await race;
    // The set-up goes on after the time is up. If it takes 20 seconds, the limits apply from
    // second 15 and its results are used when they come.
    if (!setUp.IsDone()) StartLogic = true;
    RefreshChangeCount();
}

// The requests to the server await this as well. Once a server is found it returns at once; after
// a failed search isInit stays false, so the next request searches again.
Task<> EasyRealNameAgent::Init() {
    SubscribeToWrapper();
    if (isInit) co_return;
    try {
        LogInfo("RealNameAgent init  start");
        co_await FindServer();
        // FindServer must have set isInit by now: the queries in CheckRealName await Init
        // themselves, and would start a second search if it were still false.
        if (isInit) co_await CheckRealName();
        // Set whether or not a server was found, so that the limits also hold offline.
        StartLogic = true;

        const bool mustVerify = Settings().IsOpenRealNameTotalFunction && !Settings().CanVisitor;
        // The exchange stands first in the condition, so the flag is used up even when no window
        // is needed. A later search for the server then does not open the window in the middle of
        // play.
        if (std::exchange(IsFirstInit, false) && mustVerify && !PlayerBirthNameData::IsVerified()) {
            UI::RealNameUiUtil::ShowRealNameWindow();
        }
        Guard("InitResultEvent", [] { InitResultEvent.Raise(isInit); });
    } catch (const std::exception&) {
        LogError("初始化报错{}", Describe(std::current_exception()));
        StartLogic = true;  // a set-up that went wrong must not lift the limits
    }
}

Task<> EasyRealNameAgent::FindServer() {
    BaseApi& servers = BaseApi::Instance();
    // A fixed address makes the login server unnecessary, and nothing is asked over the network
    // here.
    if (const auto fixed = Utils::IPUtil::ParseToIP_Port(Settings().DefaultRealNameSvr)) {
        servers.SetSvrData(ServerType::sdk, *fixed);
        isInit = true;
        co_return;
    }

    // Stays true when a login address is configured or already known, and turns false only when
    // looking for one fails.
    bool hasLogin = true;
    if (Common::CommonConfig::Config().IsUseDefaultServerIP) {
        PickDefaultLoginServer();
    } else if (servers.LoginIP().empty()) {
        hasLogin = co_await servers.Init(ServerType::login, false);
    }

    // Without a login server DNS is used straight away. With one, DNS is the second try below,
    // after the first has failed.
    bool hasSdk = co_await servers.Init(ServerType::sdk, /*useDns=*/!hasLogin);
    if (!hasSdk) {
        LogInfo("RealNameAgent init fix initLoginResult {0} initSdkResult{1}", hasLogin, hasSdk);
        LogInfo("cannot get sdk from {0}:{1}", servers.LoginIP(), servers.LoginPort());
        hasSdk = co_await servers.Init(ServerType::sdk, /*useDns=*/true);
    }
    LogInfo("RealNameAgent init end initLoginResult {0} initSdkResult{1}", hasLogin, hasSdk);
    isInit = hasSdk;
}

Task<> EasyRealNameAgent::CheckRealName() {
    if (Settings().IsFromChannel() && Settings().NeedRequestRealNameOnInit) {
        if (!RealNameWrapper::Wrapper().IsHasChannelRealNameData) {
            // The answer comes through OnFetchChannelRealNameDataSuccess, which then fetches the
            // visitor's history itself.
            RealNameWrapper::Wrapper().RequesetChannelRealName();
        } else if (!PlayerBirthNameData::IsVerified()) {
            co_await GetHistoryPlayTimePurchaseData();
            ShowVisitorRestTime();
        }
        co_return;
    }
    if (!Settings().IsOpenRealNameTotalFunction || PlayerBirthNameData::IsAdult()) co_return;

    // A copy, because the query writes its answer into the very record that Data() returns.
    const PlayerBirthNameData before = PlayerBirthNameData::Data()->Clone();
    // If the request fails, the limits start right then and do not wait for the history below.
    const Task<Outcome> query = GetRealNameInfo([](std::exception_ptr) { StartLogic = true; });
    const Outcome outcome = co_await query;
    if (!outcome.success) {
        co_await GetHistoryPlayTimePurchaseData();
        if (Settings().CanVisitor) ShowVisitorRestTime();
    } else if (before.BirthUnix < PlayerBirthNameData::Data()->BirthUnix) {
        // A query never makes the player younger than they were.
        before.CopyTo(*PlayerBirthNameData::Data());
        // With 2000 before and 2010 in the answer, 2000 is the smaller value, so the whole earlier
        // record replaces what the query has just saved.
        PlayerBirthNameData::Save();
    }
    if (IsReportingMinor()) co_await GetHistoryPlayTimePurchaseData();
}

// A limit that a new configuration has raised gives a locally verified minor the changes back.
void EasyRealNameAgent::RefreshChangeCount() {
    if (!Settings().IsFromOwnForm() || PlayerBirthNameData::CanChangeRealName() || PlayerBirthNameData::IsAdult())
        return;
    const Record record = PlayerBirthNameData::Data();
    // A record from the server keeps the server's own count, even when that is 0.
    if (record->RemainModifyTimes != 0 || record->DataFrom != DataFrom::Local) return;
    record->RemainModifyTimes = RealNameSundry::LocalChangesLeft();
    // Each tick that gets past the clock check comes through here, so nothing is written as long
    // as no change has been gained.
    if (record->RemainModifyTimes > 0) PlayerBirthNameData::Save();
}

const Engine::ProcessState::Resets EasyRealNameAgent::resets(
    [fresh = Engine::ProcessState::Restore(NeedUpdateLog, NeedWarChild, ShowLoadingTransformParent,
                                           ShowLoadingRealNameParent, isInit, IsFirstInit, StartLogic, isPauseLogic,
                                           isApplicationPaused, lastRemainSecond, shownFailure,
                                           _iRealNameVerifyStrategy)] {
        fresh();
        // A unique_ptr cannot be copied, so there is no earlier value to put back.
        // PlayTimePurchaseStrategy makes a new one when it is next needed.
        _playTimePurchaseStrategy = nullptr;
    });

}  // namespace Quorvane::RealName
