// The real game, played by the reference player.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/benchmarks.h"
#include "drive/commands.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/time.h"
#include "engine/render/display.h"

namespace Bench {

using namespace Drive;

namespace {

namespace fs = std::filesystem;

constexpr int WarmUpRuns = 5, Runs = 50, RoomRounds = 20, FramesBetweenPictures = 10, Launches = 5;
constexpr int Crowd = 60, CrowdWarmUpFrames = 120, CrowdFrames = 1200;

// A whole frame, drawing and logic, leaves room within the 16.7 ms between two refreshes at 60 Hz on average; the
// slowest in a hundred must still be done before the next refresh, so that no picture is shown twice.
constexpr double MeanFrameMs = 12, SlowFrameMs = 16;
// PlayWholeRun picks from these by the remainder of its number: run 0 plays Angel, run 9 plays
// Balloon.
constexpr const char* Roles[] = {"Angel", "Balloon", "LockMan", "Eye", "Bomber", "Tooth", "Seller", "Ghost"};

// A row is a string with two characters for each cell, so 13 cells make 26 characters.
bool IsLargestRoom() {
    const Json rows = DescribeState()["room"]["rows"];
    return rows.size() == 15 && rows[0].get<std::string>().size() == 2 * 13;
}

}  // namespace

Json Do(Driver& driver, const std::string& command) {
    Json answer = driver.Execute(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

void PlayWholeRun(Driver& driver, int number) {
    Do(driver, fmt::format("start role={}", Roles[number % std::size(Roles)]));
    Do(driver, "set unlocked all");
    Do(driver, "set immortal on");
    const Json answer = Do(driver, "autoplay 7200");
    // A run that ends in any other way throws, so that no figure is reported for a run cut short.
    if (answer["result"] != "won") throw std::runtime_error("a run was not won: " + answer.dump());
}

void MeasureBusiestRoom() {
    Driver driver({});
    Do(driver, "set immortal on");
    std::vector<FrameMeter::Summary> rounds;
    while (rounds.size() < RoomRounds) {
        // Empties the meter, so that neither the frames of the last round nor those of a rejected
        // room count towards this load.
        driver.Meter.Take();
        Do(driver, "start 17");
        // Starting the level does not give the largest room each time. Other rooms are passed over
        // without counting as a round, so the loop goes on until 20 fit.
        if (!IsLargestRoom()) continue;
        // Taken before playing, so that the frames of the start stay out of the mean and the
        // percentile. The load is put back into the round's summary below.
        const double load = driver.Meter.Take().LoadMs;
        Do(driver, "autoplay 30 18");
        rounds.push_back(driver.Meter.Take());
        rounds.back().LoadMs = load;
    }
    const auto median = [&](double FrameMeter::Summary::*figure) {
        // Sorts by the very figure that is asked for, so each call reorders the rounds and the
        // three medians may come from different rounds. Of 20 rounds, index 10 is the upper of the
        // two middle ones.
        std::ranges::sort(rounds, {}, figure);
        return rounds[rounds.size() / 2].*figure;
    };
    Report("13 x 15 room on level 17: logic of a frame, mean", median(&FrameMeter::Summary::MeanMs), 0.1, "ms");
    Report("13 x 15 room on level 17: 99th percentile", median(&FrameMeter::Summary::P99Ms), 0.5, "ms");
    Report("13 x 15 room on level 17: loading it, the save's write aside", median(&FrameMeter::Summary::LoadMs), 16,
           "ms");
}

void MeasureCrowd() {
    Driver driver({});
    Do(driver, "set immortal on");
    do Do(driver, "start 17");
    while (!IsLargestRoom());
    Do(driver, "remove monsters");

    // On the open cells, a monster each, but never on the role.
    const Json state = DescribeState();
    const Json rows = state["room"]["rows"], role = state["role"];
    // Cells as row and column, in the order that the place command below takes them.
    std::vector<std::pair<int, int>> open;
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; 2 * x < std::ssize(rows[y].get<std::string>()); ++x)
            if (const std::string code = rows[y].get<std::string>().substr(2 * x, 2);
                (code == "00" || code == "01") && !(y == role["y"] && x == role["x"]))
                open.emplace_back(y, x);
    for (int monster = 0; monster < Crowd; ++monster) {
        // With fewer than 60 open cells the list is gone through again: with 50 of them, monsters
        // 50 to 59 join those on the first ten.
        const auto [y, x] = open[monster % open.size()];
        Do(driver, fmt::format("place monster fish {} {}", y, x));
    }
    // Monsters set off with the role's first step.
    for (const char* key : {"Up", "Down", "Left", "Right"}) Do(driver, fmt::format("key {}", key));
    Do(driver, fmt::format("step {}", CrowdWarmUpFrames));
    // Throws away the frames of placing the monsters and of the warm-up, so that the summary holds
    // just the 1200 that follow.
    driver.Meter.Take();
    Do(driver, fmt::format("step {}", CrowdFrames));
    const FrameMeter::Summary summary = driver.Meter.Take();
    const Json monsters = DescribeState()["monsters"];
    // Checked after the measurement: had monsters been lost on the way, the mean would describe a
    // smaller crowd than the report says.
    if (std::ranges::count_if(monsters, [](const Json& monster) { return monster["state"] == "Normal"; }) < Crowd)
        throw std::runtime_error("the crowd did not stay whole: " + monsters.dump());
    Report(fmt::format("logic of a frame with {} chasing monsters in a 13 x 15 room", Crowd), summary.MeanMs, 0.06,
           "ms");
}

void MeasureRuns() {
    Driver driver({});
    double early = 0;
    for (int run = 1; run <= Runs; ++run) {
        PlayWholeRun(driver, run);
        // Memory taken up in the first five runs is not counted as growth. What is added after
        // them shows up as a leak would.
        if (run == WarmUpRuns) early = ResidentMegabytes();
    }
    const FrameMeter::Summary summary = driver.Meter.Take();
    Report("50 whole runs: logic of a frame, mean", summary.MeanMs, 0.1, "ms");
    Report("50 whole runs: 99th percentile", summary.P99Ms, 0.5, "ms");
    Report("50 whole runs: the slowest scene load, saves' writes aside", summary.LoadMs, 16, "ms");
    Report("peak memory without a window", PeakResidentMegabytes(), 60, "MB");
    // Growth in percent: 60 MB after run 5 and 63 MB after run 50 give (63 / 60 - 1) * 100 = 5,
    // just at the limit.
    Report("memory after 50 runs, against after 5", (ResidentMegabytes() / early - 1) * 100, 5, "%");
}

void MeasureDrawing() {
    // Has to be set before the audio is opened, since SDL reads it when it picks a driver. The
    // dummy driver takes the sound without needing a device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Audio::Open();
    Driver driver({});
    std::unique_ptr<Engine::Display> window;
    // Without a display the benchmark still runs, on the driver's own screen. The reports then say
    // "off screen", as those times are not comparable with a window's.
    try {
        window = Engine::Display::OpenWindow("Tessimar", Engine::Device::ScreenSize());
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "tessimar-bench: drawing off screen, since {}\n", error.what());
    }
    Engine::Display& screen = window ? *window : driver.Screen();
    FrameMeter pictures;
    int drawCalls = 0;
    driver.BeforeFrame.Add([&] {
        // One frame in ten is drawn, which keeps the run short, while the driver's meter goes on
        // measuring the logic.
        if (Engine::Time::FrameCount() % FramesBetweenPictures != 0) return;
        pictures.Add(MillisecondsOf([&] {
                         screen.DrawFrame();
                         screen.Present();
                     }),
                     false);
        drawCalls = std::max(drawCalls, screen.DrawCalls());
    });
    PlayWholeRun(driver, 0);
    const FrameMeter::Summary drawing = pictures.Take(), logic = driver.Meter.Take();
    const std::string where = window ? "in a window" : "off screen";
    // Drawing and logic are metered apart and their means added. The 99th percentiles below are
    // added too, although the slowest drawing and the slowest logic need not fall in the same
    // frame, so that sum is an estimate and not a measured percentile.
    Report(fmt::format("a whole frame at 720 x 1280 {}, mean", where), drawing.MeanMs + logic.MeanMs, MeanFrameMs,
           "ms");
    Report(fmt::format("a whole frame at 720 x 1280 {}, 99th percentile", where), drawing.P99Ms + logic.P99Ms,
           SlowFrameMs, "ms");
    // A means, not a cost: a frame splits where layers filtered in the shader lie over those filtered ahead.
    Report("draw calls in the busiest frame of a run, one in 10 drawn", drawCalls, 30, "");
    Report(fmt::format("peak memory {}, with sound", where), PeakResidentMegabytes(), 170, "MB");
    Engine::Audio::Close();
}

void MeasureLaunch() {
    // The game and the library are looked for beside this program, wherever it was started from.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string game = build / "tessimar", preload = build / "libtessimar-first-picture.so";
    const std::string folder = fs::temp_directory_path() / "tessimar-launch-XXXXXX";
    // A copy, because mkdtemp overwrites the X's in place.
    std::string data = folder;
    if (!mkdtemp(data.data())) throw std::runtime_error("cannot make a temporary folder");
    // Lies inside the data folder, so the clearing before each launch removes it too, and a launch
    // that writes none cannot pass with the report of the one before.
    const std::string report = data + "/first-picture";

    std::vector<double> seconds;
    double peak = 0;
    for (int launch = 0; launch < Launches; ++launch) {
        // A new player each time: the saves of the last launch are gone.
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) fs::remove_all(entry.path());
        // Taken before the fork, so that creating the process and loading the program count as
        // part of the launch.
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            // Set in the child alone, so the library is loaded into the game and not into this
            // process.
            setenv("LD_PRELOAD", preload.c_str(), 1);
            setenv("TESSIMAR_FIRST_PICTURE", report.c_str(), 1);
            if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
                execl(game.c_str(), "tessimar", "--data-dir", data.c_str(), "--window", "720x1280", nullptr);
            // Reached only when the redirection or the exec fails. _exit skips the exit handlers
            // and the output buffers copied from the parent, which would otherwise be printed
            // twice. The parent sees the 127 and throws.
            _exit(127);
        }
        // Waits for the game to end by itself; its report is read only after that, and a status
        // other than 0 counts as a failure.
        int status = 0;
        waitpid(child, &status, 0);
        long long shownAt = 0;
        long kilobytes = 0;
        const std::optional<std::string> shown = Engine::Files::Read(report);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !shown ||
            std::sscanf(shown->c_str(), "%lld %ld", &shownAt, &kilobytes) != 2)
            throw std::runtime_error("the game showed no picture: it needs a display, or Xvfb to make one");
        // Both times are nanoseconds of the steady clock, which on Linux is the same for all
        // processes: a start at 5.0 s and a picture at 5.4 s give 0.4.
        seconds.push_back((std::chrono::nanoseconds(shownAt) - start.time_since_epoch()).count() / 1e9);
        peak = std::max(peak, kilobytes / 1024.0);
    }
    fs::remove_all(data);
    // Launches is odd, so index 2 of the five sorted times is the true middle.
    std::ranges::sort(seconds);
    Report(fmt::format("launch to first picture in a window, median of {}", Launches), seconds[Launches / 2], 0.5, "s");
    Report("peak memory of the game in a window, at its first picture", peak, 170, "MB");
}

void MeasureSize() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    std::uintmax_t bytes = fs::file_size(build / "tessimar");
    // Walks the subfolders as well, and adds regular files only, as folders have no size of their
    // own to count.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "assets"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // Millions of bytes here, so the limit is 30,000,000 bytes, whereas the launch benchmark
    // divides kilobytes by 1024.
    Report("program and baked assets", static_cast<double>(bytes) / 1e6, 30, "MB");
}

}  // namespace Bench
