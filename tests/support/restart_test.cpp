/*
 * Runs the driver as a child process on a temporary data folder, which the starts of one test
 * share. StartDriver writes the commands to a script, sends the child's output to a file and
 * returns the process id without waiting. Play, PlayWith and PlayAndKill each reap that child, so
 * a test's starts follow one another. Between starts, Saved, Overwrite and Spent work directly on
 * the files left in the folder.
 */
#include "support/restart_test.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/save/security_tool.h"
#include "engine/device/files.h"

using namespace Engine;

namespace {

constexpr const char* DeviceId = "restart-test-device";
constexpr const char* AwaitMenu = "until /scene == Menu\nstep 2\n";

// Keyed with the same id that SetUp writes to "device-id", so that saves can be read and made
// outside the game.
Tessimar::SecurityTool Cipher() {
    return Tessimar::SecurityTool(DeviceId);
}

}  // namespace

// The driver's answers go to the file "answers". Bound by permissions, it lacks what lets root read and search every
// file whatever its owner and modes; a user who is not root has neither anyway.
pid_t RestartTest::StartDriver(const std::string& commands, const std::vector<std::string>& environment) const {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessimar-drive";
    const std::string script = DataFolder + "/commands";
    Files::Write(script, AwaitMenu + commands + "\n");
    std::vector<std::string> arguments{program, "--data-dir", DataFolder, "--profile", Profile};
    if (!Clock.empty()) arguments.insert(arguments.end(), {"--clock", Clock});
    arguments.push_back(script);
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // the exec.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Truncated before the fork: whatever the file holds afterwards comes from this start, which
    // PlayAndKill relies on.
    const int answers = open((DataFolder + "/answers").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t child = fork();
    if (child == 0) {
        // The bounding set limits what an exec by root can gain, so the drop has to come before
        // execv.
        if (IsBoundByPermissions)
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) prctl(PR_CAPBSET_DROP, capability);
        dup2(answers, STDOUT_FILENO);
        // putenv keeps the pointer it is given, hence a copy for each setting.
        for (const std::string& setting : environment) putenv(strdup(setting.c_str()));
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the test process's exit handlers and buffered
        // output, which the fork copied; the parent sees a nonzero status.
        _exit(127);
    }
    close(answers);
    return child;
}

void RestartTest::SetUp() {
    // mkdtemp replaces the six X's in place, so DataFolder then holds the real path.
    DataFolder = std::filesystem::temp_directory_path() / "tessimar-restart-XXXXXX";
    ASSERT_NE(mkdtemp(DataFolder.data()), nullptr);
    Files::Write(DataFolder + "/device-id", DeviceId);
}

void RestartTest::TearDown() {
    std::filesystem::remove_all(DataFolder);
}

// With a limit, polls every 10 ms and kills the child once the time is up; a limit of zero skips
// the loop and blocks until the child ends.
RestartTest::Json RestartTest::Play(const std::string& commands, std::chrono::seconds limit) {
    int status = 0;
    const pid_t child = StartDriver(commands);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (limit.count() > 0 && waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            throw std::runtime_error("the game was still running after " + std::to_string(limit.count()) + " s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (limit.count() == 0) waitpid(child, &status, 0);
    std::ifstream answers(DataFolder + "/answers");
    std::string last;
    for (std::string line; std::getline(answers, line);) last = line;
    // The wait status is nonzero for a failing exit code and for a death by signal alike.
    if (status != 0) throw std::runtime_error("the game failed; its last answer was " + last);
    return Json::parse(last);
}

// The raw wait status, not the exit code: an exit with 1 gives 256, to be read with WIFEXITED and
// its kin.
int RestartTest::PlayWith(const std::vector<std::string>& environment, const std::string& commands) {
    int status = 0;
    waitpid(StartDriver(commands, environment), &status, 0);
    return status;
}

void RestartTest::PlayAndKill(const std::string& repeatedCommands, int milliseconds) {
    constexpr int Repeats = 20000;
    std::string commands;
    for (int repeat = 0; repeat < Repeats; ++repeat) commands += repeatedCommands + "\n";

    const pid_t child = StartDriver(commands);
    // The first output starts the countdown. A waitpid result other than 0 means that the child is
    // already gone, which ends the wait instead of looping forever.
    while (std::filesystem::file_size(DataFolder + "/answers") == 0) {
        ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game did not start";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ran out of commands stays unreaped until the waitpid above, so the kill can't
    // hit another process, and its status shows a normal exit.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
}

std::string RestartTest::ToHome(const std::string& profile) {
    const std::string form = "VerifyRealNameView/panel/content/";
    const std::string verify = "wait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\ntap " + form +
                               "name/InputField\ntype 张三丰\ntap " + form +
                               "id/InputField\ntype 110101200001010012\ntap " + form +
                               "btn_group/btn_confirm\nwait 2\n";
    return "until /scene == Menu\n" + (profile == "china" ? verify : "") + ToHomeAgain();
}

std::string RestartTest::ToHomeAgain() {
    return "start 1\nwait 2\ntap PauseButton\nwait 0.6\ntap Back\nuntil /scene == Home\nwait 1\n";
}

// Throws when the read gives nothing, so an absent save is never taken for an empty one.
RestartTest::Json RestartTest::Saved(const std::string& file) const {
    return Json::parse(Cipher().RijndaelDecrypt(Files::Read(PathOf(file)).value()));
}

std::string RestartTest::Enciphered(const std::string& json) const {
    return Cipher().RijndaelEncrypt(json);
}

// The bytes go in as they are; for a save that the game can decipher, pass the JSON through
// Enciphered first.
void RestartTest::Overwrite(const std::string& file, const std::string& bytes) const {
    // Whatever it holds, past the bound of the game's own writes too.
    Files::Write(PathOf(file), bytes, std::string::npos);
}

// This record is read as plain JSON, without the cipher. Payments of 6 and 30 in one record and 12
// in another give 48; with no file the total is 0.
double RestartTest::Spent(const std::string& folder) const {
    const std::string path =
        (folder.empty() ? DataFolder : folder) + "/internal/RealName/PlayTimePurchaseData/PlayTimePurchaseDatas.json";
    double total = 0;
    for (const Json& record : Json::parse(Files::Read(path).value_or("{}")))
        for (const Json& payment : record["PurchaseDatas"]) total += payment["PayTotalMount"].get<double>();
    return total;
}
