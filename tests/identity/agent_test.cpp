#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "account_server/server.h"
#include "common/common_agent.h"
#include "common/config/common_config.h"
#include "common/log/log_helper.h"
#include "common/time/time_util.h"
#include "engine/device/files.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/agent/real_name_wrapper.h"
#include "identity/config/real_name_config.h"
#include "identity/identity_game.h"
#include "identity/records/play_time_purchase_data.h"
#include "identity/records/player_birth_name_data.h"
#include "identity/rules/china_time.h"
#include "identity/rules/identity_input.h"
#include "identity/rules/real_name_sundry.h"
#include "identity/rules/verify_strategies.h"
#include "identity/views/privacy_policy_view.h"
#include "platform/store/monetize_manager.h"

using namespace Quorvane::RealName;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Agent = EasyRealNameAgent;

std::string Everything(const std::string& folder) {
    std::string contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents.append(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

using Identity = IdentityGame;

}  // namespace

TEST_F(Identity, ANewPlayerIsGuidedToTheFormAndOnlyTheBirthTimeIsKept) {
    Run("until /scene == Menu");
    RecordLogs();
    // Pasted with separators, the number keeps its digits alone.
    Run(FillForm(Name, "1101-0120 0001-0100 12"));
    EXPECT_EQ(Object("VerifyRealNameView/panel/content/name/InputField")["text"], Name);
    EXPECT_EQ(Object("VerifyRealNameView/panel/content/id/InputField")["text"], AdultNumber);
    Run("tap VerifyRealNameView/panel/content/btn_group/btn_confirm\nwait 1");

    EXPECT_EQ(Object("temp_message")["text"], "验证成功");
    EXPECT_TRUE(PlayerBirthNameData::IsAdult());
    EXPECT_EQ(PlayerBirthNameData::Data()->Name, "***");
    EXPECT_EQ(PlayerBirthNameData::Data()->DataFrom, DataFrom::QuorvaneServer);
    EXPECT_THAT(Ask("accounts")["requests"], Contains("/client_rpc 162"));
    EXPECT_FALSE(Object("VerifyRealNameView")["active"]);

    Run("start 1\nwait 12\nkey Escape\nwait 1");
    for (const std::string& secret : {std::string(Name), std::string(AdultNumber)}) {
        EXPECT_THAT(AllLogs(), Not(HasSubstr(secret)));
        EXPECT_THAT(AllLogs(), HasSubstr("SetRealNameInfo:Success"));
        EXPECT_THAT(Everything(Folder), Not(HasSubstr(secret)));
    }
}

using DevProfile = DevIdentityGame;

// A birth date is checked on the device: the form, opened from the settings and filled in by touch and typing, sends
// nothing to the server, and the record keeps the birth time alone.
TEST_F(DevProfile, ABirthDateCheckedOnTheDeviceSendsNothing) {
    const std::string form = "VerifyRealNameView/panel/content/";
    const auto fill = [&](const std::string& field, const std::string& text) {
        return "tap " + form + field + "\ntype " + text + "\n";
    };
    Run("until /scene == Menu\nwait 3\n"
        "tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\n"
        "tap Setting\nwait 0.5\ntap NameAgeSetting\nwait 0.5\ntap RealNameInfoBtn\nwait 1\n"
        "tap AdditionInfoView/panel/info/btn_group/btn\nwait 1");
    Run("tap " + form + "idType/Dropdown\nwait 0.5\ntap 港澳台\nwait 0.5");
    RecordLogs();
    const Json requestsBefore = Ask("accounts")["requests"];
    Run(fill("name/InputField", Name) + fill("birthday/YearInputField", "1990") +
        fill("birthday/MonthInputField", "5") + fill("birthday/DayInputField", "20") + "tap " + form +
        "btn_group/btn_confirm\nwait 3");

    EXPECT_EQ(Object("temp_message")["text"], "验证成功");
    EXPECT_FALSE(Object("VerifyRealNameView")["active"]);
    EXPECT_TRUE(PlayerBirthNameData::IsAdult());
    EXPECT_EQ(PlayerBirthNameData::Data()->DataFrom, DataFrom::Local);
    EXPECT_EQ(PlayerBirthNameData::Data()->BirthUnix,
              Quorvane::RealName::TimeUtil::Unix(Quorvane::DateTime(1990, 5, 20)));
    EXPECT_EQ(PlayerBirthNameData::Data()->Name, PlayerBirthNameData::MaskedName);
    EXPECT_EQ(Ask("accounts")["requests"], requestsBefore) << "nothing was sent";
    EXPECT_THAT(Everything(Folder), Not(HasSubstr(Name)));
    EXPECT_THAT(AllLogs(), Not(HasSubstr(Name)));
}

TEST_F(Identity, AFormTheServerRefusesStaysOpenWithWhatWasTyped) {
    Run(Submit(Name, "110101203001010012"));  // born in the future
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    EXPECT_TRUE(Object("VerifyRealNameView")["active"]);
    EXPECT_EQ(Object("VerifyRealNameView/panel/content/name/InputField")["text"], Name);
}

// The texts of the toasts on screen.
std::vector<std::string> Toasts() {
    std::vector<std::string> shown;
    for (const auto& text : Engine::FindComponents<Engine::Text>())
        if (text->Object->Name() == "temp_message" && !text->Object->IsBeingDestroyed())
            shown.push_back(text->Content());
    return shown;
}

// A refusal's toast goes with the next try: it does not stay beside the minor's warning, nor under the toast that
// tells of the success.
TEST_F(Identity, ARefusalsMessageGoesWithTheNextTry) {
    const std::string form = "VerifyRealNameView/panel/content/";
    const auto toasts = Toasts;
    const std::string refusal = "设置实名失败:请使用有效的身份证信息";
    Run(Submit(Name, "110101203001010012") + "tap DisAgreeBtn\nwait 0.5");  // born in the future
    ASSERT_THAT(toasts(), ElementsAre(refusal));

    std::string retype = "tap " + form + "id/InputField\n";
    for (std::size_t i = 0; i < std::string(MinorNumber).size(); ++i) retype += "key Backspace\n";
    Run(retype + "type " + MinorNumber + "\ntap " + form + "btn_group/btn_confirm\nwait 0.5");
    EXPECT_TRUE(Object("DisAgreeBtn")["active"]) << "the minor is warned";
    EXPECT_THAT(toasts(), Not(Contains(refusal)));
    Run("tap DisAgreeBtn\nwait 0.5");
    EXPECT_THAT(toasts(), ElementsAre("验证成功"));
    EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children);
}

// So does the consent window's: once the player has read and agrees, the toast that asked them to read is gone.
TEST_F(Identity, TheConsentWindowsRefusalGoesWhenThePlayerAgrees) {
    Run("until /scene == Menu\nwait 3");
    OstraRealName::UI::PrivacyPolicyView::ShowWindow(OstraRealName::UI::OstraRealNameUiUtil::GetRealNameCanvas(),
                                                     false);
    const std::string buttons = "PrivacyPolicyView/content/BtnContent/";
    Run("wait 0.5\ntap " + buttons + "AgreeButton\nwait 0.5");
    const std::string refusal = Engine::Localization::Translate("consent_read_first");
    ASSERT_THAT(Toasts(), Contains(refusal));
    Run("tap PrivacyPolicyView/content/TogglePar/Toggle\nwait 0.2\ntap " + buttons + "AgreeButton\nwait 0.2");
    EXPECT_TRUE(OstraRealName::UI::PrivacyPolicyView::HasAgreePrivacyPolicy());
    EXPECT_THAT(Toasts(), Not(Contains(refusal)));
}

class GlobalProfile : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        Profile = "global";
        IdentityGame::Configure(options);
        options.Accounts = std::to_string(server.Port());
    }

    AccountServer::Server server;
};

TEST_F(GlobalProfile, ShowsNoIdentityWindowAndSendsNoRequest) {
    Run("until /scene == Menu\nwait 8\nstart 1\nwait 12\nkey Escape\nwait 1\nfocus off\nfocus on\nwait 8");
    for (const char* view : {"RealNameGuideView", "VerifyRealNameView", "RealNameInfoBtn", "CommonAdditionTips"})
        EXPECT_THROW(Object(view), std::runtime_error) << view;
    EXPECT_THAT(server.Requests(), ElementsAre());
    EXPECT_FALSE(std::filesystem::exists(IdentityFile()));
}

// A reminder fires on the tick that first sees its threshold, and only then, even when the next sees it too.
TEST_F(Identity, EachReminderFiresOnceAtItsThreshold) {
    Run(SubmitMinor() + "start 1\nwait 8");
    ASSERT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children);
    std::vector<int> reminders;
    Agent::RemindMinuteEvent.Add([&](int minutes) { reminders.push_back(minutes); });

    const auto tickAt = [&](const std::string& time) {
        Run("clock 2026-03-06T" + time);
        Agent::Update(5);
    };
    tickAt("20:49:00");
    tickAt("20:49:30");  // exactly 630 seconds left
    EXPECT_THAT(reminders, ElementsAre(10));
    EXPECT_EQ(Object("temp_message")["text"], "还剩余10分钟游戏时间，请合理安排游戏时间");
    tickAt("20:49:30");
    tickAt("20:50:00");
    tickAt("20:54:30");  // exactly 330
    tickAt("20:54:30");
    tickAt("20:58:00");
    EXPECT_THAT(reminders, ElementsAre(10, 5));
}

TEST_F(Identity, AMinorPlaysOnlyInTheHourAndIsStoppedAfterIt) {
    Run(SubmitMinor());
    EXPECT_EQ(Object("RealNameInfoBtn/Text")["text"], "剩余时间：30分钟");
    Run("start 1\nwait 12");
    const std::int64_t played = PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now());
    EXPECT_GE(played, 5);

    int refusals = 0;
    Agent::AdditionEvent.Add([&] { ++refusals; });
    Run("clock 2026-03-06T21:00:05\nwait 12");
    EXPECT_GE(refusals, 1);
    EXPECT_TRUE(Object("CommonAdditionTips")["active"]);
    EXPECT_THAT(Object("CommonAdditionTips/panel/tip/desc/Text")["text"].get<std::string>(), HasSubstr("20时至21时"));

    // Time after the refusal is not counted, and leaving is the only way on.
    Run("wait 30");
    EXPECT_LE(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), played + 40);
    EXPECT_THAT(Ask("tap CommonAdditionTips/panel/tip/btn_group/btn_quit").dump(), HasSubstr(R"("quit":true)"));
}

// A minor's play is reported to the server as soon as there is some, and then every five minutes, not at each tick.
TEST_F(Identity, AMinorsPlayIsReportedEveryFiveMinutes) {
    Run(SubmitMinor() + "start 1");
    const auto reports = [this] {
        const Json requests = Ask("accounts")["requests"];
        return std::count(requests.begin(), requests.end(), "/client_rpc 165");
    };
    const auto before = reports();
    Run("wait 12");
    EXPECT_EQ(reports(), before + 1);
    const int reported = Await(Agent::GetPlayedTime()).seconds;
    EXPECT_GT(reported, 0);

    Run("wait 250");
    EXPECT_EQ(reports(), before + 1);
    Run("wait 60");
    EXPECT_EQ(reports(), before + 2);
    EXPECT_GE(Await(Agent::GetPlayedTime()).seconds, reported + 250);
}

// Ten minutes in the background are not play: not in the stored periods, nor in what is reported to the server.
TEST_F(Identity, TimeAwayFromTheGameIsNotCounted) {
    Run(SubmitMinor("110101201401010014") + "start 1\nwait 20");  // twelve years old
    const auto daily = [] { return PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()); };
    const int beforeAway = daily();
    ASSERT_GE(beforeAway, 15);

    // A window that opens and closes meanwhile does not bring the game to the front either.
    Run("focus off\nwait 300");
    Agent::PauseLogic();
    Agent::ResumeLogic();
    Run("wait 300\nfocus on\nwait 30");
    EXPECT_GE(daily(), beforeAway + 20);
    EXPECT_LE(daily(), beforeAway + 35);
    EXPECT_LE(Await(Agent::GetPlayedTime()).seconds, beforeAway + 35);

    const Json stored = Json::parse(Engine::Files::Read(PlayFile()).value());
    for (const Json& period : stored.front()["PlayedTime"])
        EXPECT_LT(period["EndUnix"].get<std::int64_t>() - period["StartUnix"].get<std::int64_t>(), 120) << period;
}

TEST_F(Identity, AnAdultPlaysAtAnyHour) {
    Run(Submit(Name, AdultNumber) + "wait 2");
    EXPECT_FALSE(Object("RealNameInfoBtn/Text")["active"]);
    Run("start 1\nclock 2026-03-04T10:00:00\nwait 12\nclock 2026-03-04T23:59:00\nwait 12");
    EXPECT_TRUE(Agent::CanPlay().allowed);
    EXPECT_THROW(Object("CommonAdditionTips"), std::runtime_error);
    Run("tap PauseButton");
}

// A minor plays from 20:00 to 21:00 on Fridays, weekends and the days of the holiday calendar, and on no other day:
// the Monday and Tuesday of the May holidays are days of play, the Wednesday after them is not. Told in order, so
// that the clock never goes back.
TEST_F(Identity, AMinorPlaysOnHolidaysAndOnNoOtherWeekday) {
    Run(SubmitMinor());
    constexpr std::int64_t Refused = -1;
    const struct {
        const char* clock;
        std::int64_t secondsLeft;
    } cases[] = {
        {"2026-03-06T19:59:59", Refused},                                    // a Friday, before the hour
        {"2026-03-08T20:00:00", 3600},                                       // a Sunday
        {"2026-03-08T21:00:00", Refused}, {"2026-03-11T20:30:00", Refused},  // a Wednesday
        {"2026-05-04T20:15:00", 45 * 60},                                    // a Monday, in the holidays
        {"2026-05-05T20:59:30", 30},                                         // a Tuesday, their last day
        {"2026-05-06T20:30:00", Refused},                                    // the Wednesday after them
    };
    for (const auto& [clock, secondsLeft] : cases) {
        Run(std::string("clock ") + clock);
        const PlayVerdict verdict = Agent::CanPlay();
        EXPECT_EQ(verdict.allowed, secondsLeft != Refused) << clock;
        if (verdict.allowed) {
            EXPECT_EQ(verdict.secondsLeft, secondsLeft) << clock;
        }
    }
}

TEST_F(Identity, AClockSetBackIsNoticedUntilItCatchesUp) {
    Run(SubmitMinor() + "start 1\nwait 12");
    int refusals = 0;
    Agent::AdditionEvent.Add([&] { ++refusals; });
    const int before = PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now());
    Run("clock 2026-03-06T20:10:00\nwait 12");
    EXPECT_THAT(Object("temp_message")["text"].get<std::string>(), HasSubstr("检测到时间异常"));
    EXPECT_EQ(PlayTimePurchaseData::GetDailyPlayTime(Quorvane::DateTime(2026, 3, 6)), before);
}

// Set back within the minors' hour, the clock counts no play, however play would go on: the ticks, the form closed
// again and again, the game back in front. Once it has caught up with the latest time seen, play counts again, from
// after that time.
TEST_F(Identity, AClockSetBackCountsNoPlayUntilItCatchesUp) {
    Run(SubmitMinor() + "start 1\nwait 12");
    const auto record = PlayTimePurchaseData::Data();
    const std::size_t periodsBefore = record->PlayedTime.size();
    const int playedBefore = PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now());
    const std::int64_t lastSeen = Quorvane::Utils::TimeUtil::Unix(RealNameSundry::Now());

    Run("clock 2026-03-06T20:05:00\nwait 6");
    for (int round = 0; round < 6; ++round) {
        Run("tap VerifyRealNameView/panel/title/btn\nwait 2\nfocus off\nfocus on\nwait 8");
    }
    EXPECT_EQ(record->PlayedTime.size(), periodsBefore);
    EXPECT_EQ(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), playedBefore);

    Run("clock 2026-03-06T20:31:00\nwait 6\ntap VerifyRealNameView/panel/title/btn\nwait 12");
    ASSERT_GT(record->PlayedTime.size(), periodsBefore);
    EXPECT_GE(record->PlayedTime.back().StartUnix, lastSeen);
    const int playedSince = PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now());
    EXPECT_GT(playedSince, playedBefore);

    // Nor does the last moment before the game closes follow a clock that has jumped since the last tick.
    Run("clock 2026-03-06T20:51:00");
    Agent::Destroy();
    EXPECT_LE(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), playedSince + AgentTickSeconds);
}

// A clock set forward a day while a minor plays is no day of play: the period ends where it was, and the next
// begins at the new time, so that the skipped day counts as no play of the new day's.
TEST_F(Identity, AClockSetForwardIsNotCountedAsPlay) {
    Run(SubmitMinor() + "start 1\nwait 12\nclock 2026-03-07T20:30:00\nwait 12");
    ASSERT_TRUE(Agent::CanPlay().allowed) << "a Saturday, inside the hour";
    EXPECT_GT(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 0);
    EXPECT_LT(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 30);
    for (const PlayedTimeData& period : PlayTimePurchaseData::Data()->PlayedTime)
        EXPECT_LT(period.TotalPlaySeconds(), 60) << period.StartUnix;
}

namespace {

struct DeviceZone {
    const char *zone, *clock;
    const char* timeLeft;  // on the status button; null where a minor may not play
};

void PrintTo(const DeviceZone& zone, std::ostream* out) {
    *out << zone.clock << zone.zone;
}

}  // namespace

class FarZone : public IdentityGame, public testing::WithParamInterface<DeviceZone> {
protected:
    void Configure(Drive::Options& options) override {
        Zone = GetParam().zone;
        Clock = GetParam().clock;
        IdentityGame::Configure(options);
    }
};

// The rules on minors are China's, and read on China's clock, whatever zone the device is set to: the hour, the
// day, and the time left.
TEST_P(FarZone, TheMinorsHourIsChinas) {
    Run(SubmitMinor() + "wait 6");
    const char* timeLeft = GetParam().timeLeft;
    EXPECT_EQ(Agent::CanPlay().allowed, timeLeft != nullptr);
    if (!timeLeft) {
        EXPECT_TRUE(Object("CommonAdditionTips")["active"]);
        return;
    }
    EXPECT_EQ(Object("RealNameInfoBtn/Text")["text"], std::string(timeLeft));
    Run("start 1\nwait 12");
    EXPECT_GE(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 5);
    EXPECT_THROW(Object("CommonAdditionTips"), std::runtime_error);
}

// 21:10 and 20:10 in China; and 20:30 on a Friday in China, early on that Friday in the device's zone.
INSTANTIATE_TEST_SUITE_P(Identity, FarZone,
                         testing::Values(DeviceZone{"+07:00", "2026-03-06T20:10:00", nullptr},
                                         DeviceZone{"+09:00", "2026-03-06T21:10:00", "剩余时间：50分钟"},
                                         DeviceZone{"-05:00", "2026-03-06T07:30:00", "剩余时间：30分钟"}),
                         [](const testing::TestParamInfo<DeviceZone>& info) {
                             const std::string zone = info.param.zone;
                             return (zone[0] == '+' ? "East" : "West") + zone.substr(1, 2) + zone.substr(4);
                         });

// A reply that stops short of its birth time, or names one beyond the calendar, is no answer: the record is
// untouched, and nobody becomes an adult.
TEST_F(Identity, ShortOrTimelessIdentityRepliesStoreNothing) {
    Run(SubmitMinor());
    const PlayerBirthNameData minor = PlayerBirthNameData::Data()->Clone();
    ASSERT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children);

    for (const char* behaviour : {"cut 9", "cut 13", "timeless"}) {
        Run(std::string("accounts ") + behaviour);
        const Outcome query = Await(Agent::GetRealNameInfo());
        EXPECT_FALSE(query.success) << behaviour;
        EXPECT_EQ(PlayerBirthNameData::Data()->BirthUnix, minor.BirthUnix) << behaviour;
        EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children) << behaviour;
    }
}

class NewPlayer : public IdentityGame, public testing::WithParamInterface<const char*> {};

// The server is found at start, and misbehaves from then on. The player reads the guide for a while, so the
// refusal of a visitor comes first, beneath the guide, and the form that the guide opens takes its place.
TEST_P(NewPlayer, AServerThatMisbehavesNeverMakesAnAdult) {
    Run("until /scene == Menu\nwait 1");
    ASSERT_TRUE(Agent::IsInit());
    RecordLogs();
    const std::string form = "VerifyRealNameView/panel/content/";
    Run(std::string("accounts ") + GetParam() + "\nwait 6\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\n" +
        "wait 1\n" + "tap " + form + "name/InputField\ntype " + Name + "\ntap " + form + "id/InputField\ntype " +
        AdultNumber + "\ntap " + form + "btn_group/btn_confirm\nwait 40");
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    EXPECT_FALSE(PlayerBirthNameData::IsAdult());
    EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Visitor);
    EXPECT_FALSE(Agent::CanPlay().allowed);
    EXPECT_FALSE(Agent::CanPurchase(6, false).allowed);
    Run("accounts ok\nwait 12");
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    AllowNetworkErrors();
}

INSTANTIATE_TEST_SUITE_P(Identity, NewPlayer,
                         testing::Values("fail", "garbage", "stall 30", "cut 9", "cut 13", "timeless"));

TEST_F(Identity, ADownServerLeavesTheLimitsInForce) {
    Run("until /scene == Menu");
    RecordLogs();
    Run("accounts fail\n" + SubmitMinor() + "wait 12");
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    int refusals = 0;
    Agent::AdditionEvent.Add([&] { ++refusals; });
    Agent::ResumeLogic();
    Agent::Update(5);
    EXPECT_EQ(refusals, 1);
    AllowNetworkErrors();
}

// The server's play report of a day that no calendar has is no report; the start-up ends all the same, so the limits
// apply from the first tick.
TEST_F(Identity, ATimelessPlayReportIsNoReport) {
    Run("accounts timeless\nuntil /scene == Menu\nwait 12");
    EXPECT_LT(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 60);
    EXPECT_FALSE(Agent::CanPlay().allowed);
    EXPECT_TRUE(Object("RealNameGuideView")["active"]);
    Run("tap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 6");
    EXPECT_TRUE(Object("VerifyRealNameView")["active"]);
}

class BrokenStartUp : public IdentityGame {};

// A set-up that throws still lets the tick judge: without that, no limit would apply for the whole run.
TEST_F(BrokenStartUp, StillAppliesTheLimits) {
    // The game's own set-up of the library, ahead of the game, so that its configuration can be spoilt first.
    OstraCommon::Util::CommonAgent::Init("");
    auto& common = Quorvane::Common::CommonConfig::Config();
    common.IsUseDefaultServerIP = true;
    common.DefaultLoginIPs.clear();
    Run("allow-errors 1\nuntil /scene == Menu\nwait 3");
    EXPECT_THAT(Quorvane::Log::LogHelper::Instance().FindLog("初始化报错"), testing::SizeIs(1));
    int refusals = 0;
    Agent::AdditionEvent.Add([&] { ++refusals; });
    Agent::ResumeLogic();
    Agent::Update(5);
    EXPECT_EQ(refusals, 1);
}

// The spending limits by age, youngest first: the highest age seen on a device is kept.
TEST_F(Identity, SpendingIsLimitedByAge) {
    Run("until /scene == Menu\nwait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1");
    const auto bornYearsAgo = [](int years) {
        const auto record = PlayerBirthNameData::Data();
        record->BirthUnix = Quorvane::Utils::TimeUtil::Unix(Quorvane::DateTime(2026 - years, 1, 1));
        record->DataFrom = DataFrom::QuorvaneServer;
        PlayerBirthNameData::Save();
    };
    struct Case {
        int age;
        float spentBefore, price;
        bool allowed;
        const char* message;
    };
    const Case cases[] = {
        {6, 0, 6, false, "年龄小于8岁不可进行充值"},
        {12, 0, 50, true, "可支付"},
        {12, 0, 51, false, "单次充值不得超过50元"},
        {12, 180, 30, false, "每月累计充值不得超过200元"},
        {12, 170, 30, true, "可支付"},
        {17, 0, 100, true, "可支付"},
        {17, 0, 101, false, "单次充值不得超过100元"},
        {17, 350, 60, false, "每月累计充值不得超过400元"},
        {30, 5000, 648, true, "可支付"},
    };
    for (const Case& c : cases) {
        bornYearsAgo(c.age);
        PlayTimePurchaseData::Data()->PurchaseDatas.clear();
        if (c.spentBefore > 0) PlayTimePurchaseData::AddPay(c.spentBefore);
        const PurchaseVerdict verdict = Agent::CanPurchase(c.price, false);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.age << " " << c.price;
        EXPECT_THAT(verdict.message, HasSubstr(c.message)) << c.age << " " << c.price;
    }
}

// Age counts whole years to the day: a player is a minor until the eighteenth birthday begins in China, and an adult
// from then on.
TEST_F(Identity, AnAdultFromTheEighteenthBirthday) {
    Run("until /scene == Menu\nwait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1");
    const auto record = PlayerBirthNameData::Data();
    record->BirthUnix = Quorvane::RealName::TimeUtil::Unix(Quorvane::DateTime(2008, 3, 7));
    record->DataFrom = DataFrom::QuorvaneServer;
    PlayerBirthNameData::Save();

    Run("clock 2026-03-06T23:59:59");
    EXPECT_EQ(PlayerBirthNameData::Age(), 17);
    EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children);
    Run("clock 2026-03-07T00:00:00");
    EXPECT_EQ(PlayerBirthNameData::Age(), 18);
    EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Adult);
}

TEST_F(Identity, AMinorsPaymentOverTheMonthIsRefusedWithAWindow) {
    Run(SubmitMinor() + "wait 1");
    PlayTimePurchaseData::AddPay(195);
    EXPECT_FALSE(Tessimar::MonetizeManager::GetInstance().BuyIap("qb_star_coin_1"));
    Run("wait 1");
    EXPECT_THAT(Object("CommonAdditionTips/panel/tip/desc/Text")["text"].get<std::string>(),
                HasSubstr("每月累计充值不得超过200元"));
}

// In English, a refused payment is titled as a payment's refusal, not a play limit, and its sums are written as the
// store writes prices: for a child under 8, and for a minor over the month's limit.
class InEnglish : public IdentityGame {
protected:
    InEnglish() { Language = "en"; }
};

TEST_F(InEnglish, APaymentRefusalIsTitledForPaymentsAndCountsInTheStoresMoney) {
    const auto refusal = [&] {
        EXPECT_FALSE(Tessimar::MonetizeManager::GetInstance().BuyIap("qb_star_coin_1"));
        Run("wait 1");
        const std::string title = Object("CommonAdditionTips/panel/title")["text"];
        const std::string text = Object("CommonAdditionTips/panel/tip/desc/Text")["text"];
        Run("tap CommonAdditionTips/panel/tip/btn_group/btn_confirm\nwait 0.5");
        return title + ": " + text;
    };
    Run(SubmitMinor("110101201906010013") + "wait 1");  // born 2019-06-01
    EXPECT_THAT(refusal(), HasSubstr("Payment limits: "));

    PlayerBirthNameData::Data()->BirthUnix = Local("2012-01-01T00:00:00");
    PlayTimePurchaseData::AddPay(195);
    EXPECT_THAT(refusal(), HasSubstr("Payment limits: You can pay at most ¥200 a month"));
    EXPECT_THAT(Engine::Localization::Translate("identity_guide_payments") +
                    Engine::Localization::Translate("identity_minor_warning"),
                AllOf(HasSubstr("¥50"), Not(HasSubstr("yuan"))));
}

// A refused check or payment says what failed and what to do, in words a player reads: in English, for a check,
// "Could not verify" and the reason; in Chinese as the server's own refusals read, the refusal, a colon and the reason.
class Refusals : public IdentityGame, public testing::WithParamInterface<const char*> {
protected:
    Refusals() { Language = GetParam(); }
};

TEST_P(Refusals, SayWhatFailedAndWhatToDo) {
    struct Case {
        std::function<std::string()> Refusal;
        const char *English, *Chinese;
    };
    // With the device's own form check on, as a release without a server may have it.
    ClientCheckStrategy device;
    const auto check = [&](const char* number, IdentifyType kind) {
        return [this, &device, number, kind] {
            struct Checking {
                bool Was = std::exchange(RealNameSundry::NeedConfirmIdCardLocal, true);
                ~Checking() { RealNameSundry::NeedConfirmIdCardLocal = Was; }
            } checking;
            return Await(device.VerifyRealName(Name, number, kind)).message;
        };
    };
    const auto pay = [](float yuan) { return [=] { return Agent::CanPurchase(yuan, false).message; }; };
    const Case cases[] = {
        {check("1101011990010100", IdentifyType::IdCard), "Could not verify: the ID number has the wrong length",
         "设置实名失败:身份证长度错误"},
        {check("110101abcdefgh0012", IdentifyType::IdCard), "Could not verify: the ID number is not valid",
         "设置实名失败:身份证格式错误"},
        {check("1990-01", IdentifyType::BirthDay),
         "Your identity could not be verified: check your details and try again", "设置实名失败"},
        // A child of 6 may not pay; at 14 (the age kept only rises) a minor may pay ¥50 at a time, ¥200 a month.
        {pay(6),
         "By the notice of the National Press and Publication Administration on keeping minors from gaming "
         "addiction, players under 8 can't pay in the game.",
         "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，年龄小于8岁不可进行充值。"},
        {[&] {
             PlayerBirthNameData::Data()->BirthUnix = Local("2012-01-01T00:00:00");
             return pay(60)();
         },
         "You can pay at most ¥50 at a time, and this payment is more", "单次充值不得超过50元"},
        {[&] {
             PlayTimePurchaseData::AddPay(195);
             return pay(10)();
         },
         "You can pay at most ¥200 a month, and this payment would go past it", "每月累计充值不得超过200元"},
    };
    Run(SubmitMinor("110101201906010013") + "wait 1");  // born 2019-06-01
    const bool isEnglish = std::string_view(GetParam()) == "en";
    for (const Case& refusal : cases)
        EXPECT_EQ(refusal.Refusal(), isEnglish ? refusal.English : refusal.Chinese) << refusal.English;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Refusals, testing::Values("en", "zh-Hans"),
                         [](const auto& language) { return std::string(language.param).substr(0, 2); });

// Checked on the device, a number whose birth date cannot be read is refused, and uses up no change; a good one is
// recorded with its birth time alone.
TEST_F(Identity, TheDeviceCheckRefusesANumberWithoutABirthDate) {
    Run("until /scene == Menu\nwait 1");
    const int changes = RealNameSundry::LocalCheckChangedCount();
    ClientCheckStrategy strategy;
    for (const char* number : {"110101200013450012", "11010120000230001X", "110101abcdefgh0012"}) {
        const Outcome outcome = Await(strategy.VerifyRealName(Name, number, IdentifyType::IdCard));
        EXPECT_FALSE(outcome.success) << number;
        EXPECT_EQ(outcome.message, "设置实名失败:身份证格式错误") << number;
    }
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    EXPECT_EQ(RealNameSundry::LocalCheckChangedCount(), changes);

    const Outcome minor = Await(strategy.VerifyRealName(Name, MinorNumber, IdentifyType::IdCard));
    EXPECT_TRUE(minor.success);
    EXPECT_EQ(PlayerBirthNameData::PlayerType(), PlayerType::Children);
    EXPECT_EQ(RealNameSundry::LocalCheckChangedCount(), changes + 1);
}

// Wherever the identity comes from, the record keeps the name masked, and neither the files nor the log ever hold
// it, nor the number that came with it: checked by the server or on the device, or handed over by a channel.
TEST_F(Identity, ANameIsKeptMaskedWhereverItComesFrom) {
    const auto onTheDevice = [this](std::string id, IdentifyType kind) {
        Await(ClientCheckStrategy().VerifyRealName(Name, std::move(id), kind));
    };
    const struct {
        const char* source;
        std::function<void()> verify;
        DataFrom from;
        std::string number;
    } sources[] = {
        {"the server", [this] { Await(Agent::VerifyRealNameInfo(Name, AdultNumber, IdentifyType::IdCard)); },
         DataFrom::QuorvaneServer, AdultNumber},
        {"a number checked on the device", [&] { onTheDevice(MinorNumber, IdentifyType::IdCard); }, DataFrom::Local,
         MinorNumber},
        {"a birth date checked on the device", [&] { onTheDevice("1990/5/20", IdentifyType::BirthDay); },
         DataFrom::Local, ""},
        {"another document", [&] { onTheDevice("H01234567", IdentifyType::EEP_HongKong_Macao); }, DataFrom::Local,
         "H01234567"},
        {"a channel", [] { RealNameWrapper::OnFetchChannelRealNameDataSuccess.Raise(true, Name, 946684800); },
         DataFrom::Channel, ""},
    };
    Run("until /scene == Menu\nwait 1");
    RecordLogs();
    for (const auto& [source, verify, from, number] : sources) {
        PlayerBirthNameData::Clear();
        verify();
        Run("wait 1");
        EXPECT_TRUE(PlayerBirthNameData::IsVerified()) << source;
        EXPECT_EQ(PlayerBirthNameData::Data()->DataFrom, from) << source;
        EXPECT_EQ(PlayerBirthNameData::Data()->Name, "***") << source;
        for (const std::string& secret : {std::string(Name), number}) {
            if (secret.empty()) continue;
            EXPECT_THAT(Everything(Folder), Not(HasSubstr(secret))) << source;
            EXPECT_THAT(AllLogs(), Not(HasSubstr(secret))) << source;
        }
    }
    EXPECT_THAT(Ask("accounts")["requests"], Contains("/client_rpc 162"));
}

// With no time limit, the count-down has nothing to count.
TEST_F(Identity, TheCountDownIsHiddenWhenTimeIsUnlimited) {
    Run(SubmitMinor() + "wait 2");
    EXPECT_TRUE(Object("RealNameInfoBtn/Text")["active"]);
    Config::RealNameConfig::Config().IsOpenPlayTimeAddition = false;
    Run("wait 2");
    EXPECT_FALSE(Object("RealNameInfoBtn/Text")["active"]);
}
