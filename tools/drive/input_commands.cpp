/*
 * Turns the commands for touches, keys, typing, focus and the clock into input for the engine. Raw
 * touches go through a map of the fingers that are down, shared by "down", "move" and "up", so
 * that a finger has to go down before it can move or lift. Most commands only queue their input,
 * while typing also steps the driver, and taps and plain key presses are left to the driver's own
 * methods.
 */
#include "drive/commands.h"
#include "engine/engine.h"
#include "host/desktop_host.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int HighestFinger = 9;
constexpr double FarthestPixel = 100'000;

// Where each raw finger last was: "up" names no position.
using Fingers = std::map<int, Vec2>;

int ReadFinger(Arguments& arguments) {
    return arguments.HasMore() ? arguments.Integer("the finger", 0, HighestFinger) : 0;
}

void TouchAt(Fingers& fingers, TouchPhase phase, Arguments& arguments) {
    const double x = arguments.Number("X", -FarthestPixel, FarthestPixel);
    const double y = arguments.Number("Y", -FarthestPixel, FarthestPixel);
    const int finger = ReadFinger(arguments);
    if (phase == TouchPhase::Moved && !fingers.contains(finger)) throw std::runtime_error("that finger is not down");
    // Commands count Y from the top and the engine from the bottom: on a screen 720 high, 100
    // becomes 620. The flipped position is stored as it is queued, so that lifting can reuse it
    // without flipping again.
    Input::QueueTouch(finger, phase, fingers[finger] = {x, Device::ScreenSize().y - y});
}

void Lift(Fingers& fingers, Arguments& arguments) {
    // Extracting takes the finger out of the map and keeps its last position at hand, so a second
    // "up" for the same finger fails.
    const auto finger = fingers.extract(ReadFinger(arguments));
    if (!finger) throw std::runtime_error("that finger is not down");
    Input::QueueTouch(finger.key(), TouchPhase::Ended, finger.mapped());
}

void SendKey(Driver& driver, Arguments& arguments, Json&) {
    // The choice's index is cast straight to a key, so these names must stay in the order of the
    // enum's first values.
    const auto key = static_cast<Key>(
        arguments.Choice({"Up", "Down", "Left", "Right", "Space", "X", "Tab", "Enter", "Escape", "Backspace", "T"}));
    if (arguments.HasMore())
        Input::QueueKey(key, arguments.Choice({"up", "down"}) == 1);
    else
        driver.PressKey(key);
}

void Type(Driver& driver, Arguments& arguments, Json&) {
    if (!TextField::Editing()) throw std::runtime_error("no text field is being edited; tap one first");
    Input::QueueText(arguments.Rest());
    driver.Step();
}

}  // namespace

void AddInputCommands(Driver& driver) {
    // The commands outlive this call, so the three of them share ownership of one map; a plain
    // local captured by copy would give each its own fingers.
    const auto fingers = std::make_shared<Fingers>();
    driver.AddCommand("down", [=](Driver&, Arguments& a, Json&) { TouchAt(*fingers, TouchPhase::Began, a); });
    driver.AddCommand("move", [=](Driver&, Arguments& a, Json&) { TouchAt(*fingers, TouchPhase::Moved, a); });
    driver.AddCommand("up", [=](Driver&, Arguments& a, Json&) { Lift(*fingers, a); });
    driver.AddCommand("tap", [](Driver& d, Arguments& a, Json&) { d.Tap(FindObject(a.Word("the object's name"))); });
    driver.AddCommand("key", SendKey);
    driver.AddCommand("type", Type);
    driver.AddCommand("focus", [](Driver& d, Arguments& a, Json&) { d.Desktop().SetFocus(a.OnOrOff()); });
    driver.AddCommand("clock", [](Driver&, Arguments& a, Json&) {
        // The zone in force is read first and handed back, so the new time is understood in that
        // zone and the zone itself stays as it was.
        const int zone = WallClock::UtcOffsetSeconds();
        WallClock::SetVirtual(ParseClock(a.Word("the time"), zone), zone);
    });
}

}  // namespace Drive
