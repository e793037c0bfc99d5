// EasyRealNameAgent: the periodic tick, and the pauses that end a period of play.
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_ui_util.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/prelude.h"
#include "identity/records/play_time_purchase_data.h"

namespace Quorvane::RealName {

using UI::RealNameUiUtil;

namespace {

constexpr auto LastLocalTimeKey = "_LastLocalTime";
constexpr auto LastHeartTimeKey = "_LastHeartTime";

// A reminder comes this much before its minute, so that it still shows that minute when a tick notices it.
constexpr int ReminderLeadSeconds = 30;
constexpr float ReminderToastSeconds = 6;

// The entries have 32 bits. Read as unsigned they last until 2106 instead of 2038.
DateTime StoredTime(const char* key) {
    return TimeUtil::ToDateTime(static_cast<std::uint32_t>(Storage().GetInt(key, 0)));
}

void StoreTime(const char* key, DateTime time) {
    Storage().SetInt(key, static_cast<int>(TimeUtil::Unix(time)));
}

bool CountsPlayTime() {
    return Settings().LimitsPlayTime() && !PlayerBirthNameData::IsAdult();
}

// Earlier than the latest time seen, by a tick or as the end of the period being counted: the clock has been set
// back, and has not caught up yet.
bool IsClockBehind() {
    const DateTime now = RealNameSundry::Now();
    const auto record = PlayTimePurchaseData::Data();
    const PlayedTimeData* current = record->CurrectPlayTime();
    return now < EasyRealNameAgent::LastLocalTime() || (current && TimeUtil::Unix(now) < current->EndUnix);
}

bool AwaitsChannelData() {
    return Settings().IsFromChannel() && !RealNameWrapper::Wrapper().IsHasChannelRealNameData;
}

void ReportClockRollback() {
    // The player is to set the device's clock, so the time is told as it reads.
    const std::string lastSeen = TimeUtil::ToDeviceTime(EasyRealNameAgent::LastLocalTime()).ToString();
    if (PlayerBirthNameData::CanChangeRealName()) {
        EasyRealNameAgent::Toast(TranslateWith("identity_clock_back_verify", lastSeen));
        RealNameUiUtil::ShowRealNameWindow();
    } else {
        RealNameUiUtil::ShowPlayAdditionWindow(TranslateWith("identity_clock_back", lastSeen));
    }
}

void RefusePlay(const std::string& message) {
    LogInfo("Check {0} PlayTimeAdditon {1}", NameOf(PlayerBirthNameData::PlayerType()), message);
    Guard("AdditionEvent", [] { EasyRealNameAgent::AdditionEvent.Raise(); });
    if (!PlayerBirthNameData::IsVerified()) RealNameUiUtil::ShowRealNameWindow();
    RealNameUiUtil::ShowPlayAdditionWindow(message);
}

}  // namespace

void EasyRealNameAgent::Update(int /*passSeconds*/) {
    CheckHeartBeat();
    if (IsGotoHistoryTime()) return ReportClockRollback();
    if (NeedUpdateLog) {
        LogInfo("RealNameAgent account:{} started:{} paused:{} awaitsChannel:{} useChannelTime:{}",
                RealNameSundry::AccountId().ToString(), StartLogic, isPauseLogic, AwaitsChannelData(),
                Settings().UseChannelTime);
    }
    SolvePending();
    RefreshChangeCount();
    if (!IsRunning()) return;

    const PlayVerdict verdict = CanPlay();
    if (!verdict.allowed) return RefusePlay(verdict.message);
    Remind(verdict.secondsLeft);
    if (!Settings().UseChannelTime && MayCountPlay()) PlayTimePurchaseData::AddPlayTime();
}

void EasyRealNameAgent::PauseLogic() {
    if (NeedUpdateLog) LogInfo("实名制暂停逻辑");
    PlayTimePurchaseData::CutOffTime();
    isPauseLogic = true;
}

void EasyRealNameAgent::ResumeLogic() {
    if (NeedUpdateLog) LogInfo("实名制继续逻辑");
    isPauseLogic = false;
    if (MayCountPlay()) PlayTimePurchaseData::AddPlayTime();
}

// A period ends when the game goes into the background, and the next one begins only once it is back in front: the
// ticks and a window that closes meanwhile must not open one, or the time away would count as play.
void EasyRealNameAgent::OnApplicationPause(bool pauseStatus) {
    isApplicationPaused = pauseStatus;
    if (!IsRunning() || !CountsPlayTime()) return;
    if (pauseStatus) {
        PlayTimePurchaseData::CutOffTime();
    } else if (MayCountPlay()) {
        PlayTimePurchaseData::AddPlayTime();
    }
}

// Time after a refusal is never counted. The last extension follows the clock as a tick's does, so that a clock set
// back, or moved on since the last tick, counts nothing either.
void EasyRealNameAgent::Destroy() {
    if (!CountsPlayTime()) return;
    const bool isPlaying = PlayTimePurchaseData::Data()->CurrectPlayTime() != nullptr;
    if (isPlaying && CanPlay().allowed && MayCountPlay()) PlayTimePurchaseData::AddPlayTime();
    PlayTimePurchaseData::End(/*updateTime=*/false);
}

DateTime EasyRealNameAgent::LastLocalTime() {
    return StoredTime(LastLocalTimeKey);
}

void EasyRealNameAgent::SetLastLocalTime(DateTime time) {
    StoreTime(LastLocalTimeKey, time);
}

DateTime EasyRealNameAgent::LastHeartTime() {
    return StoredTime(LastHeartTimeKey);
}

void EasyRealNameAgent::SetLastHeartTime(DateTime time) {
    StoreTime(LastHeartTimeKey, time);
}

// Every way in which a period begins or goes on asks this. A clock set back would otherwise begin one at the earlier
// time, when a window closes or the game comes back to the front, and count the same time twice.
bool EasyRealNameAgent::MayCountPlay() {
    return CountsPlayTime() && !isApplicationPaused && !IsClockBehind();
}

bool EasyRealNameAgent::IsRunning() {
    return StartLogic && !isPauseLogic && !AwaitsChannelData();
}

void EasyRealNameAgent::CheckHeartBeat() {
    const auto [isOn, minutes] = Settings().HeartBeatData;
    const DateTime now = RealNameSundry::Now();
    if (!isOn || (now >= LastHeartTime() && now - LastHeartTime() < std::chrono::minutes{minutes})) return;
    LogInfo("执行心跳，上次心跳{0}", LastHeartTime().ToString());
    RealNameApi::Instance().HeartBeat(RealNameSundry::AccountId().Text);
    SetLastHeartTime(now);
    Storage().Save();
}

bool EasyRealNameAgent::IsGotoHistoryTime() {
    if (!Settings().IsOpenRealNameTotalFunction || !Settings().IsFromOwnForm() || PlayerBirthNameData::IsAdult())
        return false;
    const DateTime now = RealNameSundry::Now();
    if (now < LastLocalTime()) return true;
    SetLastLocalTime(now);
    return false;
}

Engine::Task<> EasyRealNameAgent::SolvePending() {
    const Record record = PlayerBirthNameData::Data();
    if (!record->PendingData.IsPending) co_return;
    const std::int64_t now = TimeUtil::Unix(RealNameSundry::Now());
    const std::int64_t waited = now - record->PendingData.LastQueryUnix;
    if (waited >= 0 && waited <= std::int64_t{Settings().PendingRequestInterval} * 60) co_return;

    record->PendingData.LastQueryUnix = now;
    PlayerBirthNameData::Save();
    co_await GetRealNameInfo();
}

void EasyRealNameAgent::Remind(std::int64_t secondsLeft) {
    for (const Config::Reminder& reminder : Settings().RemindMinutes) {
        const std::int64_t threshold = std::int64_t{reminder.Minutes} * 60 + ReminderLeadSeconds;
        if (!reminder.IsEnabled || secondsLeft > threshold || lastRemainSecond <= threshold) continue;
        Toast(TranslateWith("identity_minutes_left", secondsLeft / 60), ReminderToastSeconds);
        Guard("RemindMinuteEvent", [&] { RemindMinuteEvent.Raise(reminder.Minutes); });
    }
    lastRemainSecond = secondsLeft;
}

}  // namespace Quorvane::RealName
