// The game in a desktop window.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/device/localization.h"
#include "engine/render/display.h"
#include "host/data_folder.h"
#include "host/desktop_host.h"
#include "host/launch_options.h"
#include "host/window_input.h"

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

// Width over height: a phone, and the tallest phone and widest tablet that the screens are laid out for.
constexpr float PhoneShape = 9.0f / 16, NarrowestShape = 0.42f, WidestShape = 0.75f;
constexpr float TallestWindow = 1280, ShareOfDesktop = 0.9f;

Vec2 DefaultWindowSize() {
    SDL_Rect desktop{};
    const bool isKnown = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const float height =
        isKnown ? std::min(TallestWindow, static_cast<float>(desktop.h) * ShareOfDesktop) : TallestWindow;
    return glm::round(Vec2(height * PhoneShape, height));
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string(std::string_view(locale).starts_with("zh") ? Localization::Chinese
                                                                          : Localization::English);
    return std::string(Localization::English);
}

// A phone never changes shape, so neither does the game: it is as large as fits the window.
Vec2 FitInto(Vec2 surface, float shape) {
    const float height = std::min(surface.y, surface.x / shape);
    return glm::max(glm::round(Vec2(height * shape, height)), 1.0f);
}

void RunFrames(Host::DesktopHost& host, Display& display, float shape) {
    bool isOver = false;
    Host::WindowInput input;
    input.Closed.Add([&] { isOver = true; });
    input.FocusChanged.Add([&](bool hasFocus) { host.SetFocus(hasFocus); });
    const ListenerId quit = Application::QuitRequested().Add([&] { isOver = true; });

    for (Clock::time_point last = Clock::now(); !isOver;) {
        int points = 1;
        SDL_GetWindowSize(display.Window(), &points, nullptr);
        Device::SetScreenSize(FitInto(display.SurfaceSize(), shape));
        input.Poll(display.SurfaceSize(), display.SurfaceSize().x / static_cast<float>(points));

        const Clock::time_point now = Clock::now();
        host.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        display.DrawFrame();
        display.Present();

        // A little short of the frame's length, so that the display's own pace decides where it has one.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.97 / Application::TargetFrameRate()));
    }
    Application::QuitRequested().Remove(quit);
}

void Play(Host::LaunchOptions launch) {
    if (launch.DataFolder.empty()) launch.DataFolder = Host::DataFolder::Default();
    Host::DesktopHost::Options options{{launch.ToDeviceInfo(), std::random_device()()}, launch.Language};
    DeviceInfo& device = options.Runtime.Device;
    Device::Configure(device);

    // Before the window, so that a folder that cannot be used flashes no window.
    const Host::DataFolder folder(launch.DataFolder);
    device.Id = folder.DeviceId();
    const Vec2 window = launch.Window.x > 0 ? launch.Window : DefaultWindowSize();
    const float shape = std::clamp(window.x / window.y, NarrowestShape, WidestShape);
    const std::unique_ptr<Display> display = Display::OpenWindow("Tessimar", window);
    device.ScreenSize = FitInto(display->SurfaceSize(), shape);
    if (launch.Language.empty()) device.Language = SystemLanguage();

    Application::UrlRequested().Add([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
    });
    Audio::Open();
    {
        Host::DesktopHost host(options);
        RunFrames(host, *display, shape);
    }
    Audio::Close();
}

// A game started from a desktop has no terminal to read. Where there is no display, nobody could close the box, and
// SDL gives up on it at once or is told not to try.
void ShowStartFailure(const std::string& message) {
    const std::string_view driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "dummy" || driver == "offscreen") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tessimar cannot start", message.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Tessimar: eat the blood balls, dodge the monsters, rescue your friend.", "tessimar");
    commandLine.footer(
        "Arrows or WASD move, Space casts the skill, X lays a bomb, Tab switches skills, Escape pauses.");
    Host::LaunchOptions launch;
    launch.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    try {
        Play(launch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessimar: {}\n", error.what());
        ShowStartFailure(error.what());
        return 1;
    }
}
