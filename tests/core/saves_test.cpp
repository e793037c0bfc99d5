#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/json/record_json.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/save/save_bootstrap.h"
#include "core/save/save_file.h"
#include "core/save/save_ranges.h"
#include "core/save/security_tool.h"
#include "core/save/settings_data.h"
#include "engine/device/files.h"
#include "platform/store/monetize_manager.h"
#include "player/roles/role_face.h"
#include "scenes/home/home_gate.h"
#include "support/game_test.h"
#include "support/obstacles.h"
#include "support/refused_writes.h"
#include "support/restart_test.h"

using namespace Tessimar;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Json = nlohmann::json;

namespace {

struct Pet {
    std::string Name;
    std::vector<int> Marks;
};

struct Yard {
    std::vector<Pet> Pets;
    std::map<std::string, int> Tags;
};

void Fields(auto& field, Pet& pet) {
    field("Name", pet.Name);
    field("Marks", pet.Marks);
}

void Fields(auto& field, Yard& yard) {
    field("Pets", yard.Pets);
    field("Tags", yard.Tags);
}

}  // namespace

// A parse keeps what the record reads and its cuts allow, and drops the rest as it goes; a value of the wrong kind is
// refused as reading it would be.
TEST(RecordCuts, KeepWhatIsReadWithinEachCut) {
    std::vector<std::string> seen;
    const RecordJson::Cuts cuts{{"Pets",
                                 {2,
                                  [&](const RecordJson::Json& row) {
                                      seen.push_back(row.value("Name", ""));
                                      return row.value("Name", "") != "stray";
                                  }}},
                                {"Marks", {1}},
                                {"Tags", {1}}};
    const auto yard = RecordJson::Parse<Yard>(
        R"({"Pets":[{"Name":"stray"},{"Name":"a","Marks":[1,2,3],"Fur":[[1],{"x":2}]},{"Name":"b"},{"Name":"c"}],
            "Tags":{"x":1,"y":2},"Unknown":[{},{}]})",
        cuts);
    ASSERT_EQ(yard.Pets.size(), 2u);
    EXPECT_EQ(yard.Pets[0].Name, "a");
    EXPECT_EQ(yard.Pets[0].Marks, std::vector<int>{1});
    EXPECT_EQ(yard.Pets[1].Name, "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"stray", "a", "b"})) << "a row past the cut was still parsed whole";
    EXPECT_EQ(yard.Tags.size(), 1u);

    for (const char* wrong : {R"({"Pets":{}})", R"({"Pets":[[]]})", R"({"Pets":[{"Name":[1]}]})", R"([])"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(RecordJson::Parse<Yard>(wrong), std::exception);
    }
    EXPECT_TRUE(RecordJson::Parse<Yard>(R"({"Pets":null,"Tags":null})").Pets.empty());
}

TEST(SaveCipher, IsStandardAesUnderADeviceBoundKey) {
    // From `openssl enc -aes-256-ecb -base64` with the key "0123456789012345abc0123456789012".
    const std::string cipherText = "hejcgjgxcwWvTupEmc0n6QNKtK9UvCUlmdqefCyi8Eo=";
    const SecurityTool tool("0123456789012345", "abc");
    EXPECT_EQ(tool.RijndaelEncrypt(R"({"StarNum":7,"名":1})"), cipherText);
    EXPECT_EQ(tool.RijndaelDecrypt(cipherText), R"({"StarNum":7,"名":1})");
    EXPECT_ANY_THROW(SecurityTool("0123456789012345", "another device").RijndaelDecrypt(cipherText));
}

class SaveFiles : public RestartTest {
protected:
    static constexpr const char* AwaitNotice = "step 30\nobject NoticeText";

    static Json RowOf(const Json& list, const std::string& id) {
        for (const Json& row : list)
            if (row["Id"] == id) return row;
        return {};
    }

    // Leaves something in each file that its default does not have.
    void MakeProgress() {
        Play("set stars 77\ntap BeginButton\nuntil /scene == Home");
        Json progress = Saved("GD"), settings = Saved("GS");
        progress["HighLevel"] = 9;
        settings["CtrlModeIndex"] = 2;
        Overwrite("GD", Enciphered(progress.dump()));
        Overwrite("GS", Enciphered(settings.dump()));
    }
};

TEST_F(SaveFiles, AFirstStartWritesTheKeysInTheirOrder) {
    Play();
    EXPECT_THAT(
        Saved("GD").dump(),
        testing::StartsWith(R"({"RealName":"","IdCard":"","NoticeAutoSetAgeInfo":false,"PlayerAge0Date":"",)"
                            R"("RealNameCallServerLeaveTimes":5,"LastCallServerNetDate":"","Version":"1.0.0",)"));
    EXPECT_EQ(Saved("GD")["JsonRole"][0].dump(),
              R"({"Index":0,"Id":"Angel","AdTimes":0,"LockState":2,"GfLock":true,"NowSkin":"default"})");
    EXPECT_EQ(Saved("GD")["JsonItem"].size(), 95u);
    EXPECT_EQ(Saved("MD")["JsonIapProduct"].size(), 11u);
}

TEST_F(SaveFiles, OneLostOrDamagedFileCostsOnlyThatFile) {
    MakeProgress();
    std::map<std::string, std::string> good;
    std::map<std::string, Json> content;
    for (const char* file : {"GD", "GS", "MD"}) {
        good[file] = *Files::Read(PathOf(file));
        content[file] = Saved(file);
    }

    for (const auto& [file, bytes] : good) {
        const std::vector<std::optional<std::string>> damages{
            std::nullopt,
            "",
            bytes.substr(0, bytes.size() / 2),
            "\x93\x01 noise",
            Enciphered("null"),
            Enciphered("[1]"),
            Enciphered(R"({"HighLevel":"x","Music":{},"JsonIapProduct":[null]})")};
        for (const auto& damage : damages) {
            SCOPED_TRACE(file + ": " + damage.value_or("missing").substr(0, 30));
            damage ? Overwrite(file, *damage) : void(Files::Remove(PathOf(file)));
            // A file that was there and could not be read is told of; a missing one is not.
            Play(damage ? "tap NoticeConfirmButton\nstep 30\ntap BeginButton" : "tap BeginButton");

            EXPECT_EQ(Files::Read(PathOf(file) + ".damaged"), damage);
            for (const auto& [other, expected] : content) EXPECT_EQ(Saved(other) == expected, other != file) << other;
            Files::Remove(PathOf(file) + ".damaged");
            Overwrite(file, bytes);
        }
    }
}

TEST_F(SaveFiles, ProgressSetAsideUnderAnotherIdComesBackWithItsOwn) {
    Play("start 3");
    ASSERT_EQ(Saved("GD")["HighLevel"], 3);
    const Json settings = Saved("GS");
    const std::string id = Files::Read(DataFolder + "/device-id").value();

    Files::Write(DataFolder + "/device-id", "another device");
    EXPECT_EQ(Play(AwaitNotice)["text"],
              "Your saves could not be read, so the game starts afresh. The old files are kept.");
    for (const char* file : {"GD", "GS", "MD"}) EXPECT_TRUE(Files::Exists(PathOf(file) + ".damaged")) << file;

    Files::Write(DataFolder + "/device-id", id);
    EXPECT_EQ(Play(AwaitNotice)["text"], "Your saves could not be read, so an earlier copy was brought back.");
    EXPECT_EQ(Saved("GD")["HighLevel"], 3);
    EXPECT_EQ(Saved("GS"), settings);

    // Told once: nothing covers the menu at the next start.
    Play("tap BeginButton\nuntil /scene == Home");
    EXPECT_EQ(Saved("GD")["HighLevel"], 3);
}

TEST_F(SaveFiles, TheNewestReadableCopyWithProgressIsTakenBack) {
    Play();
    const auto progressAt = [&](int level) {
        Json progress = Saved("GD");
        progress["HighLevel"] = level;
        return Enciphered(progress.dump());
    };
    // The files by what they hold.
    const std::map<std::string, std::string> contents{{"level 2", progressAt(2)},
                                                      {"level 4", progressAt(4)},
                                                      {"level 6", progressAt(6)},
                                                      {"unreadable", "\x93\x01 noise"},
                                                      {"defaults", Enciphered("{}")}};
    using Copies = std::map<std::string, std::string>;  // by the name's end ("", "2" for ".damaged2"...) to contents
    struct Case {
        const char* Name;
        const char* InPlace;  // null for none
        Copies Before;
        int HighLevel;
        bool IsTold;
        Copies After;  // the copy taken back has left; a file in place that can't be read has joined them
    };
    const std::vector<Case> cases{
        {"missing", nullptr, {{"", "level 4"}}, 4, true, {}},
        {"unreadable, the newest copy too",
         "unreadable",
         {{"", "level 4"}, {"2", "level 6"}, {"3", "unreadable"}},
         6,
         true,
         {{"", "level 4"}, {"3", "unreadable"}, {"4", "unreadable"}}},
        {"only defaults", "defaults", {{"", "level 4"}, {"2", "defaults"}}, 4, true, {{"2", "defaults"}}},
        {"with progress of its own", "level 2", {{"", "level 4"}}, 2, false, {{"", "level 4"}}},
        {"unreadable, and no copy worth taking",
         "unreadable",
         {{"", "defaults"}},
         0,
         true,
         {{"", "defaults"}, {"2", "unreadable"}}},
    };
    const std::string copyName = PathOf("GD") + ".damaged";
    const auto copies = [&] {
        Copies found;
        for (const std::string& path : Files::List(DataFolder)) {
            if (!path.starts_with(copyName)) continue;
            const auto known = std::ranges::find(contents, Files::Read(path),
                                                 [](const auto& entry) { return std::optional(entry.second); });
            found[path.substr(copyName.size())] = known == contents.end() ? "something else" : known->first;
        }
        return found;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        for (const auto& [name, content] : copies()) Files::Remove(copyName + name);
        for (const auto& [name, content] : test.Before) Files::Write(copyName + name, contents.at(content));
        test.InPlace ? Overwrite("GD", contents.at(test.InPlace)) : void(Files::Remove(PathOf("GD")));

        // Nothing but a notice would cover the menu's button.
        Play(test.IsTold ? "tap NoticeConfirmButton" : "tap BeginButton");
        EXPECT_EQ(Saved("GD")["HighLevel"], test.HighLevel);
        EXPECT_EQ(copies(), test.After);
    }
}

// The player who deletes the progress file to start over, once a copy has been taken back, starts over for good.
TEST_F(SaveFiles, ACopyTakenBackIsFoundNoMore) {
    const std::string toHome = "tap BeginButton\nuntil /scene == Home";
    Play(toHome);
    Json progress = Saved("GD");
    const Json fresh = progress["HighLevel"];
    progress["HighLevel"] = 4;
    Files::Write(PathOf("GD") + ".damaged", Enciphered(progress.dump()));
    Files::Remove(PathOf("GD"));
    Play("tap NoticeConfirmButton");
    EXPECT_EQ(Saved("GD")["HighLevel"], 4);

    Files::Remove(PathOf("GD"));
    for (int start = 0; start < 2; ++start) {
        Play(toHome);
        EXPECT_EQ(Saved("GD")["HighLevel"], fresh) << start;
    }
}

// Neither this start nor the next reads the whole of a file far larger than any save, which would take several
// times its size in memory; it is set aside, and stays aside.
TEST_F(SaveFiles, AFileFarLargerThanAnySaveIsSetAsideUnread) {
    Play();
    const std::size_t size = 40 << 20;
    Overwrite("MD", std::string(size, 'A'));
    Play("tap NoticeConfirmButton\nperf 80");
    Play("perf 80");
    EXPECT_EQ(Saved("MD")["JsonIapProduct"].size(), 11u);
    EXPECT_EQ(std::filesystem::file_size(PathOf("MD") + ".damaged"), size);
}

// A file inside its bound but padded with empty rows costs a start no more memory than an ordinary one, give or
// take a few megabytes, and is written back no larger than play makes it.
TEST_F(SaveFiles, APaddedFileInsideItsBoundCostsNoMoreMemoryThanItsRows) {
    Play();
    for (const auto& [file, list] : {std::pair{"GS", "AllColor"}, {"GD", "JsonItem"}, {"MD", "JsonIapProduct"}}) {
        SCOPED_TRACE(file);
        std::string padded = Saved(file).dump();
        padded.pop_back();
        padded += fmt::format(R"(,"{}":[)", list);
        while (padded.size() < 700'000) padded += "{},";
        padded += "{}]}";
        Overwrite(file, Enciphered(padded));
        Play("perf 80");
        EXPECT_LT(std::filesystem::file_size(PathOf(file)), 32u << 10);
        EXPECT_FALSE(Files::Exists(PathOf(file) + ".damaged"));
    }
}

TEST_F(SaveFiles, AnOlderFileIsReconciledWithItsCountersKept) {
    Overwrite("GD", Enciphered(R"({"Version":"0.9","HighLevel":7,"Unknown":1,
        "JsonItem":[{"Id":"retired","LockState":2},{"Index":40,"Id":"saw","LockState":1,"UnlockTimes":3}],
        "JsonRole":[{"Id":"Ghost","LockState":2,"GfLock":false}]})"));
    Play("tap BeginButton\nuntil /scene == Home");

    const Json progress = Saved("GD");
    EXPECT_EQ(progress["Version"], "1.0.0");
    EXPECT_EQ(progress["HighLevel"], 7);
    EXPECT_TRUE(RowOf(progress["JsonItem"], "retired").is_null());
    const Json saw = RowOf(progress["JsonItem"], "saw");
    EXPECT_EQ(saw["UnlockTimes"], 3);
    EXPECT_EQ(saw["LockState"], 1);
    EXPECT_EQ(progress["JsonItem"][saw["Index"].get<int>()], saw);
    EXPECT_EQ(progress["JsonRole"].size(), 8u);
    EXPECT_EQ(progress["JsonRole"].back()["GfLock"], false);
}

TEST_F(SaveFiles, OfTwoRowsWithOneIdRolesAndProductsKeepTheLastAndTheRestTheFirst) {
    Play();
    Json progress = Saved("GD"), purchases = Saved("MD");
    progress["JsonRole"].push_back({{"Id", "Ghost"}, {"AdTimes", 41}});
    progress["JsonItem"].push_back({{"Id", "saw"}, {"UnlockTimes", 41}});
    purchases["JsonIapProduct"].push_back({{"Id", "qb_relive_card"}, {"IsBuy", true}});
    Overwrite("GD", Enciphered(progress.dump()));
    Overwrite("MD", Enciphered(purchases.dump()));
    Play();

    EXPECT_EQ(Saved("GD")["JsonRole"].size(), 8u);
    EXPECT_EQ(RowOf(Saved("GD")["JsonRole"], "Ghost")["AdTimes"], 41);
    EXPECT_EQ(RowOf(Saved("GD")["JsonItem"], "saw")["UnlockTimes"], 0);
    EXPECT_EQ(RowOf(Saved("MD")["JsonIapProduct"], "qb_relive_card")["IsBuy"], true);
}

// As a parser reads a key that comes twice: the last list stands, whole, and the rows of the one before count for
// nothing.
TEST_F(SaveFiles, AListWhoseKeyComesTwiceIsReadFromTheLast) {
    Play();
    std::string progress = Saved("GD").dump();
    progress.pop_back();
    progress += R"(,"JsonRole":[{"Id":"Ghost","AdTimes":7},{"Id":"Ghost","AdTimes":9}],)"
                R"("JsonItem":[{"Id":"saw","UnlockTimes":5},{"Id":"saw","UnlockTimes":6}]})";
    Overwrite("GD", Enciphered(progress));
    Play();

    EXPECT_EQ(Saved("GD")["JsonRole"].size(), 8u);
    EXPECT_EQ(RowOf(Saved("GD")["JsonRole"], "Ghost")["AdTimes"], 9);
    EXPECT_EQ(RowOf(Saved("GD")["JsonItem"], "saw")["UnlockTimes"], 5);
}

// At the version that last reconciled them, a start leaves the lists as they are and writes nothing, unless the game's
// lookups by id can't work with them.
TEST_F(SaveFiles, AtItsOwnVersionAStartWritesNothingUnlessAListLacksWhatTheGameLooksUp) {
    Play();
    Json progress = Saved("GD");
    std::reverse(progress["JsonItem"].begin(), progress["JsonItem"].end());
    Overwrite("GD", Enciphered(progress.dump()));
    const std::optional<std::string> outOfOrder = Files::Read(PathOf("GD"));
    Play();
    EXPECT_TRUE(Files::Read(PathOf("GD")) == outOfOrder) << "the start rewrote rows that were only out of order";

    progress["JsonItem"].push_back({{"Id", "retired"}});
    progress["JsonRole"].erase(progress["JsonRole"].size() - 1);
    Overwrite("GD", Enciphered(progress.dump()));
    Play("tap BeginButton\nuntil /scene == Home");
    EXPECT_TRUE(RowOf(Saved("GD")["JsonItem"], "retired").is_null());
    EXPECT_EQ(Saved("GD")["JsonRole"].size(), 8u);
}

// A player who goes back to an older build keeps the newer progress aside, whole, and is told; a product bought in
// the newer one stays bought even where this one doesn't sell it.
TEST_F(SaveFiles, ProgressFromANewerVersionIsKeptAsideAndBoughtProductsStay) {
    Play();
    Json progress = Saved("GD"), purchases = Saved("MD");
    progress["Version"] = "1.10.0";
    progress["HighLevel"] = 5;
    progress["JsonItem"].push_back({{"Id", "futureSword"}, {"LockState", 1}});
    purchases["JsonIapProduct"].push_back({{"Id", "qb_future_pack"}, {"IsBuy", true}});
    purchases["JsonIapProduct"].push_back({{"Id", "qb_future_unbought"}, {"IsBuy", false}});
    Overwrite("GD", Enciphered(progress.dump()));
    Overwrite("MD", Enciphered(purchases.dump()));

    EXPECT_EQ(Play(AwaitNotice)["text"],
              "Your progress was saved by a newer version of the game. A copy of it is kept, and this version plays on "
              "with what it knows. Your purchases stay yours.");
    const std::string keptText = Files::Read(PathOf("GD") + ".newer").value_or("");
    const Json kept = Json::parse(SecurityTool("restart-test-device").RijndaelDecrypt(keptText));
    EXPECT_EQ(kept["Version"], "1.10.0");
    EXPECT_EQ(RowOf(kept["JsonItem"], "futureSword")["LockState"], 1);
    EXPECT_EQ(Saved("GD")["Version"], "1.0.0");
    EXPECT_EQ(Saved("GD")["HighLevel"], 5);
    EXPECT_TRUE(RowOf(Saved("GD")["JsonItem"], "futureSword").is_null());

    Play();
    EXPECT_EQ(RowOf(Saved("MD")["JsonIapProduct"], "qb_future_pack")["IsBuy"], true);
    EXPECT_TRUE(RowOf(Saved("MD")["JsonIapProduct"], "qb_future_unbought").is_null());
    EXPECT_EQ(Saved("MD")["JsonIapProduct"].size(), 12u);
    EXPECT_FALSE(Files::Exists(PathOf("GD") + ".newer2")) << "a later start set the same progress aside again";

    // It is no damaged copy: the damaged copies that follow don't thin it out, and a progress file that holds only the
    // defaults doesn't take it back.
    for (int copy = 0; copy <= Files::KeptCopies; ++copy) {
        Overwrite("GD", "\x93\x01 noise");
        Files::SetAside(PathOf("GD"));
    }
    Files::Remove(PathOf("GD"));
    Play();
    EXPECT_EQ(Files::Read(PathOf("GD") + ".newer"), keptText);
    EXPECT_EQ(Saved("GD")["HighLevel"], 0);
}

// What should be kept and can't be set aside, as where the copies' last number is taken by what can't be moved, is left
// as it is: the game plays on from memory, writes nothing over it, and says so. So for progress from a newer version,
// and for a damaged file.
TEST_F(SaveFiles, WhatCantBeKeptAsideIsLeftAsItIsAndTold) {
    Play();
    Json newer = Saved("GD");
    newer["Version"] = "1.10.0";
    newer["HighLevel"] = 5;
    const std::vector<std::tuple<const char*, std::string, const char*>> cases{
        {".newer", Enciphered(newer.dump()),
         "Your progress was saved by a newer version of the game, and no copy of it could be kept aside. It is left "
         "as it is: this version plays on, but saves no progress over it."},
        {".damaged", "\x93\x01 noise",
         "Can't read GD.json: it is damaged and can't be moved aside. Nothing is saved over it, so that it is kept."},
    };
    for (const auto& [mark, content, told] : cases) {
        SCOPED_TRACE(mark);
        Overwrite("GD", content);
        const Immovable lastCopy(fmt::format("{}{}2147483647", PathOf("GD"), mark));
        if (!lastCopy.IsMade()) GTEST_SKIP() << "this file system or user can't make a folder immutable";
        EXPECT_EQ(Play(AwaitNotice)["text"], told);
        EXPECT_TRUE(Files::Read(PathOf("GD")) == content) << "written over";
        EXPECT_EQ(Play("tap NoticeConfirmButton\nstep 30\ntap BeginButton\nuntil /scene == Home\nstart 1\nwait "
                       "2\nstate")["level"],
                  1)
            << "the game did not play on";
        EXPECT_TRUE(Files::Read(PathOf("GD")) == content) << "written over";
    }
}

// Each save file filled to the most that its lists keep, with the largest counts, is written back and read whole at
// the next start: nothing is set aside, and nothing is cut.
TEST_F(SaveFiles, FilesAtTheMostTheirListsHoldAreReadBackWhole) {
    Play();
    constexpr int Largest = SaveRanges::LargestCount;
    Json progress = Saved("GD"), purchases = Saved("MD"), settings = Saved("GS");
    progress["NormalCoin"] = progress["HighLevel"] = Largest;
    for (const char* list : {"JsonAchievement", "JsonMonster", "JsonItem"})
        for (Json& row : progress[list]) row["UnlockTimes"] = Largest;
    for (Json& row : progress["JsonRole"]) row["AdTimes"] = Largest;
    purchases["StarNum"] = purchases["PurchasedNum"] = Largest;
    for (int product = 0; product < 64; ++product)
        purchases["JsonIapProduct"].push_back({{"Index", 0}, {"Id", fmt::format("{:0>64}", product)}, {"IsBuy", true}});
    for (Json& slot : settings["AllColor"]) slot["ChangeHueValue"] = slot["DisplayHueValue"] = 358;
    settings["TodayGameTimeMinute"] = settings["DurationMinute"] = Largest;
    Overwrite("GD", Enciphered(progress.dump()));
    Overwrite("MD", Enciphered(purchases.dump()));
    Overwrite("GS", Enciphered(settings.dump()));
    Play("tap BeginButton\nuntil /scene == Home");
    const Json written[] = {Saved("GD"), Saved("MD"), Saved("GS")};
    EXPECT_EQ(written[1]["JsonIapProduct"].size(), 11u + 64u);

    Play("tap BeginButton\nuntil /scene == Home");
    EXPECT_EQ(Saved("GD"), written[0]);
    EXPECT_EQ(Saved("MD"), written[1]);
    EXPECT_EQ(Saved("GS")["AllColor"], written[2]["AllColor"]);
    EXPECT_EQ(Saved("GD")["JsonItem"][0]["UnlockTimes"], Largest);
    for (const char* file : {"GD", "MD", "GS"}) EXPECT_FALSE(Files::Exists(PathOf(file) + ".damaged")) << file;
}

TEST_F(SaveFiles, TheNoticeNamesTheSavesThatWereLost) {
    MakeProgress();
    std::map<std::string, std::string> good;
    for (const char* file : {"GD", "GS", "MD"}) good[file] = *Files::Read(PathOf(file));
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"GD"}, "Your progress could not be read and starts afresh. The old file is kept."},
        {{"MD"}, "Your stars and purchases could not be read and start afresh. The old file is kept."},
        {{"GS", "MD"}, "Settings, stars and purchases could not be read and start afresh. Old files are kept."},
    };
    for (const auto& [lost, text] : cases) {
        for (const char* file : lost) Overwrite(file, "\x93\x01 noise");
        EXPECT_EQ(Play(AwaitNotice)["text"], text);
        for (const char* file : lost) {
            Files::Remove(PathOf(file) + ".damaged");
            Overwrite(file, good.at(file));
        }
    }
}

// A save that the player may not read (restored from a backup, it may belong to another user, or have no modes at all)
// is no damage: it is left whole, the player is told which file and why, and nothing is written over it, so that once
// its owner or modes are mended the progress is there.
TEST_F(SaveFiles, OneThatMayNotBeReadIsLeftWholeAndWhyIsTold) {
    MakeProgress();
    const std::string path = PathOf("GD"), preferences = DataFolder + "/preferences.json";
    Files::Write(preferences, R"({"kept": 1})");
    const std::string kept = Files::Read(path).value(), keptPreferences = Files::Read(preferences).value();
    const uid_t own = geteuid(), others = 65534;
    struct Case {
        const char* Name;
        uid_t Owner;
        mode_t Modes;
        const char* Why;
    };
    for (const Case& test : {Case{"another user's", others, 0600, "another user owns it"},
                             Case{"no modes", own, 0, "no read permission"}}) {
        SCOPED_TRACE(test.Name);
        // Only root may give a file away.
        if (test.Owner != own && own != 0) continue;
        for (const std::string& refused : {path, preferences}) {
            ASSERT_EQ(chown(refused.c_str(), test.Owner, test.Owner), 0) << refused << ": " << std::strerror(errno);
            ASSERT_EQ(chmod(refused.c_str(), test.Modes), 0);
        }
        IsBoundByPermissions = true;
        EXPECT_EQ(
            Play(AwaitNotice)["text"],
            fmt::format("Can't read GD.json: {}. Nothing is saved over it until the game may read it.", test.Why));
        Play("tap NoticeConfirmButton\nstep 30\ntap BeginButton\nuntil /scene == Home\nstart 1\nwait 2");
        IsBoundByPermissions = false;
        EXPECT_EQ(Files::Read(path), kept);
        EXPECT_EQ(Files::Read(preferences), keptPreferences);
        EXPECT_THAT(Files::CopiesOf(path), testing::IsEmpty());
        EXPECT_THAT(Files::CopiesOf(preferences), testing::IsEmpty());

        for (const std::string& refused : {path, preferences}) {
            ASSERT_EQ(chown(refused.c_str(), own, own), 0);
            ASSERT_EQ(chmod(refused.c_str(), 0600), 0);
        }
        // Nothing covers the menu.
        Play("tap BeginButton\nuntil /scene == Home");
        EXPECT_EQ(Saved("GD")["HighLevel"], 9);
    }
}

// The game's other files in the data folder, each made unreadable: each is left whole, and named but for a counter,
// whose value is taken as its default. The saves that the device id enciphers are left unread with it.
TEST_F(SaveFiles, EveryOtherFileThatMayNotBeReadIsLeftWholeAndNamed) {
    MakeProgress();
    // The identity records are made by a start in the china profile.
    Profile = "china";
    Play();
    struct Case {
        const char* File;
        const char* Profile;
        const char* Content;  // none for what is there already
        int Granted;          // the stars that come once it can be read
        const char* Payment;  // once a pack is chosen, to where the game says that no payment is taken, and what
        const char* Why;
    };
    const char* owed = R"([{"id": "order-1767000000-1", "product": "1002", "extra": "qb_star_coin_1"}])";
    for (const Case& test :
         {Case{"internal/RealName/PlayerBirthNameData/PlayerBirthNameDatas.json", "china", nullptr, 0},
          Case{"internal/RealName/PlayTimePurchaseData/PlayTimePurchaseDatas.json", "china", nullptr, 0,
               "object NoticeText",
               "The spending record can't be read, so no payment is taken until the game may read it."},
          Case{"internal/store_orders.json", "global", owed, 500, "tap WeChatButton\nwait 0.5\nobject HostToastText",
               "The store can't read its orders, so no payment is taken until the game may read them."},
          Case{"device-id", "global", nullptr, 0}, Case{"order_restore_times", "global", "2", 0}}) {
        SCOPED_TRACE(test.File);
        const std::string path = DataFolder + "/" + test.File, name = std::filesystem::path(path).filename();
        if (test.Content) Files::Write(path, test.Content);
        const std::string kept = Files::Read(path).value(), progress = Files::Read(PathOf("GD")).value();
        const int stars = Saved("MD")["StarNum"];
        ASSERT_EQ(chmod(path.c_str(), 0), 0);
        Profile = test.Profile;
        IsBoundByPermissions = true;
        if (name == "order_restore_times") {
            Play("step 30");
        } else {
            EXPECT_EQ(Play(AwaitNotice)["text"], fmt::format("Can't read {}: no read permission. Nothing is saved over "
                                                             "it until the game may read it.",
                                                             name));
            const std::string answered = std::string(AwaitNotice) + "\ntap NoticeConfirmButton\n";
            if (!test.Payment) {
                Play(answered + "step 30");
            } else {
                const std::string paying = "tap OpenBuyPanel\nwait 0.6\ntap BuyStar1Button\nwait 0.5\n";
                EXPECT_EQ(Play(answered + ToHome(Profile) + paying + test.Payment)["text"], test.Why);
            }
        }
        IsBoundByPermissions = false;
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(Files::Read(path), kept);
        EXPECT_EQ(Files::Read(PathOf("GD")), progress);
        EXPECT_EQ(Saved("MD")["StarNum"], stars) << "an order that could not be read was granted";
        EXPECT_THAT(Files::CopiesOf(path), testing::IsEmpty());
        EXPECT_THAT(Files::CopiesOf(PathOf("GD")), testing::IsEmpty());

        // Once it may be read, what it holds counts again, and is granted once.
        Play("step 30");
        Play("step 30");
        EXPECT_EQ(Saved("MD")["StarNum"], stars + test.Granted);
        EXPECT_EQ(Saved("GD")["HighLevel"], 9);
    }
}

TEST_F(SaveFiles, AKillAmongSavesLeavesEveryFileWhole) {
    MakeProgress();
    for (int milliseconds = 20; milliseconds < 60; milliseconds += 4) {
        PlayAndKill("set stars 77", milliseconds);
        EXPECT_EQ(Saved("GD")["HighLevel"], 9);
        EXPECT_EQ(Saved("GS")["CtrlModeIndex"], 2);
        EXPECT_EQ(Saved("MD")["JsonIapProduct"].size(), 11u);
    }
}

class Progress : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Run("until /scene == Menu\nstep 2\ntap BeginButton\nuntil /scene == Home");
    }

    static GameDataManager& Data() { return *Game().GameDataManager; }

    // Edits a save file on disk as the game would read it.
    template <class Root>
    static void Rewrite(SaveFile<Root>& file, const std::function<void(Json&)>& edit) {
        Json json = Json::parse(file.ReadJson());
        edit(json);
        Files::Write(file.Path(), SecurityTool::GetInstance().RijndaelEncrypt(json.dump()), LargestSave);
    }

    static void SaveAndReadAgain() {
        Data().SaveSetToJson();
        Data().ReadJsonData();
    }
};

TEST_F(Progress, ARefusedWriteKeepsTheOldFileAndTheNewProgress) {
    Run("allow-errors 2");
    {
        const RefusedWrites refused;
        Game().SetLevelNum(5);
        Data().ReadJsonData();
        EXPECT_THAT(Run("save GD"), Not(HasSubstr(R"("HighLevel":5)")));
    }
    Data().ReadJsonData();
    EXPECT_THAT(Run("save GD"), HasSubstr(R"("HighLevel":5)"));
}

TEST_F(Progress, FailingSavesAreToldOnceUntilASaveGoesThroughAgain) {
    std::optional<RefusedWrites> refused;
    const auto refuseWrites = [&](bool isRefused) {
        if (isRefused)
            refused.emplace();
        else
            refused.reset();
    };
    const auto isNoticeUp = [&] {
        Wait(1);
        return Json::parse(Run("object NoticeWindow"))["scale"][0] == 1;
    };
    Run("start 2\nallow-errors 3");

    refuseWrites(true);
    Data().SaveSetToJson();
    EXPECT_TRUE(isNoticeUp());
    EXPECT_THAT(Run("object NoticeText"), HasSubstr("Progress is not being saved"));
    EXPECT_THAT(Run("state"), HasSubstr(R"("time_scale":0.0)")) << "the run waits behind the notice";
    Run("tap NoticeConfirmButton");
    Game().SetLevelNum(4);
    EXPECT_FALSE(isNoticeUp()) << "told once a streak";

    refuseWrites(false);
    Data().SaveSetToJson();
    refuseWrites(true);
    Data().SaveSetToJson();
    EXPECT_TRUE(isNoticeUp()) << "a new streak";

    Run("tap NoticeConfirmButton");
    refuseWrites(false);
    MonetizeManager::GetInstance().SaveSetToJson();
    Game().GameSetManager->SaveSetToJson();
    EXPECT_THAT(Run("save GD"), HasSubstr(R"("HighLevel":4)"));
}

// A star won while the disk refuses writes is saved once it takes them again: at the next write of any file, or by a
// retry a few seconds later when nothing else is written. The same holds for files outside the saves.
TEST_F(Progress, AWriteThatFailedIsMadeOnceTheDiskTakesWritesAgain) {
    const std::string preferences = Device::Info().PersistentFolder + "/preferences.json";
    Run("allow-errors 3");
    const int stars = MonetizeManager::GetInstance().MonetizeJsonData.StarNum;

    std::optional<RefusedWrites> refused;
    refused.emplace();
    Game().KillMonsterNum = 3;
    Game().CountCoinNum();
    refused.reset();
    Data().SaveSetToJson();
    EXPECT_THAT(Run("save MD"), HasSubstr(fmt::format(R"("StarNum":{})", stars + 15)));
    EXPECT_FALSE(PurchaseFile.IsBehind());

    refused.emplace();
    Preferences::SetInt("retried", 7);
    refused.reset();
    Wait(6);
    EXPECT_THAT(Files::Read(preferences).value_or(""), HasSubstr(R"("retried": 7)"));
}

// What a file holds beyond what play can reach is brought back within it, and a run's stars add to the largest balance
// without overflowing it.
TEST_F(Progress, CountersReadFromTheFilesStayWithinWhatPlayReaches) {
    constexpr int Largest = SaveRanges::LargestCount;
    struct Case {
        int Written;
        int Stars, HighLevel, Count, RateApp, Music;
    };
    for (const Case& test : {Case{std::numeric_limits<int>::max(), Largest, DataManager::FinalLevel, Largest, 4, 2},
                             Case{-5, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(test.Written);
        Rewrite(PurchaseFile, [&](Json& json) { json["StarNum"] = json["PurchasedNum"] = test.Written; });
        Rewrite(ProgressFile, [&](Json& json) {
            json["HighLevel"] = json["CompleteGameTimeForRateApp"] = json["NormalCoin"] = test.Written;
            json["JsonItem"][0]["UnlockTimes"] = json["JsonRole"][0]["AdTimes"] = test.Written;
        });
        Rewrite(SettingsFile, [&](Json& json) { json["DurationMinute"] = json["Music"] = test.Written; });
        MonetizeManager::GetInstance().ReadJsonData();
        Data().ReadJsonData();
        Game().GameSetManager->ReadJsonData();

        const MonetizeJsonData& purchases = MonetizeManager::GetInstance().MonetizeJsonData;
        EXPECT_EQ(purchases.StarNum, test.Stars);
        EXPECT_EQ(purchases.PurchasedNum, test.Count);
        const GameDataJsonRootobject& progress = Game().Progress();
        EXPECT_EQ(progress.HighLevel, test.HighLevel);
        EXPECT_EQ(progress.CompleteGameTimeForRateApp, test.RateApp);
        EXPECT_EQ(progress.NormalCoin, test.Count);
        EXPECT_EQ(progress.JsonItem.front()->UnlockTimes, test.Count);
        EXPECT_EQ(progress.JsonRole.front()->AdTimes, test.Count);
        EXPECT_EQ(Game().Settings().DurationMinute, test.Count);
        EXPECT_EQ(Game().Settings().Music, test.Music);

        Game().KillMonsterNum = 10;
        Game().CountCoinNum();
        EXPECT_EQ(purchases.StarNum, std::min(test.Stars + 50, Largest));
    }
}

// A file inside its bound may be padded with rows: what is read keeps only what play can make of each list (the five
// colour slots, the seven places of each layout, a row for each row of a table), so that neither memory nor the file
// written back grows with the padding; and a control stays where the layout editor could have put it.
TEST_F(Progress, PaddedListsAreCutToWhatPlayMakesAndControlsStayInReach) {
    constexpr int Padding = 20000;
    Rewrite(SettingsFile, [](Json& json) {
        for (int row = 0; row < Padding; ++row) json["AllColor"].push_back(Json::object());
        for (const char* layout : {"WholeModeCtrlData", "ScatterModeCtrlData"})
            for (int row = 0; row < Padding; ++row) json[layout].push_back(Json::object());
        json["WholeModeCtrlData"][0] = {{"Index", 0}, {"X", -1e30}, {"Y", 1e9}, {"Scale", 3e38}};
        json["WholeModeCtrlData"][6] = {{"Index", 6}, {"X", 250}, {"Y", -40}, {"Scale", 0}};
        json["WholeModeCtrlData"][1] = {{"Index", 1}, {"X", 20}, {"Y", 20}, {"Scale", 1}};
        json["Unknown"] = Json::array();
        for (int row = 0; row < Padding; ++row) json["Unknown"].push_back(Json::object());
    });
    const std::size_t items = Data().GameDataJsonRootobject.JsonItem.size();
    Rewrite(ProgressFile, [](Json& json) {
        Json& list = json["JsonItem"];
        const Json first = list[0];
        list.insert(list.begin(), Json::object({{"Id", first["Id"]}, {"UnlockTimes", 2}}));
        for (int row = 0; row < Padding; ++row) list.push_back(Json::object());
        list.push_back({{"Id", first["Id"]}, {"UnlockTimes", 9}});
    });

    Game().GameSetManager->ReadJsonData();
    Data().ReadJsonDataToObj();
    const GameSetRootobject& settings = Game().Settings();
    EXPECT_EQ(settings.AllColor.size(), 5u);
    EXPECT_EQ(settings.WholeModeCtrlData.size(), 7u);
    EXPECT_EQ(settings.ScatterModeCtrlData.size(), 7u);
    const CtrlData& pad = settings.WholeModeCtrlData[0];
    EXPECT_EQ(std::tuple(pad.X, pad.Y, pad.Scale), std::tuple(-180.0f, 172.0f, 1.3f));
    const CtrlData& skill = settings.WholeModeCtrlData[6];
    EXPECT_EQ(std::tuple(skill.X, skill.Y, skill.Scale), std::tuple(180.0f, 0.0f, 0.7f));
    // The one-hand layout keeps its up button out of sight, where the editor can't reach it.
    EXPECT_EQ(settings.WholeModeCtrlData[1].X, -600);

    const auto& progress = Game().Progress();
    EXPECT_EQ(progress.JsonItem.size(), items);
    EXPECT_EQ(progress.JsonItem.front()->UnlockTimes, 2) << "the first row of an item is the one that counts";

    Game().GameSetManager->SaveSetToJson();
    Data().SaveSetToJson();
    EXPECT_LT(std::filesystem::file_size(SettingsFile.Path()), 4096u);
    EXPECT_LT(std::filesystem::file_size(ProgressFile.Path()), 32768u);
}

// Coins bought at home and ad trials given add within the range that reading keeps, so neither passes it.
TEST_F(Progress, CoinsAndTrialsAddWithinTheLargestCount) {
    constexpr int Largest = SaveRanges::LargestCount;
    Game().Progress().NormalCoin = Largest - 5;
    Game().HomeGate->BuyStar(100);
    EXPECT_EQ(Game().Progress().NormalCoin, Largest);

    const std::string role = Game().Progress().JsonRole.front()->Id;
    Game().Progress().JsonRole.front()->AdTimes = Largest;
    MonetizeManager::GetInstance().RoleAdTimeChange(role, 3);
    EXPECT_EQ(Game().Progress().JsonRole.front()->AdTimes, Largest);
    MonetizeManager::GetInstance().RoleAdTimeChange(role, -Largest - 7);
    EXPECT_EQ(Game().Progress().JsonRole.front()->AdTimes, 0);
}

// A copy that a read takes back leaves its place, so a reset right after it isn't undone by the reset's own read.
TEST_F(Progress, AResetHoldsAfterACopyWasTakenBack) {
    Game().SetLevelNum(6);
    Data().SaveSetToJson();
    ASSERT_TRUE(Files::SetAside(ProgressFile.Path()));
    Data().ReadJsonData();
    ASSERT_EQ(Game().Progress().HighLevel, 6);

    ResetProgressAndPurchases();
    EXPECT_EQ(Game().Progress().HighLevel, 0);
    Data().ReadJsonData();
    EXPECT_THAT(Run("save GD"), HasSubstr(R"("HighLevel":0)"));
}

TEST_F(Progress, RolesHoldTheRowsThatAreSaved) {
    Game().RoleFaceList.front()->UnlockRoleGf();
    EXPECT_THAT(Run("save GD"), HasSubstr(R"("GfLock":false)"));
    MonetizeManager::GetInstance().BuyRole("Ghost");
    EXPECT_EQ(Game().RoleFaceList.back()->RoleAndGfState->LockState, LockState::Unlock);
}

TEST_F(Progress, EveryTableRowCanBeCreatedAndEveryDrawHasSomething) {
    SaveAndReadAgain();
    const GameConfigManager& config = GameConfigManager::GetInstance();
    for (const auto& [id, row] : config.ItemConfigDataDic) EXPECT_TRUE(Data().ItemCreateDictionary.contains(id)) << id;
    for (const auto& [id, row] : config.MonsterConfigDataDic)
        EXPECT_TRUE(Data().MonsterCreateDictionary.contains(id)) << id;
    for (const auto* table : {&Data().MonsterItemTable, &Data().StoneItemTable, &Data().StoreItemTable,
                              &Data().ChestItemTable, &Data().FreshItemTable, &Data().GiftItemTable,
                              &Data().OneStarTable, &Data().TwoStarTable, &Data().ThreeStarTable})
        EXPECT_FALSE(table->empty());
}

TEST_F(Progress, AnItemIsDrawnByItsWeightsOnlyOnceItHasBeenSeen) {
    ItemConfigData& config = GameConfigManager::GetInstance().ItemConfigDataDic.at("saw");
    config.Level = 2;
    config.Ratemonster = 3;
    config.Ratestore = 0;
    config.Ratecombo = 1;
    Data().GetJsonItemByName("saw")->LockState = LockState::NoSee;
    SaveAndReadAgain();
    const auto saw = Data().GetJsonItemByName("saw");
    EXPECT_THAT(Data().MonsterItemTable, Not(Contains(saw)));

    Data().AddJustUnlockItemToOutTable(saw);
    EXPECT_THAT(Data().MonsterItemTable, Contains(saw).Times(3));
    EXPECT_THAT(Data().TwoStarTable, Contains(saw).Times(1));
    EXPECT_THAT(Data().OneStarTable, Not(Contains(saw)));
    EXPECT_THAT(Data().StoreItemTable, Not(Contains(saw)));
}

TEST_F(Progress, TheLastItemEarnsItsAchievementEvenWithUnseenOnesAbout) {
    for (const auto& item : Game().Progress().JsonItem) item->LockState = LockState::NoSee;
    for (const char* id : {"saw", "bow"}) Data().GetJsonItemByName(id)->LockState = LockState::Lock;
    SaveAndReadAgain();

    Data().UnlockOneItem("saw");
    EXPECT_TRUE(Data().CheckAchievementLock("allItem"));
    Data().UnlockOneItem("bow");
    EXPECT_FALSE(Data().CheckAchievementLock("allItem"));
}

TEST_F(Progress, AchievementsFollowTheirCountsAndTheMonsters) {
    const int needed = GameConfigManager::GetInstance().GetUnlockMaxUnlockTimes(ConfigType::AchievementConfig, "die20");
    for (int deaths = 1; deaths <= needed; ++deaths) {
        JsonAchievement::AddUnlockTimes("die20");
        EXPECT_EQ(Data().CheckAchievementLock("die20"), deaths < needed);
    }

    Data().UnlockOneRandomLockedMonster();
    EXPECT_FALSE(Data().CheckAchievementLock("firstMonster"));
    EXPECT_TRUE(Data().CheckAchievementLock("allMonster"));
    while (!Data().LockedMonsterunlockList.empty()) Data().UnlockOneRandomLockedMonster();
    EXPECT_FALSE(Data().CheckAchievementLock("allMonster"));
}

TEST_F(Progress, StarsAreWorkedOutInSinglePrecision) {
    struct Case {
        int Level, Balls, Kills;
        bool IsBossDead;
        int Stars;
    };
    for (const Case& run : {Case{19, 750, 40, false, 342}, Case{19, 750, 40, true, 542}, Case{10, 10, 0, false, 0}}) {
        Game().SetLevelNum(run.Level);
        Game().SetAllBloodCount(run.Balls);
        Game().KillMonsterNum = run.Kills;
        Game().IsKilledFinalBoss = run.IsBossDead;
        Game().FreshCoinNum();
        EXPECT_EQ(Game().CoinNum, run.Stars);
    }
}
