// tessimar-speed: what the frames of one screen of the game cost in a window, paced as the game paces them. It uses
// nothing but the driver and the display, so that scripts/compare-speed can build the same program into an older
// build and measure both alike.
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/device/device.h"
#include "engine/render/display.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frames drawn before measuring, for the textures and shaders to be made.
constexpr int WarmFrames = 60;

// The hue is dragged from one end of the slider to the other in this many frames, the finger kept this share of the
// slider's width inside its ends.
constexpr int HueSweepFrames = 90;
constexpr float HueKnobInset = 0.05f;

Drive::Json Do(Drive::Driver& driver, const std::string& command) {
    Drive::Json answer = driver.Execute(command);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + answer.dump());
    return answer;
}

bool IsLargestRoom(Drive::Driver& driver) {
    const Drive::Json state = Do(driver, "state");
    const Drive::Json& rows = state["room"]["rows"];
    return rows.is_array() && rows.size() == 15 && rows[0].get<std::string>().size() == 2 * 13 &&
           !state["monsters"].empty();
}

// Steps the game to the screen, from its start. What is to be done before each frame measured, if anything, is left
// in `everyFrame`.
void Reach(Drive::Driver& driver, const std::string& screen, std::function<void()>& everyFrame) {
    Do(driver, "until /scene == Menu");
    if (screen == "title") return Do(driver, "wait 2"), void();
    if (screen == "hue") {
        for (const char* command : {"wait 2", "tap Setting", "wait 1", "tap Palette", "wait 1"}) Do(driver, command);
        // A finger drags the slider's knob to and fro along its track, so that the hue changes every frame.
        const Drive::Json slider = Do(driver, "object ColorSlider")["screen"];
        const float left = slider[0].get<float>(), width = slider[2].get<float>();
        const float y = slider[1].get<float>() + slider[3].get<float>() / 2;
        const float from = left + HueKnobInset * width, across = (1 - 2 * HueKnobInset) * width;
        everyFrame = [&driver, from, across, y, frame = 0]() mutable {
            const float along = std::abs(float(frame % (2 * HueSweepFrames)) / HueSweepFrames - 1);
            Do(driver, fmt::format("{} {} {}", frame++ == 0 ? "down" : "move", from + (1 - along) * across, y));
        };
        return;
    }
    if (screen == "tinted")
        for (const char* command : {"tap Setting", "wait 1", "tap Palette", "wait 1", "tap C3Color", "wait 0.5",
                                    "tap PaletteExit", "wait 1", "tap Setting", "wait 1"})
            Do(driver, command);
    Do(driver, "set immortal on");
    if (screen == "room1" || screen == "paused") {
        for (const char* command :
             {"tap BeginButton", "until /scene == Home", "wait 7", "tap TutorialButton", "wait 6", "tap TutorialButton",
              "until /scene == Game", "wait 1", "tap ConfirmButton", "until /level == 1 4", "wait 2.5"})
            Do(driver, command);
        if (screen == "paused") Do(driver, "key Escape"), Do(driver, "wait 1");
    } else if (screen == "crowd" || screen == "tinted") {
        do Do(driver, "start 17");
        while (!IsLargestRoom(driver));
    } else if (screen == "boss") {
        Do(driver, "start boss=snake");
        Do(driver, "wait 2");
    } else {
        throw std::runtime_error("no screen named " + screen);
    }
}

double Seconds(const timeval& time) {
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

// CPU seconds, of all threads or of the calling one.
double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    std::string screen;
    int frames = 300;
    bool isOneThread = false;
    CLI::App commandLine(
        "Prints the CPU that frames of one screen cost in a window at 720 x 1280: of all threads and "
        "of the main one, in ms a frame, and frames per CPU-second.",
        "tessimar-speed");
    commandLine
        .add_option("screen", screen,
                    "title, hue (the title while the hue is dragged on the Colours sheet), home, room1 (the tutorial's "
                    "first room), paused (that room under the pause "
                    "panel), crowd (a 13 x 15 room with monsters), tinted (that room under a colour from the Colours "
                    "panel) or boss")
        ->required();
    commandLine.add_option("--frames", frames, "How many frames to measure")->capture_default_str();
    commandLine.add_flag("--one-thread", isOneThread, "Rasterise in one thread of the software renderer");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (isOneThread) setenv("LP_NUM_THREADS", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Drive::Driver driver({});
        std::function<void()> everyFrame;
        Reach(driver, screen, everyFrame);
        const std::unique_ptr<Engine::Display> window =
            Engine::Display::OpenWindow("Tessimar", Engine::Device::ScreenSize());

        // As the game does: a frame, then a sleep a little short of the frame's length.
        Clock::time_point next = Clock::now();
        driver.BeforeFrame.Add([&] {
            window->DrawFrame();
            window->Present();
            next += std::chrono::microseconds(1'000'000 / Drive::Driver::FramesPerSecond);
            std::this_thread::sleep_until(next);
            next = std::max(next, Clock::now());
        });
        // What is done every frame starts with the frames measured, as a player drags a hue on a screen that has
        // been drawn for a while.
        driver.Step(WarmFrames);
        const double all = CpuSeconds(RUSAGE_SELF), main = CpuSeconds(RUSAGE_THREAD);
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            if (everyFrame) everyFrame();
            driver.Step(1);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double allSpent = CpuSeconds(RUSAGE_SELF) - all, mainSpent = CpuSeconds(RUSAGE_THREAD) - main;
        fmt::print("{} cpu_ms {:.3f} main_ms {:.3f} frames_per_cpu_second {:.2f} frames_per_second {:.1f}\n", screen,
                   allSpent * 1000 / frames, mainSpent * 1000 / frames, frames / allSpent, frames / wall);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessimar-speed: {}\n", error.what());
        return 1;
    }
    return 0;
}
