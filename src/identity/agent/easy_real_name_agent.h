// The core of the identity feature, which knows neither scenes nor views. It finds the account server, verifies the
// player, counts play time, and answers whether play or a payment is allowed. The limits hold without the server too,
// from the records on the device. Main thread only.
#pragma once

#include "common/ui/common_ui_util.h"
#include "identity/agent/real_name_api.h"
#include "identity/rules/limit_strategies.h"
#include "identity/rules/real_name_sundry.h"
#include "identity/rules/verify_strategies.h"

namespace Engine::ProcessState {
struct Resets;
}  // namespace Engine::ProcessState

namespace Quorvane::RealName {

class EasyRealNameAgent {
public:
    template <class T = void>
    using Task = Engine::Task<T>;
    using Record = std::shared_ptr<PlayerBirthNameData>;

    struct VerifyResult {
        bool success;
        std::string message, name, personId;
        IdentifyType kind;
    };

    struct Standing {
        RealName::PlayerType playerType;
        std::int64_t secondsLeft;
        float yuanLeft;
    };

    static inline StaticEvent<> AdditionEvent;  // a tick refused play
    static inline StaticEvent<int> RemindMinuteEvent;
    static inline StaticEvent<const VerifyResult&> VerifyRealNameResultEvent;
    static inline StaticEvent<bool> InitResultEvent, GetRealNameEvent;
    static inline StaticEvent<> GiveAwardEvent;  // the identity is confirmed: a host may reward that
    static inline StaticEvent<PlayReport> SetPlayTimePurchaseDataEvent, GetPlayTimePurchaseDataEvent;

    static inline bool NeedUpdateLog = false;
    static inline bool NeedWarChild = true;  // warn a minor of the limits before verifying

    // What the agent's toasts, spinners and dialogs are shown under; and the same for a host's own use.
    static inline Quorvane::UI::Target ShowLoadingTransformParent, ShowLoadingRealNameParent;

    static void Toast(const std::string& message, float seconds = Quorvane::UI::CommonUiUtil::DefaultMsgSeconds);

    // The verdict of a try as a toast. A failure's toast lasts only until the next try, or the next verdict, takes
    // its place, so that it never stands beside what a later success shows.
    static void ToastOutcome(const Outcome& outcome);
    static void WithdrawFailure();

    // Starting up (agent_start.cpp). `Start` does not let a slow `Init` hold the limits back for long. Every request
    // runs `Init` first, which does nothing once the server is found.
    static Task<> Start();
    static Task<> Init();
    static bool IsInit() { return isInit; }

    // The tick, every `AgentTickSeconds` of real time, and what stops it (agent_tick.cpp).
    static void Update(int passSeconds);
    static void PauseLogic();
    static void ResumeLogic();
    static bool IsPauseLogic() { return isPauseLogic; }
    static void OnApplicationPause(bool pauseStatus);
    static void Destroy();

    // The latest time seen, by which a clock that is set back is noticed.
    static DateTime LastLocalTime();
    static void SetLastLocalTime(DateTime time);
    static DateTime LastHeartTime();
    static void SetLastHeartTime(DateTime time);

    // Verifying what the player typed, and asking the server who they are (agent_verify.cpp).
    static Task<Outcome> VerifyRealNameInfo(std::string name, std::string personId, IdentifyType identifyType);
    static Task<Outcome> SetQuorvaneRealNameInfo(std::string name, std::string personId,
                                                 std::string accountIdOrDeviceId, Record data, bool isForce,
                                                 ExceptionCallback expCallback = {});
    static Task<Outcome> GetRealNameInfo(std::string accountIdOrDeviceId, Record data, ExceptionCallback expCallback,
                                         bool isShowMsg);
    static Task<Outcome> GetRealNameInfo(ExceptionCallback expCallback = {}, bool isShowMsg = false);
    static Task<Outcome> GetDeviceRealNameInfo(ExceptionCallback expCallback = {}, bool isShowMsg = false);

    // Copies another account's identity to the current one, on the server and into `data`.
    static Task<Outcome> SetRealNameInfoByAccountIdOrDeviceId(std::string fromAccountIdOrDeviceId,
                                                              Record data = PlayerBirthNameData::Data(),
                                                              ExceptionCallback expCallback = {});

    // Keeping a logged-in account's record and the device's in step (agent_accounts.cpp). The older identity wins.
    static Task<> DealDeviceAndAccountRealName();
    static void SolveCopy();

    // What is allowed (agent_permission.cpp). A refused payment is explained in a window if the flag asks for it.
    static PlayVerdict CanPlay(DateTime now = RealNameSundry::Now());
    static PurchaseVerdict CanPurchase(float purchaseValue, bool isShowVisitorRealNameWindow);
    static void AddPurchase(float purchaseValue, DateTime now = RealNameSundry::Now());
    static RealName::PlayerType PlayerType() { return PlayTimePurchaseStrategy().PlayerType(); }
    static Standing GetCurrectData();
    // Shows the visitor's time left once it is within the hour that a visitor may play in a window.
    static constexpr int VisitorHourSeconds = 3600;
    static void ShowVisitorRestTime();
    static void AdditionGotoSceneOrQuit();

    // The day's play time and the month's spending, to and from the server.
    static void ReportPlayTime(DateTime now);
    static Task<> SetPlayedTime(PlayReport report, ExceptionCallback expCallback = {});
    static Task<PlayReport> GetPlayedTime(ExceptionCallback expCallback = {});

    // Takes the server's figures over where they exceed the device's.
    static Task<> GetHistoryPlayTimePurchaseData();

private:
    static Task<> FindServer();
    static Task<> CheckRealName();
    static void RefreshChangeCount();
    static void SubscribeToWrapper();

    static bool IsRunning();
    static bool MayCountPlay();
    static void CheckHeartBeat();
    static bool IsGotoHistoryTime();
    static Task<> SolvePending();
    static void Remind(std::int64_t secondsLeft);

    static Task<Outcome> CheckInput(std::string name, std::string personId, IdentifyType identifyType);
    static bool IsChild(const std::string& name, const std::string& personId, IdentifyType identifyType);
    static std::shared_ptr<IRealNameVerifyStrategy> VerifyStrategy();
    static std::shared_ptr<IRealNameVerifyStrategy> GetRealNameVerifyStrategy(RealNameVerifyType realNameVerifyType);

    static bool IsReportingMinor();
    static const IPlayTimePurchaseStrategy& PlayTimePurchaseStrategy();
    static std::unique_ptr<IPlayTimePurchaseStrategy> GetPlayTimePurchaseStrategy(RealName::PlayerType playerType);

    static inline bool isInit = false;  // the server is found
    static inline bool IsFirstInit = true;
    static inline bool StartLogic = false;  // starting up is over, one way or another, so the tick may judge
    static inline bool isPauseLogic = false;
    static inline bool isApplicationPaused = false;  // the game is not in front, so no time counts as play
    static inline std::int64_t lastRemainSecond = 0;
    static inline std::string shownFailure;  // the text of the failure's toast that may still show
    static inline std::unique_ptr<IPlayTimePurchaseStrategy> _playTimePurchaseStrategy;
    static inline std::shared_ptr<IRealNameVerifyStrategy> _iRealNameVerifyStrategy;
    static const Engine::ProcessState::Resets resets;
};

}  // namespace Quorvane::RealName
