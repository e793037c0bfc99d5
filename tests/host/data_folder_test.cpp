#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "drive/driver.h"
#include "drive/options.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "host/data_folder.h"
#include "host/launch_options.h"
#include "host/lock_file.h"
#include "support/failing_locks.h"
#include "support/obstacles.h"
#include "support/restart_test.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Long enough for any start on a loaded machine, short enough that a start that waits for ever fails the test.
constexpr std::chrono::seconds StartLimit(240);

std::string Content(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Under a key that no reader knows, so that only the depth can refuse it.
std::string NestedDeep() {
    constexpr int Deep = 100'000;
    return R"({"Unknown":)" + std::string(Deep, '[') + std::string(Deep, ']') + "}";
}

// What is planted in the place of some of the files that the game reads at start.
struct Planted {
    const char* name;
    fs::file_type type;
    std::vector<const char*> files;
};

class HostileFiles : public RestartTest, public testing::WithParamInterface<Planted> {
protected:
    void Plant(const std::string& file) {
        const std::string path = DataFolder + "/" + file;
        fs::create_directories(fs::path(path).parent_path());
        fs::remove(path);
        switch (GetParam().type) {
            case fs::file_type::fifo: PlantPipe(path); break;
            case fs::file_type::symlink: fs::create_symlink("/dev/zero", path); break;
            default:
                Files::Write(path,
                             file == std::string("GD.json")                      ? Enciphered(NestedDeep())
                             : file == std::string("internal/store_orders.json") ? "[" + NestedDeep() + "]"
                                                                                 : NestedDeep(),
                             std::string::npos);
        }
    }
};

using LinkedFolder = RestartTest;
using DeviceId = RestartTest;
using Memory = RestartTest;

// Where the disk can't lock: the folder, as the game has it before it claims it.
class UnlockableDisk : public RestartTest {
protected:
    void SetUp() override {
        RestartTest::SetUp();
        DeviceInfo device;
        device.PersistentFolder = DataFolder;
        device.InternalFolder = DataFolder + "/internal";
        Device::Configure(device);
    }

    // Why a second claim failed, or nothing when it did not.
    std::string WhyNotClaimed() const {
        try {
            const Host::DataFolder second(DataFolder);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    std::string Lock() const { return DataFolder + "/" + Host::LockFile::Name; }

    const FailingLocks locks{ENOLCK};
};

}  // namespace

// The game starts whatever lies there, sets aside what it could not read, and tells the player of the progress lost.
TEST_P(HostileFiles, AreSetAsideAndTheGameStarts) {
    for (const char* file : GetParam().files) Plant(file);
    const Json notice = Play("step 30\nobject NoticeText", StartLimit);
    EXPECT_FALSE(notice.value("text", "").empty());
    for (const std::string file : GetParam().files) {
        SCOPED_TRACE(file);
        const std::string path = DataFolder + "/" + file;
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), GetParam().type);
        if (GetParam().type == fs::file_type::regular)
            EXPECT_NE(Content(path), Content(path + ".damaged"));
        else
            EXPECT_NE(fs::symlink_status(path).type(), GetParam().type);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, HostileFiles,
    testing::Values(
        Planted{"Pipes",
                fs::file_type::fifo,
                {"GD.json", "preferences.json", "internal/analytics.jsonl", "internal/store_orders.json"}},
        Planted{"EndlessDevices",
                fs::file_type::symlink,
                {"GD.json", "preferences.json", "internal/analytics.jsonl", "internal/store_orders.json"}},
        Planted{"NestedDeep", fs::file_type::regular, {"GD.json", "preferences.json", "internal/store_orders.json"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link to a folder elsewhere in place of the internal folder leads nothing there: the files it finds stay as they
// are, nothing new is made, and the game keeps its files in a folder of its own.
TEST_F(LinkedFolder, LeadsNoWriteOutsideTheDataFolder) {
    const std::string outside = DataFolder + "-outside";
    fs::create_directories(outside);
    Files::Write(outside + "/analytics.jsonl", "{}\n");
    Files::Write(outside + "/store_orders.json", "[]");
    chmod((outside + "/analytics.jsonl").c_str(), 0644);
    fs::create_symlink(outside, DataFolder + "/internal");

    Play("step 30", StartLimit);
    EXPECT_THAT(Files::List(outside),
                testing::ElementsAre(outside + "/analytics.jsonl", outside + "/store_orders.json"));
    EXPECT_EQ(Content(outside + "/analytics.jsonl"), "{}\n");
    EXPECT_EQ(Content(outside + "/store_orders.json"), "[]");
    EXPECT_EQ(fs::status(outside + "/analytics.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fs::is_symlink(DataFolder + "/internal.damaged"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(DataFolder + "/internal")));
    EXPECT_THAT(Content(DataFolder + "/internal/analytics.jsonl"), testing::HasSubstr("first_active"));
    fs::remove_all(outside);
}

// Files far larger than any the game writes cost no more memory than an ordinary start. They take no room on the
// disk: all but their length is a hole. So do orders by the ten thousand, each far larger in memory than in the file.
TEST_F(Memory, StaysNearAnOrdinaryStartWhateverTheFilesHold) {
    const double ordinary = Play("step 30\nperf", StartLimit)["peak_mb"].get<double>();
    constexpr off_t Huge = 200 << 20;
    std::string orders = "[{}";
    while (orders.size() < Files::LargestRecord - 4) orders += ",{}";
    Files::Write(DataFolder + "/internal/store_orders.json", orders + "]");
    for (const char* file : {"GD.json", "MD.json", "preferences.json", "device-id", "internal/analytics.jsonl"}) {
        const std::string path = DataFolder + "/" + file;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path).close();
        ASSERT_EQ(truncate(path.c_str(), Huge), 0) << file;
    }
    const double planted = Play("step 30\nperf", StartLimit)["peak_mb"].get<double>();
    EXPECT_LT(planted, ordinary + 50) << "an ordinary start took " << ordinary << " MB";
}

// Files the game never made, by the hundred thousand in the data folder, cost a start no memory to speak of: the copies
// set aside are found without keeping every name the folder holds.
TEST_F(Memory, StaysNearAnOrdinaryStartWhateverTheFolderHolds) {
    const double ordinary = Play("step 30\nperf", StartLimit)["peak_mb"].get<double>();
    for (const char* file : {"GD.json", "GS.json", "MD.json"}) fs::remove(DataFolder + "/" + file);
    constexpr int Strays = 100'000;
    for (int stray = 0; stray < Strays; ++stray) {
        const int made = open(fmt::format("{}/stray{}", DataFolder, stray).c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(made, 0);
        close(made);
    }
    const double planted = Play("step 30\nperf", StartLimit)["peak_mb"].get<double>();
    EXPECT_LT(planted, ordinary + 5) << "an ordinary start took " << ordinary << " MB";
}

// The saves are enciphered with the id, so one that can't be read is set aside, and a new one made and kept.
TEST_F(DeviceId, ThatCannotBeReadIsSetAsideAndMadeAnew) {
    const std::string path = DataFolder + "/device-id";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"pipe", [&] { PlantPipe(path); }},
        {"endless device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"huge",
         [&] {
             std::ofstream(path).close();
             ASSERT_EQ(truncate(path.c_str(), 200 << 20), 0);
         }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove(path);
        fs::remove(path + ".damaged");
        plant();
        const fs::file_type planted = fs::symlink_status(path).type();
        std::string id;
        {
            const Host::DataFolder folder(DataFolder);
            id = folder.DeviceId();
        }
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(Files::Read(path), id);
        EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), planted);
    }
}

// An id that can't be read, nor set aside, is left as it is, with the saves that it enciphers: written over, it would
// be lost, and every save with it.
TEST_F(DeviceId, ThatCanBeNeitherReadNorSetAsideIsLeftAsItIs) {
    const std::string path = DataFolder + "/device-id";
    std::ofstream(path).close();
    ASSERT_EQ(truncate(path.c_str(), 200 << 20), 0);
    const Immovable lastCopy(path + ".damaged2147483647");
    if (!lastCopy.IsMade()) GTEST_SKIP() << "this file system or user can't make a folder immutable";
    std::string id;
    {
        const Host::DataFolder folder(DataFolder);
        id = folder.DeviceId();
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(fs::file_size(path), std::uintmax_t{200 << 20}) << "written over";
}

// The driver opens the folder as the game does: it claims it, and reads no id through a link.
TEST_F(DeviceId, TheDriverOpensTheFolderAsTheGameDoes) {
    const std::string outside = DataFolder + "-outside";
    fs::create_directories(outside);
    Files::Write(outside + "/device-id", "an id from elsewhere");
    fs::remove(DataFolder + "/device-id");
    fs::create_symlink(outside + "/device-id", DataFolder + "/device-id");
    {
        Drive::Options options;
        options.Launch.DataFolder = DataFolder;
        const Drive::Driver driver(options);
        EXPECT_NE(Device::Info().Id, "an id from elsewhere");
        EXPECT_TRUE(fs::is_symlink(DataFolder + "/device-id.damaged"));
        EXPECT_THROW(Host::DataFolder{DataFolder}, std::runtime_error) << "two games would share the saves";
    }
    EXPECT_EQ(Content(outside + "/device-id"), "an id from elsewhere");
    fs::remove_all(outside);
}

// A relative XDG_DATA_HOME counts as unset, as the rule for it says: it would move with the working folder.
TEST(DataFolderDefault, IgnoresARelativeDataHome) {
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", "relative/data", 1);
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(Host::DataFolder::Default(), home + "/.local/share/tessimar");
    setenv("XDG_DATA_HOME", "/absolute/data", 1);
    EXPECT_EQ(Host::DataFolder::Default(), "/absolute/data/tessimar");
    if (kept)
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// Whatever holds the id's name, its temporary's or its copy's, a first start makes the id and keeps it; nothing
// elsewhere is written through a link.
TEST_F(DeviceId, IsWrittenWhateverHoldsItsNames) {
    const std::string path = DataFolder + "/device-id", outside = DataFolder + "-outside/id";
    // As the game has it before it opens the folder.
    DeviceInfo device;
    device.PersistentFolder = DataFolder;
    device.InternalFolder = DataFolder + "/internal";
    Device::Configure(device);
    for (const char* place : {"", ".tmp", ".damaged"})
        for (const Obstacle obstacle : Obstacles) {
            SCOPED_TRACE(fmt::format("{} at device-id{}", NameOf(obstacle), place));
            fs::remove_all(DataFolder);
            fs::create_directories(DataFolder);
            Plant(obstacle, path + place, outside);
            if (place == std::string(".damaged")) PlantPipe(path);
            std::string id;
            {
                const Host::DataFolder folder(DataFolder);
                id = folder.DeviceId();
            }
            EXPECT_EQ(Content(outside), NotTheGames);
            EXPECT_EQ(Files::Read(path), id);
            EXPECT_EQ(fs::hard_link_count(path), 1u);
            // A file of the game's that has a second name too, as in a backup made of links, is read as it is, and
            // the folder gets a copy of its own, which no change to the other can reach.
            if (place == std::string() && obstacle == Obstacle::SecondLink) {
                EXPECT_EQ(id, NotTheGames);
                std::ofstream(outside) << "changed elsewhere";
                EXPECT_EQ(Host::DataFolder(DataFolder).DeviceId(), NotTheGames);
                continue;
            }
            EXPECT_EQ(id.size(), 32u);
        }
    fs::remove_all(fs::path(outside).parent_path());
    Files::Write(path, "restart-test-device");
    EXPECT_EQ(Play("step 2")["ok"], true);
}

// A folder that nothing can remove, rename or write into (an immutable one) at the id's temporary name doesn't stop a
// first start: the write takes another temporary name.
TEST_F(DeviceId, IsWrittenPastATemporaryNameThatNothingFrees) {
    const std::string temporary = DataFolder + "/device-id.tmp";
    fs::create_directory(temporary);
    const int descriptor = open(temporary.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = FS_IMMUTABLE_FL;
    const bool isImmutable = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (!isImmutable) {
        close(descriptor);
        GTEST_SKIP() << "this file system or user can't make a folder immutable";
    }
    fs::remove(DataFolder + "/device-id");
    std::string id;
    try {
        id = Host::DataFolder(DataFolder).DeviceId();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    flags = 0;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    close(descriptor);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Files::Read(DataFolder + "/device-id"), id);
    EXPECT_TRUE(fs::is_directory(temporary));
}

// The game writes into the folder it claimed: moved away while the game runs, the folder still gets its writes, and
// whatever is then made at the old path, such as another game's folder, gets none.
TEST_F(DeviceId, WritesGoToTheFolderThatIsHeldWhereverItIsMoved) {
    DeviceInfo device;
    device.PersistentFolder = DataFolder;
    device.InternalFolder = DataFolder + "/internal";
    Device::Configure(device);
    const std::string moved = DataFolder + "-moved";
    fs::create_directories(DataFolder + "/internal");
    {
        const Host::DataFolder folder(DataFolder);
        fs::rename(DataFolder, moved);
        fs::create_directories(DataFolder + "/internal");
        Files::Write(DataFolder + "/MD.json", "bought");
        Files::Append(DataFolder + "/internal/analytics.jsonl", "{}\n", 1 << 20);
        EXPECT_EQ(Files::Read(DataFolder + "/MD.json"), "bought");
        EXPECT_TRUE(Files::CreateFolders(DataFolder + "/internal/RealName"));
    }
    EXPECT_EQ(Content(moved + "/MD.json"), "bought");
    EXPECT_EQ(Content(moved + "/internal/analytics.jsonl"), "{}\n");
    EXPECT_TRUE(fs::is_directory(moved + "/internal/RealName"));
    EXPECT_THAT(Files::List(DataFolder), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(DataFolder + "/internal/RealName"));
    // Let go of, the folder is reached by its path again.
    Files::Write(DataFolder + "/MD.json", "another game's");
    EXPECT_EQ(Content(DataFolder + "/MD.json"), "another game's");
    fs::remove_all(moved);
}

// "--data-dir saves/" names the same folder as "saves": the device keeps it without "." or a closing slash.
TEST(DataFolderDefault, IsKeptWithoutAClosingSlash) {
    Host::LaunchOptions launch;
    launch.DataFolder = "/tmp/one/./saves/";
    const DeviceInfo device = launch.ToDeviceInfo();
    EXPECT_EQ(device.PersistentFolder, "/tmp/one/saves");
    EXPECT_EQ(device.InternalFolder, "/tmp/one/saves/internal");
}

// A lock file of the game's own stands in for the lock: it keeps a second game off the folder, names the game that
// holds it, and goes with that game.
TEST_F(UnlockableDisk, ALockFileKeepsASecondGameOff) {
    {
        const Host::DataFolder first(DataFolder);
        EXPECT_THAT(Content(Lock()), testing::StartsWith(std::to_string(getpid()) + " "));
        EXPECT_THAT(WhyNotClaimed(), testing::HasSubstr(fmt::format("already running (process {})", getpid())));
        EXPECT_TRUE(fs::exists(Lock())) << "a refused claim took the lock away";
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(Lock()))) << "the lock outlived its game";
    EXPECT_EQ(WhyNotClaimed(), "");
}

// A game killed while it holds the folder leaves its lock, which the next start takes over; whatever else holds the
// lock's name, naming no game, is set aside. A game on another machine can't be seen to be gone: its lock holds,
// and the player is told how to free it.
TEST_F(UnlockableDisk, TheLockOfAGameThatIsGoneIsTakenOver) {
    const pid_t killed = fork();
    if (killed == 0) {
        new Host::DataFolder(DataFolder);
        _exit(0);
    }
    ASSERT_GT(killed, 0);
    waitpid(killed, nullptr, 0);
    ASSERT_THAT(Content(Lock()), testing::StartsWith(std::to_string(killed) + " "));
    EXPECT_EQ(WhyNotClaimed(), "");

    const std::vector<std::pair<const char*, std::function<void()>>> others = {
        {"a file that names no game", [&] { std::ofstream(Lock()) << "not a lock"; }},
        {"a folder", [&] { fs::create_directory(Lock()); }},
        {"a pipe", [&] { PlantPipe(Lock()); }},
        {"a link", [&] { fs::create_symlink(DataFolder + "/GD.json", Lock()); }},
    };
    for (const auto& [name, plant] : others) {
        SCOPED_TRACE(name);
        plant();
        EXPECT_EQ(WhyNotClaimed(), "");
        EXPECT_FALSE(fs::exists(fs::symlink_status(Lock())));
    }
    EXPECT_EQ(Files::CopiesOf(Lock()).size(), others.size() - 1) << "the folder, empty, is no copy";

    std::ofstream(Lock()) << "4242 17 another-boot faraway-machine\n";
    EXPECT_THAT(WhyNotClaimed(), testing::HasSubstr("running on faraway-machine (process 4242)"));
    EXPECT_THAT(WhyNotClaimed(), testing::HasSubstr("remove " + Lock()));
}

// A lock that fails for any other reason is told, and no game runs on an unclaimed folder.
TEST_F(UnlockableDisk, ALockThatFailsOtherwiseIsTold) {
    const FailingLocks failing(EIO);
    EXPECT_THAT(WhyNotClaimed(), testing::HasSubstr("cannot lock the saves in " + DataFolder));
    EXPECT_FALSE(fs::exists(Lock()));
}
