// Runs the real game without a window, on a virtual clock, under commands of one line each (docs/driver.md).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "drive/arguments.h"
#include "drive/frame_meter.h"
#include "drive/options.h"
#include "engine/device/input.h"
#include "engine/device/random.h"
#include "engine/scene/component.h"

namespace Engine {
class Display;
}

namespace Host {
class DataFolder;
class DesktopHost;
}  // namespace Host

namespace Drive {

using Json = nlohmann::ordered_json;

class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    // Takes its arguments, acts, and adds to the answer. It fails by throwing.
    using Command = std::function<void(Driver&, Arguments&, Json& answer)>;

    explicit Driver(const Options& options);
    Driver(const Driver&) = delete;
    ~Driver();

    void AddCommand(const std::string& name, Command command);

    // The answer to one line; null for a line that holds no command.
    Json Execute(const std::string& line);

    void Step(int frames = 1);
    void Wait(double seconds);

    // False when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds);

    // Down, a frame, up and a frame. Tap throws when the object is off screen or covered.
    void Tap(Engine::ObjectRef object);
    void TapAt(Engine::Vec2 screen);
    void PressKey(Engine::Key key);

    Host::DesktopHost& Desktop() { return *_host; }
    Engine::Display& Screen();
    int LastDrawCalls() const;
    bool HasQuit() const { return _hasQuit; }

    // Logged errors that no "allow-errors" has covered.
    int UnexpectedErrors() const;
    void AllowErrors(int count) { _allowedErrors += count; }

    Engine::Event<> BeforeFrame;
    FrameMeter Meter;

    // For the monkey and the reference player, so that they leave the game's own draws alone.
    Engine::RandomGenerator Dice;

    // Listed and not carried out: every address opened, and the quits asked for while IgnoresQuit is set.
    std::vector<std::string> OpenedAddresses;
    int IgnoredQuits = 0;
    bool IgnoresQuit = false;

private:
    std::map<std::string, Command> _commands;
    std::string _temporaryFolder;
    std::unique_ptr<Engine::Display> _display;
    // Claimed as the game claims it, for as long as the driver runs.
    std::unique_ptr<Host::DataFolder> _folder;
    std::unique_ptr<Host::DesktopHost> _host;
    Engine::ListenerId _quitListener, _urlListener;
    int _allowedErrors = 0;
    bool _hasQuit = false;
};

}  // namespace Drive
