#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>

#include "common/time/time_util.h"
#include "engine/device/files.h"
#include "identity/identity_game.h"
#include "identity/records/play_time_purchase_data.h"
#include "identity/records/player_birth_name_data.h"
#include "identity/rules/real_name_sundry.h"
#include "support/obstacles.h"

using namespace Quorvane::RealName;
using Engine::Files::Read;

namespace {

constexpr auto IdentityPath = "internal/RealName/PlayerBirthNameData/PlayerBirthNameDatas.json";
constexpr auto PlayPath = "internal/RealName/PlayTimePurchaseData/PlayTimePurchaseDatas.json";

// Before the driver's clock starts; and a time that no calendar holds.
const std::int64_t Evening = Drive::ParseClock("2026-03-06T20:10:00");
constexpr std::int64_t Timeless = 9'000'000'000'000'000'000;

std::string Period(std::int64_t start, std::int64_t end, bool alive) {
    return fmt::format(R"({{"Alive":{},"StartUnix":{},"EndUnix":{},"LaunchUnix":{}}})", alive, start, end, start);
}

std::string PlayRecord(const std::string& played, const std::string& purchases, const std::string& current) {
    return fmt::format(
        R"({{"DefaultPlayTimePurchaseData":{{"PlayedTime":{},"PurchaseDatas":{},"CurrectPlayTime":{}}}}})", played,
        purchases, current);
}

std::string IdentityRecord(const std::string& birth) {
    return R"({"someone":{"Name":"","BirthUnix":)" + birth +
           R"(,"RealNameNetHash":0,"RemainModifyTimes":0,"DataFrom":0,"IsCopy":false,)"
           R"("PendingData":{"Item1":false,"Item2":0,"Item3":0}}})";
}

using Records = IdentityGame;

}  // namespace

// A save writes a new file and renames it over the old one, so that a crash in mid-write loses nothing: a second
// name for the old file still shows the old content afterwards.
TEST_F(Records, ASaveReplacesTheFileWhole) {
    Run(SubmitMinor() + "start 1\nwait 12");
    for (const std::string& file : {IdentityFile(), PlayFile()}) {
        ASSERT_EQ(link(file.c_str(), (file + ".old").c_str()), 0);
    }
    const std::string identityBefore = *Read(IdentityFile()), playBefore = *Read(PlayFile());

    PlayerBirthNameData::Data()->RemainModifyTimes = 7;
    PlayerBirthNameData::Save();
    Run("wait 6");
    EXPECT_EQ(*Read(IdentityFile() + ".old"), identityBefore);
    EXPECT_EQ(*Read(PlayFile() + ".old"), playBefore);
    EXPECT_NE(*Read(IdentityFile()), identityBefore);
    EXPECT_NE(*Read(PlayFile()), playBefore);
}

// Every kind of file that the game writes, with a link left where it writes: at the temporary name of each, and for
// the analytics, which add to a file, at the file itself. Each link leads to a file of its own outside the game's.
class LinkedFiles : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        IdentityGame::Configure(options);
        for (const std::string& path : WrittenFiles()) {
            const std::string link = path.ends_with(".jsonl") ? path : path + ".tmp";
            const std::string target = Folder + "/elsewhere/" + std::filesystem::path(link).filename().string();
            std::filesystem::create_directories(std::filesystem::path(link).parent_path());
            std::filesystem::create_directories(std::filesystem::path(target).parent_path());
            Engine::Files::Write(target, "not the game's");
            std::filesystem::create_symlink(target, link);
        }
    }
};

TEST_F(LinkedFiles, AreReplacedAndNeverWrittenThrough) {
    Run(SubmitMinor() + "start 1\nwait 12");
    for (const std::string& path : WrittenFiles()) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << "written";
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
    }
    for (const auto& entry : std::filesystem::directory_iterator(Folder + "/elsewhere"))
        EXPECT_EQ(Read(entry.path()), "not the game's") << entry.path();
    EXPECT_THAT(*Read(Folder + "/internal/analytics.jsonl"), testing::HasSubstr(R"("name":"first_active")"));
}

struct DamagedFile {
    const char* name;
    const char* path;
    std::string content;
};

class DamagedRecords : public IdentityGame, public testing::WithParamInterface<DamagedFile> {
protected:
    void Configure(Drive::Options& options) override {
        FilesBeforeStart[GetParam().path] = GetParam().content;
        IdentityGame::Configure(options);
    }
};

// What cannot be read is kept aside, and the game starts afresh; nothing in it is used.
TEST_P(DamagedRecords, AreKeptAsideAndNotUsed) {
    Run("allow-errors 1\nuntil /scene == Menu\nwait 6");
    EXPECT_FALSE(PlayerBirthNameData::IsVerified());
    EXPECT_LT(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 60);
    EXPECT_EQ(PlayTimePurchaseData::GetMonthPay(), 0);
    const std::string path = Folder + "/" + GetParam().path;
    EXPECT_EQ(Read(path + ".damaged"), GetParam().content);
    EXPECT_TRUE(Engine::Files::Exists(path));
    EXPECT_NE(Read(path), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(
    Identity, DamagedRecords,
    testing::Values(
        DamagedFile{"IdentityText", IdentityPath, R"({"someone":{"BirthUnix":)"},
        DamagedFile{"IdentityNull", IdentityPath, R"({"someone":null})"},
        DamagedFile{"WholeFileNull", IdentityPath, "null"},
        DamagedFile{"NestedDeep", IdentityPath, std::string(100'000, '[') + std::string(100'000, ']')},
        DamagedFile{"TimelessBirth", IdentityPath, IdentityRecord(std::to_string(Timeless))},
        DamagedFile{"PlayText", PlayPath, "\x01\x02garbage"},
        DamagedFile{"NullPeriods", PlayPath, PlayRecord("null", "[]", "null")},
        DamagedFile{"NullPeriod", PlayPath, PlayRecord("[null]", "[]", "null")},
        DamagedFile{"NullPayments", PlayPath, PlayRecord("[]", "null", "null")},
        DamagedFile{"TimelessPeriod", PlayPath, PlayRecord("[" + Period(Evening, Timeless, false) + "]", "[]", "null")},
        DamagedFile{"TimelessPayment", PlayPath,
                    PlayRecord("[]", fmt::format(R"([{{"PayTotalMount":6,"PayUnix":{}}}])", Timeless), "null")}),
    [](const auto& info) { return std::string(info.param.name); });

// A damaged record that can't be set aside is left as it is, and the records are kept in memory: written over, it
// would be lost.
class DamagedRecordThatStays : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        FilesBeforeStart[IdentityPath] = "null";
        IdentityGame::Configure(options);
        LastCopy = std::make_unique<Immovable>(IdentityFile() + ".damaged2147483647");
    }

    std::unique_ptr<Immovable> LastCopy;
};

TEST_F(DamagedRecordThatStays, IsLeftAsItIs) {
    if (!LastCopy->IsMade()) GTEST_SKIP() << "this file system or user can't make a folder immutable";
    EXPECT_THAT(Run("allow-errors 1\nuntil /scene == Menu\nwait 3\nobject NoticeText"),
                testing::HasSubstr("PlayerBirthNameDatas.json：文件已损坏，且无法移至一旁"));
    Run("tap NoticeConfirmButton\nstep 30\n" + SubmitMinor() + "start 1\nwait 12");
    EXPECT_TRUE(PlayerBirthNameData::IsVerified()) << "the records in memory were not played with";
    EXPECT_EQ(Read(IdentityFile()), "null");
}

// An empty claim on a copy's name beside the records, left by a game killed in mid-rename, goes when they are read.
class ClaimBesideRecords : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        FilesBeforeStart[std::string(IdentityPath) + ".damaged4"] = "";
        IdentityGame::Configure(options);
        std::filesystem::create_directory(IdentityFile() + ".damaged5");
    }
};

TEST_F(ClaimBesideRecords, GoesWhenTheRecordsAreRead) {
    Run("until /scene == Menu\nwait 3");
    PlayerBirthNameData::IsVerified();
    for (const char* claim : {".damaged4", ".damaged5"})
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(IdentityFile() + claim))) << claim;
}

// The unverified mark and a missing current period are what a fresh store holds: they read back as they were.
class SoundRecords : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        FilesBeforeStart[IdentityPath] = IdentityRecord(std::to_string(PlayerBirthNameData::DefaultBirthUnix));
        FilesBeforeStart[PlayPath] =
            PlayRecord("[" + Period(Evening, Evening + 300, false) + "]",
                       fmt::format(R"([{{"PayTotalMount":6,"PayUnix":{}}}])", Evening), "null");
        IdentityGame::Configure(options);
    }
};

TEST_F(SoundRecords, AreReadBack) {
    Run("until /scene == Menu\nwait 6");
    EXPECT_EQ(PlayTimePurchaseData::GetMonthPay(), 6);
    EXPECT_GE(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 300);
    EXPECT_FALSE(Engine::Files::Exists(IdentityFile() + ".damaged"));
    EXPECT_FALSE(Engine::Files::Exists(PlayFile() + ".damaged"));
    EXPECT_TRUE(PlayerBirthNameData::AllData().contains("someone"));
}

// A file padded with thousands of records inside its bound keeps only as many as a device makes, always the ones in
// use, and is written back compact and within that bound; so are the periods of a record padded the same way.
class PaddedRecords : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        std::string records = "{";
        for (int record = 0; record < 20000; ++record) records += fmt::format(R"("{}":{{}},)", record);
        std::string periods;
        for (int period = 0; period < 5000; ++period) periods += "{},";
        const std::string played = "[" + periods + Period(Evening, Evening + 300, false) + "]";
        records += fmt::format(R"("DefaultPlayTimePurchaseData":{{"PlayedTime":{},"PurchaseDatas":[]}}}})", played);
        FilesBeforeStart[PlayPath] = records;
        IdentityGame::Configure(options);
    }
};

TEST_F(PaddedRecords, AreCutToWhatADeviceMakesAndWrittenBackWithinTheBound) {
    Run("until /scene == Menu\nwait 6");
    EXPECT_FALSE(Engine::Files::Exists(PlayFile() + ".damaged"));
    EXPECT_LE(PlayTimePurchaseData::AllData().size(), 6u);
    ASSERT_TRUE(PlayTimePurchaseData::AllData().contains("DefaultPlayTimePurchaseData"));
    EXPECT_GE(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 300);
    EXPECT_LE(PlayTimePurchaseData::Data()->PlayedTime.size(), 240u);
    PlayTimePurchaseData::Save();
    EXPECT_LT(std::filesystem::file_size(PlayFile()), 64u << 10);
}

// Payments that carry long extra texts, within the file's bound, are kept, for their amounts count, but without the
// texts: kept, they would be written back past the bound once anything is added.
class PaddedPayments : public IdentityGame {
protected:
    static constexpr int Payments = 90;

    void Configure(Drive::Options& options) override {
        std::string payments;
        for (int payment = 0; payment < Payments; ++payment)
            payments += fmt::format(R"({}{{"PayTotalMount":1,"PayUnix":{},"ExtraData":"{}"}})", payment ? "," : "",
                                    Evening, std::string(2800, 'x'));
        FilesBeforeStart[PlayPath] = PlayRecord("[]", "[" + payments + "]", "null");
        EXPECT_LE(FilesBeforeStart[PlayPath].size(), Engine::Files::LargestRecord);
        IdentityGame::Configure(options);
    }
};

TEST_F(PaddedPayments, KeepTheirAmountsAndLoseTheirLongTexts) {
    Run("until /scene == Menu\nwait 6");
    EXPECT_FALSE(Engine::Files::Exists(PlayFile() + ".damaged"));
    EXPECT_EQ(PlayTimePurchaseData::Data()->PurchaseDatas.size(), static_cast<std::size_t>(Payments));
    EXPECT_FLOAT_EQ(PlayTimePurchaseData::GetMonthPay(3), Payments);
    PlayTimePurchaseData::AddPayWithExtra(6, std::string(80, 'y'), RealNameSundry::Now());
    PlayTimePurchaseData::AddPayWithExtra(6, "order-7", RealNameSundry::Now());
    EXPECT_EQ(PlayTimePurchaseData::Data()->PurchaseDatas.back().ExtraData, "order-7");
    EXPECT_LT(std::filesystem::file_size(PlayFile()), 16u << 10);
    for (const PurchaseData& payment : PlayTimePurchaseData::Data()->PurchaseDatas)
        EXPECT_LE(payment.ExtraData.size(), 64u);
}

// The device is set five hours behind UTC, so that it is still Friday morning there while Saturday has begun in
// China. A period just after China's midnight, and a payment just after the first of March began in China, are stored
// as plain Unix seconds.
class StoredInChina : public IdentityGame {
protected:
    static constexpr int ChinaOffset = 8 * 3600;

    void Configure(Drive::Options& options) override {
        Zone = "-05:00";
        Clock = "2026-03-06T11:30:00";  // 00:30 on Saturday in China
        const std::int64_t played = Drive::ParseClock("2026-03-07T00:10:00", ChinaOffset);
        const std::int64_t paid = Drive::ParseClock("2026-03-01T00:10:00", ChinaOffset);
        FilesBeforeStart[PlayPath] = PlayRecord("[" + Period(played, played + 300, false) + "]",
                                                fmt::format(R"([{{"PayTotalMount":6,"PayUnix":{}}}])", paid), "null");
        IdentityGame::Configure(options);
    }
};

// They are read on China's clock, as the minors' rules are: today's play and this month's spending in China, though
// on the device's own clock both fall on the day before, the Friday and the last day of February.
TEST_F(StoredInChina, AreReadOnChinasClock) {
    Run("until /scene == Menu\nwait 3");
    ASSERT_EQ(RealNameSundry::Now().Date(), Quorvane::DateTime(2026, 3, 7));
    EXPECT_EQ(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 300);
    EXPECT_EQ(PlayTimePurchaseData::GetDailyPlayTime(Quorvane::DateTime(2026, 3, 6)), 0);
    EXPECT_EQ(PlayTimePurchaseData::GetMonthPay(), 6);
}

// The game was killed in the middle of a period, which the file holds twice: in the list and as the current one.
class InterruptedPeriod : public IdentityGame {
protected:
    void Configure(Drive::Options& options) override {
        const std::string period = Period(Evening, Evening + 600, true);
        FilesBeforeStart[PlayPath] = PlayRecord("[" + period + "]", "[]", period);
        IdentityGame::Configure(options);
    }
};

// It ends where it was last extended to, and play from now on is counted in a new one: neither is the time away
// counted, nor is the new play lost.
TEST_F(InterruptedPeriod, EndsWhereItWasLeftAndPlayGoesOnInANewOne) {
    Run(SubmitMinor() + "start 1\nwait 30");
    const auto& periods = PlayTimePurchaseData::Data()->PlayedTime;
    ASSERT_GE(periods.size(), 2u);
    EXPECT_FALSE(periods[0].Alive);
    EXPECT_EQ(periods[0].StartUnix, Evening);
    EXPECT_EQ(periods[0].EndUnix, Evening + 600);
    EXPECT_GE(periods[1].StartUnix, Local("2026-03-06T20:30:00"));

    std::int64_t later = 0;
    for (std::size_t index = 1; index < periods.size(); ++index) later += periods[index].TotalPlaySeconds();
    EXPECT_GE(later, 20);
    EXPECT_EQ(PlayTimePurchaseData::GetDailyPlayTime(RealNameSundry::Now()), 600 + later);
}

// A period follows the clock only step by step. A jump ends it where it was last extended to, either way: what a
// jump forward skipped is not play, and what was played before a jump back is kept.
TEST_F(Records, AClockThatJumpsEndsThePeriod) {
    Run("until /scene == Menu");
    const auto& periods = PlayTimePurchaseData::Data()->PlayedTime;
    const std::size_t before = periods.size();
    constexpr std::int64_t Day = 86400, Hour = 3600;
    const std::int64_t clockReadings[] = {0, 5, 10, Day + 10, Day + 15, Day - Hour, Day - Hour + 5};
    for (const std::int64_t second : clockReadings)
        PlayTimePurchaseData::AddPlayTime(Quorvane::Utils::TimeUtil::ToDateTime(Evening + second));

    using Span = std::pair<std::int64_t, std::int64_t>;
    std::vector<Span> spans;
    for (std::size_t index = before; index < periods.size(); ++index)
        spans.emplace_back(periods[index].StartUnix - Evening, periods[index].EndUnix - Evening);
    EXPECT_THAT(spans, testing::ElementsAre(Span{0, 10}, Span{Day + 10, Day + 15}, Span{Day - Hour, Day - Hour + 5}));
    EXPECT_TRUE(PlayTimePurchaseData::Data()->CurrectPlayTime());
}

// The testers' panel, with values that no record can hold, and with the records' file taken away under it.
using TestPanel = DevIdentityGame;

TEST_F(TestPanel, KeepsDrawingThroughImpossibleValuesAndAMissingFile) {
    Run("until /scene == Menu\nwait 2\ntap RealNameDebugButton\nwait 0.5");
    Run("tap DebugAgeToggle\ntap DebugAge\ntype 12\nwait 0.5");
    EXPECT_EQ(PlayerBirthNameData::RealAge(), 12);
    const std::int64_t birth = PlayerBirthNameData::Data()->BirthUnix;

    // An age that reaches before the calendar keeps the birth time it had.
    Run("tap DebugAge\ntype 99999\nwait 0.5");
    EXPECT_EQ(PlayerBirthNameData::Data()->BirthUnix, birth);

    // Fields typed past every date leave the clock on one.
    Run("tap DebugNormalTime\nwait 0.2");
    Run("tap DebugMonth\ntype 99\ntap DebugDay\ntype 99\ntap DebugYear\ntype 999999\nwait 0.5");
    EXPECT_TRUE(Quorvane::Utils::TimeUtil::TryToDateTime(Quorvane::Utils::TimeUtil::Unix(RealNameSundry::Now())));
    EXPECT_LE(RealNameSundry::Now().Year(), 9999);

    // Without the file, the readout is empty and the records start afresh.
    std::filesystem::remove(IdentityFile());
    Run("wait 0.5");
    EXPECT_THAT(Object("DebugIdentityFile")["text"].get<std::string>(), testing::StartsWith("实名数据：\n\n"));
    Run("tap DebugClearIdentity\nwait 0.5\nshot /tmp/idpanel.png");
    EXPECT_TRUE(Object("DebugArea")["active"]);
}
