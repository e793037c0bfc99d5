// The real game, played by the reference player.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "bench/benchmarks.h"
#include "drive/commands.h"
#include "engine/audio/audio.h"
#include "engine/device/time.h"
#include "engine/render/display.h"

namespace Bench {

using namespace Drive;

namespace {

namespace fs = std::filesystem;

constexpr int WarmUpRuns = 5, Runs = 50, RoomRounds = 20, FramesBetweenPictures = 30;
constexpr const char* Roles[] = {"Angel", "Balloon", "LockMan", "Eye", "Bomber", "Tooth", "Seller", "Ghost"};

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
    if (answer["result"] != "won") throw std::runtime_error("a run was not won: " + answer.dump());
}

bool IsLargestRoom() {
    const Json rows = DescribeState()["room"]["rows"];
    return rows.size() == 15 && rows[0].get<std::string>().size() == 2 * 13;
}

}  // namespace

void MeasureBusiestRoom() {
    Driver driver({});
    Do(driver, "set immortal on");
    std::vector<FrameMeter::Summary> rounds;
    while (rounds.size() < RoomRounds) {
        driver.Meter.Take();
        Do(driver, "start 17");
        if (!IsLargestRoom()) continue;
        const double load = driver.Meter.Take().LoadMs;
        Do(driver, "autoplay 30 18");
        rounds.push_back(driver.Meter.Take());
        rounds.back().LoadMs = load;
    }
    const auto median = [&](double FrameMeter::Summary::*figure) {
        std::ranges::sort(rounds, {}, figure);
        return rounds[rounds.size() / 2].*figure;
    };
    Report("13 x 15 room on level 17: logic of a frame, mean", median(&FrameMeter::Summary::MeanMs), 0.1, "ms");
    Report("13 x 15 room on level 17: 99th percentile", median(&FrameMeter::Summary::P99Ms), 0.5, "ms");
    Report("13 x 15 room on level 17: loading it", median(&FrameMeter::Summary::LoadMs), 16, "ms");
}

void MeasureRuns() {
    Driver driver({});
    double early = 0;
    for (int run = 1; run <= Runs; ++run) {
        PlayWholeRun(driver, run);
        if (run == WarmUpRuns) early = ResidentMegabytes();
    }
    const FrameMeter::Summary summary = driver.Meter.Take();
    Report("50 whole runs: logic of a frame, mean", summary.MeanMs, 0.1, "ms");
    Report("50 whole runs: 99th percentile", summary.P99Ms, 0.5, "ms");
    Report("50 whole runs: the slowest scene load, saves included", summary.LoadMs, 16, "ms");
    Report("peak memory without a window", PeakResidentMegabytes(), 60, "MB");
    Report("memory after 50 runs, against after 5", (ResidentMegabytes() / early - 1) * 100, 5, "%");
}

void MeasureDrawing() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Audio::Open();
    Driver driver({});
    FrameMeter pictures;
    int drawCalls = 0;
    driver.BeforeFrame.Add([&] {
        if (Engine::Time::FrameCount() % FramesBetweenPictures != 0) return;
        Engine::Display& screen = driver.Screen();
        pictures.Add(MillisecondsOf([&] {
                         screen.DrawFrame();
                         screen.Present();
                     }),
                     false);
        drawCalls = std::max(drawCalls, screen.DrawCalls());
    });
    PlayWholeRun(driver, 0);
    Report("a whole frame at 720 x 1280, drawn off screen, mean", pictures.Take().MeanMs + driver.Meter.Take().MeanMs,
           12, "ms");
    Report("draw calls in the busiest frame of a run", drawCalls, 20, "");
    Report("peak memory with drawing and sound", PeakResidentMegabytes(), 170, "MB");
    Engine::Audio::Close();
}

void MeasureLaunch() {
    // The libraries are loaded already, so the time that takes is measured on the real program and added.
    const std::string game = fs::read_symlink("/proc/self/exe").parent_path() / "tessimar";
    const double loading = MillisecondsOf([&] {
        if (fork() != 0) return void(wait(nullptr));
        if (std::freopen("/dev/null", "w", stdout)) execl(game.c_str(), "tessimar", "--help", nullptr);
        _exit(1);
    });
    std::optional<Driver> driver;
    const double starting = MillisecondsOf([&] {
        driver.emplace(Options());
        driver->Screen().DrawFrame();
        driver->Screen().Present();
    });
    Report("launch to first picture", (loading + starting) / 1000, 0.5, "s");
}

void MeasureSize() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    std::uintmax_t bytes = fs::file_size(build / "tessimar");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "assets"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    Report("program and baked assets", static_cast<double>(bytes) / 1e6, 30, "MB");
}

}  // namespace Bench
