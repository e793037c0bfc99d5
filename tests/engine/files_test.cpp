#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "common/crypto/digests.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/json_nesting.h"
#include "host/platform/desktop_analytics.h"
#include "support/engine_test.h"
#include "support/obstacles.h"
#include "support/refused_writes.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A data folder of its own, with an internal folder inside, and a folder outside it for links to lead to.
class DataFolderFiles : public testing::Test {
protected:
    void SetUp() override {
        Root = (fs::temp_directory_path() / "tessimar-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(Root.data()), nullptr);
        Folder = Root + "/data";
        Outside = Root + "/outside";
        fs::create_directories(Folder + "/internal");
        fs::create_directories(Outside);
        DeviceInfo device;
        device.PersistentFolder = Folder;
        device.InternalFolder = Folder + "/internal";
        Device::Configure(device);
    }

    void TearDown() override { fs::remove_all(Root); }

    static void Plant(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

    static std::string Content(const std::string& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::string Root, Folder, Outside;
};

// Should a read ever wait for a pipe's writer again, this writer comes after a while, so that the test fails
// instead of hanging: the read then gives an empty text where it should give none.
class PipeRescue {
public:
    explicit PipeRescue(std::string path)
        : _thread([this, path = std::move(path)] {
              std::unique_lock lock(_mutex);
              if (_ended.wait_for(lock, std::chrono::seconds(10), [this] { return _isDone; })) return;
              for (const int flags : {O_WRONLY | O_NONBLOCK, O_RDONLY | O_NONBLOCK})
                  if (const int end = open(path.c_str(), flags); end >= 0) close(end);
          }) {}

    ~PipeRescue() {
        {
            const std::lock_guard lock(_mutex);
            _isDone = true;
        }
        _ended.notify_one();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _isDone = false;
    std::thread _thread;
};

using Reading = DataFolderFiles;
using Writing = DataFolderFiles;
using SettingAside = DataFolderFiles;

}  // namespace

// Whatever lies in a file's place, only a regular file of the data folder's own is read, and nothing waits.
TEST_F(Reading, RefusesWhatIsNoRegularFileOfItsOwn) {
    const std::string path = Folder + "/preferences.json";
    Plant(Outside + "/kept.json", "{}");
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"pipe", [&] { PlantPipe(path); }},
        {"endless device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"link to a file", [&] { fs::create_symlink(Outside + "/kept.json", path); }},
        {"folder", [&] { fs::create_directory(path); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        plant();
        {
            const PipeRescue rescue(path);
            EXPECT_EQ(Files::Read(path), std::nullopt);
        }
        EXPECT_TRUE(Files::Exists(path));
        fs::remove(path);
    }
}

TEST_F(Reading, GivesUpOnceAFilePassesItsBound) {
    const std::string path = Folder + "/device-id";
    Plant(path, std::string(100, 'x'));
    EXPECT_EQ(Files::Read(path, 100)->size(), 100u);
    EXPECT_EQ(Files::Read(path, 99), std::nullopt);
    EXPECT_EQ(Files::Read(path, std::string::npos)->size(), 100u);

    // A file of the system says it is empty and then gives more than its size: the read must not trust what the
    // file said it held, or a file that grows while it is read would be read without end.
    const std::optional<std::string> status = Files::Read("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    ASSERT_GT(status->size(), 100u);
    EXPECT_EQ(Files::Read("/proc/self/status", 100), std::nullopt);
}

// A link to a folder in place of one of the data folder's own leads nowhere: nothing is read, written, renamed or made
// through it, until making the folder sets the link aside and makes a real one.
TEST_F(Reading, NeverGoesThroughALinkedFolder) {
    fs::remove(Folder + "/internal");
    fs::create_symlink(Outside, Folder + "/internal");
    Plant(Outside + "/store_orders.json", "[]");
    Plant(Outside + "/analytics.jsonl", "{}\n");
    chmod((Outside + "/analytics.jsonl").c_str(), 0644);
    const std::string inside = Folder + "/internal/";

    EXPECT_EQ(Files::Read(inside + "store_orders.json"), std::nullopt);
    EXPECT_FALSE(Files::Exists(inside + "store_orders.json"));
    EXPECT_THROW(Files::Write(inside + "store_orders.json", "[1]"), std::system_error);
    EXPECT_THROW(Files::Append(inside + "analytics.jsonl", "{}\n", 1 << 20), std::system_error);
    EXPECT_EQ(Files::SetAside(inside + "store_orders.json"), std::nullopt);
    EXPECT_FALSE(Files::Rename(inside + "store_orders.json", Folder + "/taken.json"));
    EXPECT_FALSE(Files::Remove(inside + "analytics.jsonl"));
    EXPECT_TRUE(Files::List(inside).empty());

    ASSERT_TRUE(Files::CreateFolders(inside + "RealName/PlayerBirthNameData"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(Folder + "/internal")));
    EXPECT_TRUE(fs::is_symlink(Folder + "/internal.damaged"));
    EXPECT_THAT(Files::List(Outside),
                testing::ElementsAre(Outside + "/analytics.jsonl", Outside + "/store_orders.json"));
    EXPECT_EQ(Content(Outside + "/store_orders.json"), "[]");
    EXPECT_EQ(Content(Outside + "/analytics.jsonl"), "{}\n");
    EXPECT_EQ(fs::status(Outside + "/analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The analytics add a line at a time: what is written is the line, whatever the file already holds.
TEST_F(Writing, AnEventAddsItsLineAndNothingMore) {
    const std::string path = Folder + "/internal/analytics.jsonl";
    const std::string before(900 << 10, 'x');
    Plant(path, before + "\n");
    const auto bytesWritten = [] {
        std::ifstream io("/proc/self/io");
        for (std::string key; io >> key;) {
            long long value = 0;
            io >> value;
            if (key == "wchar:") return value;
        }
        return -1LL;
    };

    Host::DesktopAnalytics analytics;
    constexpr int Events = 50;
    const long long start = bytesWritten();
    for (int event = 0; event < Events; ++event) analytics.Track("level_start", {{"level", event}});
    const long long written = bytesWritten() - start;

    const std::string after = Content(path);
    EXPECT_EQ(std::ranges::count(after, '\n'), Events + 1);
    EXPECT_TRUE(after.starts_with(before));
    std::size_t lines = 0;
    for (const std::string& line : analytics.Events) lines += line.size() + 1;
    // With room for whatever else the process writes meanwhile, and far short of the file written again.
    EXPECT_LT(written, lines + (64 << 10)) << "the file was written again for an event";
}

TEST_F(Writing, AFullFileMakesWayAndWhatIsNoFileIsSetAside) {
    const std::string path = Folder + "/internal/analytics.jsonl";
    Files::Append(path, "one\n", 8);
    Files::Append(path, "two\n", 8);
    Files::Append(path, "three\n", 8);
    EXPECT_EQ(Content(path + ".old"), "one\ntwo\n");
    EXPECT_EQ(Content(path), "three\n");

    Plant(Outside + "/elsewhere", "not the game's");
    fs::remove(path);
    fs::create_symlink(Outside + "/elsewhere", path);
    Files::Append(path, "four\n", 8);
    EXPECT_EQ(Content(path), "four\n");
    EXPECT_TRUE(fs::is_symlink(path + ".damaged"));
    EXPECT_EQ(Content(Outside + "/elsewhere"), "not the game's");

    fs::remove(path);
    PlantPipe(path);
    {
        const PipeRescue rescue(path);
        Files::Append(path, "five\n", 8);
    }
    EXPECT_EQ(Content(path), "five\n");
    EXPECT_EQ(fs::status(path + ".damaged2").type(), fs::file_type::fifo);
}

// Only the newest few copies stay, and the next copy is numbered after the newest, so that the highest number is
// always the newest.
TEST_F(SettingAside, KeepsOnlyTheNewestFewCopies) {
    const std::string path = Folder + "/GD.json";
    constexpr int Planted = 301;
    Plant(path + ".damaged", "1");
    for (int number = 2; number <= Planted; ++number) Plant(fmt::format("{}.damaged{}", path, number), "old");
    Plant(Folder + "/GS.json.damaged", "kept");
    Plant(path, "newest");

    EXPECT_EQ(Files::SetAside(path), fmt::format("{}.damaged{}", path, Planted + 1));
    std::vector<std::string> expected;
    for (int number = 298; number <= 302; ++number) expected.push_back(fmt::format("{}.damaged{}", path, number));
    expected.push_back(Folder + "/GS.json.damaged");
    EXPECT_EQ(Files::List(Folder), expected);
    EXPECT_EQ(Content(path + ".damaged302"), "newest");

    for (int number = 303; number <= 310; ++number) Plant(fmt::format("{}.damaged{}", path, number), "old");
    Files::KeepNewestCopies(Folder);
    expected.clear();
    for (int number = 306; number <= 310; ++number) expected.push_back(fmt::format("{}.damaged{}", path, number));
    expected.push_back(Folder + "/GS.json.damaged");
    EXPECT_EQ(Files::List(Folder), expected);
}

// Whatever holds the copies' names, a damaged file is set aside and the copies are thinned: folders with what they
// hold, the first copy under either of its names, and past the largest number the copies kept are numbered anew.
TEST_F(SettingAside, CopiesOfAnyKindAreThinnedAndNumbersNeverRunOut) {
    const std::string path = Folder + "/GD.json";
    Plant(path + ".damaged1", "first");
    for (int number = 2; number <= 7; ++number) {
        fs::create_directory(fmt::format("{}.damaged{}", path, number));
        Plant(fmt::format("{}.damaged{}/held", path, number), "held");
    }
    Files::KeepNewestCopies(Folder);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Folder)) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_THAT(left, testing::ElementsAre("GD.json.damaged3", "GD.json.damaged4", "GD.json.damaged5",
                                           "GD.json.damaged6", "GD.json.damaged7", "internal"));

    fs::remove_all(Folder);
    fs::create_directory(Folder);
    Plant(path + ".damaged2147483646", "older");
    Plant(path + ".damaged2147483647", "old");
    Plant(path, "newest");
    const std::optional<std::string> aside = Files::SetAside(path);
    ASSERT_TRUE(aside.has_value()) << "the damaged file would be written over";
    EXPECT_EQ(Content(*aside), "newest");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_EQ(Files::List(Folder), (std::vector<std::string>{path + ".damaged", path + ".damaged2", *aside}));
    EXPECT_EQ(Content(path + ".damaged"), "older");
    EXPECT_EQ(Content(path + ".damaged2"), "old");
}

// A game killed between claiming a copy's name and its rename leaves an empty entry there, a file or a folder: it holds
// nothing, so it never counts among the copies kept nor pushes a real one out, and the next start removes it.
TEST_F(SettingAside, AnEmptyClaimIsNoCopy) {
    const std::string path = Folder + "/GD.json";
    Plant(path + ".damaged", "copy 1");
    for (int number = 2; number <= Files::KeptCopies; ++number)
        Plant(fmt::format("{}.damaged{}", path, number), fmt::format("copy {}", number));
    Plant(path + ".damaged6", "");
    fs::create_directory(path + ".damaged7");
    Plant(path + ".newer", "");
    Plant(path, "newest");

    EXPECT_EQ(Files::SetAside(path), path + ".damaged8");
    EXPECT_THAT(Files::CopiesOf(path), testing::ElementsAre(path + ".damaged8", path + ".damaged5", path + ".damaged4",
                                                            path + ".damaged3", path + ".damaged2"));
    EXPECT_TRUE(Files::CopiesOf(path, Files::NewerMark).empty());
    EXPECT_EQ(Content(path + ".damaged2"), "copy 2");

    Files::KeepNewestCopies(Folder);
    for (const char* claim : {".damaged6", ".damaged7", ".newer"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + claim))) << claim;
    EXPECT_EQ(Files::CopiesOf(path).size(), std::size_t(Files::KeptCopies));
}

// A name that something else holds doesn't stop a write: a folder, full or empty, at the temporary name or at the
// file's own, is set aside, and the write goes through.
TEST_F(Writing, GoesThroughWhateverHoldsItsNames) {
    const std::string path = Folder + "/GD.json";
    for (const std::string& taken : {path + ".tmp", path}) {
        SCOPED_TRACE(taken);
        fs::create_directories(taken + "/inside");
        Files::Write(path, "saved");
        EXPECT_EQ(Content(path), "saved");
        EXPECT_TRUE(fs::is_directory(taken == path ? path + ".damaged" : path + ".tmp.damaged"));
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
}

// A write that the file could not be read back with is refused before the old file is touched, and said.
TEST_F(Writing, PastItsReadBoundIsRefusedAndTheOldFileKept) {
    const std::string path = Folder + "/preferences.json";
    Files::Write(path, "{}");
    const int errors = Log::ErrorCount();
    EXPECT_THROW(Files::Write(path, std::string(Files::LargestRecord + 1, ' ')), std::system_error);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(Content(path), "{}");
    EXPECT_EQ(Files::Read(path), "{}");
    EXPECT_TRUE(Files::IsWritePending(path)) << "the file is behind what was to be written";
    // It could never go through, so it is not made again at the writes that follow, nor counted as still to be made.
    Files::Write(Folder + "/GS.json", "{}");
    EXPECT_EQ(Files::RetryFailedWrites(), 0u);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(Files::IsWritePending(path));
    Files::Write(path, std::string(Files::LargestRecord, ' '));
    EXPECT_EQ(Files::Read(path)->size(), Files::LargestRecord);
    EXPECT_FALSE(Files::IsWritePending(path));
}

// The analytics add to their own file only: one with a second name elsewhere is set aside untouched, and so is
// whatever holds the name a full file makes way to.
TEST_F(Writing, AnAdditionReachesNoFileOfAnotherAndMakesWayPastAnything) {
    const std::string path = Folder + "/internal/analytics.jsonl";
    Plant(Outside + "/elsewhere", "not the game's\n");
    fs::create_hard_link(Outside + "/elsewhere", path);
    Files::Append(path, "one\n", 8);
    EXPECT_EQ(Content(Outside + "/elsewhere"), "not the game's\n");
    EXPECT_EQ(Content(path), "one\n");
    EXPECT_EQ(fs::hard_link_count(path), 1u);

    fs::create_directories(path + ".old/inside");
    Files::Append(path, "two\n", 8);
    Files::Append(path, "three\n", 8);
    EXPECT_EQ(Content(path + ".old"), "one\ntwo\n");
    EXPECT_EQ(Content(path), "three\n");
    EXPECT_TRUE(fs::is_directory(path + ".old.damaged/inside"));
}

// What an addition writes to is the file it opened, whatever has the name by the time it looks: with the name taken
// by turns by another name of a file that has two elsewhere and by a file of the game's own, nothing reaches the file
// elsewhere.
TEST_F(Writing, AnAdditionLooksAtTheFileItOpened) {
    const std::string path = Folder + "/internal/analytics.jsonl", elsewhere = Outside + "/elsewhere";
    Plant(elsewhere, "not the game's\n");
    // Its second name elsewhere, as in a backup made of links.
    fs::create_hard_link(elsewhere, Outside + "/backup");
    std::atomic<bool> isDone = false;
    std::thread swapper([&] {
        for (int turn = 0; !isDone; ++turn) {
            const std::string next = fmt::format("{}/internal/next{}", Folder, turn % 2);
            if (turn % 2 == 0)
                link(elsewhere.c_str(), next.c_str());
            else
                Plant(next, "");
            rename(next.c_str(), path.c_str());
        }
    });
    for (int addition = 0; addition < 3000; ++addition) {
        try {
            Files::Append(path, "line\n", 1 << 20);
        } catch (const std::system_error&) {
            // The name was taken again between the set-aside and the file made anew.
        }
    }
    isDone = true;
    swapper.join();
    EXPECT_EQ(Content(elsewhere), "not the game's\n");
}

// An addition that failed is added again, as a write is, and the cause of a failure is the real one.
TEST_F(Writing, AFailedAdditionIsMadeLaterAndItsCauseTold) {
    const std::string path = Folder + "/internal/analytics.jsonl";
    {
        const RefusedWrites refused;
        EXPECT_THROW(Files::Append(path, "lost?\n", 1 << 20), std::system_error);
    }
    EXPECT_EQ(Files::RetryFailedWrites(), 0u);
    Files::Append(path, "next\n", 1 << 20);
    EXPECT_EQ(Content(path), "lost?\nnext\n");

    try {
        Files::Append(Folder + "/internal/" + std::string(300, 'a'), "x\n", 1 << 20);
        ADD_FAILURE() << "a name that long cannot be made";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENAMETOOLONG) << error.what();
    }
}

// The data folder is known by the names on the way, whatever the text: with a closing slash, a link in it is still
// never followed, and a folder beside it whose name begins alike is no part of it.
TEST_F(Reading, TheDataFolderIsKnownByTheNamesOnItsPath) {
    DeviceInfo device;
    device.PersistentFolder = Folder + "/";
    device.InternalFolder = Folder + "/internal/";
    Device::Configure(device);
    Plant(Outside + "/kept.json", "{}");
    fs::create_symlink(Outside + "/kept.json", Folder + "/GD.json.damaged");
    fs::create_symlink(Outside + "/kept.json", Folder + "/internal/store_orders.json");
    EXPECT_EQ(Files::Read(Folder + "/internal/store_orders.json"), std::nullopt);
    EXPECT_EQ(Files::Read(Folder + "//./GD.json.damaged"), std::nullopt);
    EXPECT_TRUE(Files::List(Folder + "/").empty());

    const std::string beside = Folder + "2";
    fs::create_directories(beside);
    fs::create_symlink(Outside + "/kept.json", beside + "/kept.json");
    EXPECT_EQ(Files::Read(beside + "/kept.json"), "{}");
    fs::remove_all(beside);
}

// ".." on the way into the data folder is refused, wherever it would lead: nothing above the folder is read, written or
// made through it.
TEST_F(Reading, NeverGoesUpByADotDot) {
    Plant(Outside + "/kept.json", "{}");
    for (const std::string& way : {Folder + "/../outside", Folder + "/internal/../../outside"}) {
        SCOPED_TRACE(way);
        EXPECT_EQ(Files::Read(way + "/kept.json"), std::nullopt);
        EXPECT_FALSE(Files::Exists(way + "/kept.json"));
        EXPECT_THROW(Files::Write(way + "/kept.json", "[1]"), std::system_error);
        EXPECT_THROW(Files::Append(way + "/analytics.jsonl", "{}\n", 1 << 20), std::system_error);
        EXPECT_FALSE(Files::CreateFolders(way + "/made"));
        EXPECT_TRUE(Files::List(way).empty());
    }
    EXPECT_THAT(Files::List(Outside), testing::ElementsAre(Outside + "/kept.json"));
    EXPECT_EQ(Content(Outside + "/kept.json"), "{}");
    EXPECT_FALSE(fs::exists(Outside + "/made"));
}

// ".." after a folder's names may lead anywhere, so such a path is never within it, and a read of it takes no bound
// of that folder's.
TEST(FilesIsWithin, GoesByTheNamesAndNeverPastADotDot) {
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"/a/b", "/a/b", true},       {"/a/b/", "/a/b", true},        {"/a/b/c", "/a/b/", true},
        {"/a//b/./c", "/a/b", true},  {"/a/bc", "/a/b", false},       {"/a", "/a/b", false},
        {"/a/b/../c", "/a/b", false}, {"/a/b/c/../d", "/a/b", false}, {"/a/b/..", "/a/b", false},
        {"a/b", "/a/b", false},       {"/a/b/c", "", false},
    };
    for (const auto& [path, folder, isWithin] : cases) EXPECT_EQ(Files::IsWithin(path, folder), isWithin) << path;
}

// The files that come with the game have the assets' bound, far past what a record may hold.
TEST_F(Reading, AShippedFileLargerThanARecordIsRead) {
    const std::string path = Outside + "/table.json";
    Plant(path, std::string(Files::LargestRecord * 2, 'x'));
    EXPECT_EQ(Quorvane::Utils::MD5::GetHashFromFile(path, 1),
              Quorvane::Utils::MD5::GetHashFromString(Content(path), 1));
}

// Kept, a value nested that deep would overflow the stack at the next write of the preferences.
TEST_F(Reading, PreferencesNestedTooDeepAreSetAside) {
    const std::string path = Folder + "/preferences.json";
    constexpr int Deep = 100'000;
    const std::string nested = R"({"kept":)" + std::string(Deep, '[') + std::string(Deep, ']') + "}";
    Plant(path, nested);
    Preferences::Load();
    EXPECT_FALSE(Preferences::Has("kept"));
    Preferences::SetInt("written", 1);
    EXPECT_EQ(Content(path + ".damaged"), nested);
    EXPECT_EQ(Preferences::GetInt("written"), 1);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("written"), 1);
}

// Damaged preferences that can't be set aside are left as they are: written over, they would be lost.
TEST_F(Reading, PreferencesThatCantBeSetAsideAreLeftAsTheyAre) {
    const std::string path = Folder + "/preferences.json";
    Plant(path, "not JSON");
    const Immovable lastCopy(path + ".damaged2147483647");
    if (!lastCopy.IsMade()) GTEST_SKIP() << "this file system or user can't make a folder immutable";
    Preferences::Load();
    Preferences::SetInt("written", 1);
    EXPECT_EQ(Preferences::GetInt("written"), 1);
    EXPECT_EQ(Content(path), "not JSON");
}

// Copies left from before, however many, are thinned out as the game starts, before anything reads them.
class CopiesAtStart : public EngineTest {
protected:
    void Configure(Runtime::Options&) override {
        for (int number = 2; number <= Planted; ++number)
            std::ofstream(fmt::format("{}/GD.json.damaged{}", DataFolder, number)) << "old";
        fs::create_directories(DataFolder + "/internal");
        std::ofstream(DataFolder + "/internal/store_orders.json.damaged") << "[]";
    }

    static constexpr int Planted = 301;
};

TEST_F(CopiesAtStart, AreThinnedToTheNewestFew) {
    std::vector<std::string> expected;
    for (int number = Planted - Files::KeptCopies + 1; number <= Planted; ++number)
        expected.push_back(fmt::format("{}/GD.json.damaged{}", DataFolder, number));
    EXPECT_EQ(Files::List(DataFolder), expected);
    EXPECT_THAT(Files::List(DataFolder + "/internal"),
                testing::ElementsAre(DataFolder + "/internal/store_orders.json.damaged"));
}

TEST(JsonNesting, RefusesOnlyWhatLiesTooDeep) {
    constexpr int Deep = 100'000;
    const std::string deep = std::string(Deep, '[') + std::string(Deep, ']');
    EXPECT_FALSE(JsonNesting::IsWithin(deep));
    EXPECT_THROW(JsonNesting::Require(deep), std::invalid_argument);
    EXPECT_FALSE(JsonNesting::IsWithin(R"({"a":[{"b":[1]}]})", 3));
    EXPECT_TRUE(JsonNesting::IsWithin(R"({"a":[{"b":1}]})", 3));
    // Brackets in strings are text, escaped quotes included, and what closes at the top does not go below it.
    EXPECT_TRUE(JsonNesting::IsWithin(R"(["[[[[", "\"[[[[", "\\"] ]]]] [1])", 1));
    EXPECT_TRUE(JsonNesting::IsWithin(std::string(Deep, '"') + "[[", 2));
}
