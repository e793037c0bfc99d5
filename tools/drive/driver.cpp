/*
 * Hosts the game in this process and lets text commands drive it frame by frame. The constructor
 * sets the clocks, the data folder and the host, then registers the command families; Execute
 * finds the command for a line and turns its outcome into JSON. Commands move the game through
 * Step, on which waits, taps and key presses are all built. A quit only sets a flag inside the
 * frame; Step then throws, and Execute catches that and reports it.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "drive/commands.h"
#include "drive/library_pins.h"
#include "engine/device/files.h"
#include "engine/device/time.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "host/data_folder.h"
#include "host/desktop_host.h"
#include "host/touch_point.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr const char* DeviceId = "7e551a3a7e551a3a7e551a3a7e551a3a";

// Unwinds whatever command was stepping when the game quit. It is no failure, so it is no std::exception.
struct GameHasQuit {};

std::string MakeTemporaryFolder() {
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // only after the call.
    std::string path = std::filesystem::temp_directory_path() / "tessimar-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder for the saves");
    return path;
}

}  // namespace

// The inverted seed gives Dice another sequence than the game, which gets the seed itself. Errors
// logged before this point count as allowed.
Driver::Driver(const Options& options) : Dice(~options.Seed), _allowedErrors(Log::ErrorCount()) {
    const int zone = ParseZone(options.Zone);
    const std::int64_t clock = ParseClock(options.Clock, zone);
    Host::LaunchOptions launch = options.Launch;
    // _temporaryFolder stays empty when a folder was given, and so the destructor deletes only a
    // folder made here.
    if (launch.DataFolder.empty()) launch.DataFolder = _temporaryFolder = MakeTemporaryFolder();

    Host::DesktopHost::Options host{{launch.ToDeviceInfo(), options.Seed, true}, launch.Language, options.Accounts};
    // The folder is opened as the game opens it. One that the real game has used brings its own id, and its saves can
    // be read with no other; a new folder keeps the driver's own, unwritten.
    Device::Configure(host.Runtime.Device);
    _folder = std::make_unique<Host::DataFolder>(launch.DataFolder);
    host.Runtime.Device.Id = _folder->KeptDeviceId().value_or(DeviceId);
    Time::Reset();
    // The clocks are set before the host is built, so that it starts on virtual time.
    WallClock::SetVirtual(clock, zone);
    _host = std::make_unique<Host::DesktopHost>(host);

    _urlListener = Application::UrlRequested().Add([this](const std::string& url) { OpenedAddresses.push_back(url); });
    // Exactly one of the two changes: an ignored quit is counted, any other sets the flag. Nothing
    // is thrown here, in the middle of the game's frame.
    _quitListener = Application::QuitRequested().Add([this] {
        IgnoredQuits += IgnoresQuit;
        _hasQuit |= !IgnoresQuit;
    });

    AddObservingCommands(*this);
    AddInputCommands(*this);
    AddStartCommand(*this);
    AddAutoplayCommand(*this);
    AddSetupCommands(*this);
    AddMonkeyCommand(*this);
    AddPlatformCommands(*this);
    AddAccountsCommand(*this);
}

// The host goes first, while its folder and the listeners are still there; the files are removed
// last. The error code keeps remove_all from throwing out of a destructor.
Driver::~Driver() {
    _host.reset();
    _folder.reset();
    Application::UrlRequested().Remove(_urlListener);
    Application::QuitRequested().Remove(_quitListener);
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void Driver::AddCommand(const std::string& name, Command command) {
    _commands[name] = std::move(command);
}

Json Driver::Execute(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        if (!arguments.HasMore()) return nullptr;
        const std::string name = arguments.Word("the command");
        const auto command = _commands.find(name);
        if (command == _commands.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        command->second(*this, arguments, answer);
        arguments.End();
    } catch (const GameHasQuit&) {
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that the command had added before it failed
        // remains. After a quit, those additions are kept.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Stands after the handlers so that failed answers carry it too, as does every later command.
    if (_hasQuit) answer["quit"] = true;
    return answer;
}

void Driver::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; frame < frames; ++frame) {
        BeforeFrame.Raise();
        const int loads = Scenes::LoadCount();
        const double writing = Files::MillisecondsWriting();
        const Clock::time_point start = Clock::now();
        _host->Step(1.0f / FramesPerSecond);
        // Listeners of BeforeFrame run before the clock starts and are not measured. The frame in
        // which the game quits still is, as the flag is checked afterwards.
        Meter.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count(), Scenes::LoadCount() != loads,
                  Files::MillisecondsWriting() - writing);
        if (_hasQuit) throw GameHasQuit();
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, 0.005 seconds none.
    Step(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before the first frame and again after the last: 0.05 seconds allow 3
    // frames and 4 checks, and zero seconds one check without a frame.
    for (long left = std::lround(seconds * FramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(ObjectRef object) {
    const auto point = Host::TouchPointOf(object);
    if (!point) throw std::runtime_error(fmt::format("\"{}\" is hidden, off screen or covered", object->Name()));
    TapAt(*point);
}

void Driver::TapAt(Vec2 screen) {
    // Its own finger, so that a tap can land while others are held.
    constexpr int TapFinger = 99;
    // Each phase gets a frame of its own, so the game sees the touch held before it ends.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::QueueTouch(TapFinger, phase, screen);
        Step();
    }
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::QueueKey(key, down);
        Step();
    }
}

Display& Driver::Screen() {
    // Opened on first use, so a run that never asks for the screen has no display, and
    // LastDrawCalls then answers 0.
    if (!_display) {
        _display = Display::OpenOffscreen(Device::ScreenSize());
        PinLoadedLibraries();
    }
    return *_display;
}

int Driver::LastDrawCalls() const {
    return _display ? _display->DrawCalls() : 0;
}

int Driver::UnexpectedErrors() const {
    // Allowing more errors than were logged would go below zero: 4 logged and 5 allowed give 0,
    // not -1.
    return std::max(Log::ErrorCount() - _allowedErrors, 0);
}

}  // namespace Drive
