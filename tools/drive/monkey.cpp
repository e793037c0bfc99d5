// Random touches, keys and focus changes, on whatever screen is up.
#include "drive/commands.h"
#include "engine/engine.h"
#include "engine/ui/focus.h"
#include "host/desktop_host.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int FingerCount = 3, LongestPause = 20;

class Monkey {
public:
    // Quits are ignored for as long as the monkey lives, as its taps and keys may well ask for
    // one.
    explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Dice) { _driver.IgnoresQuit = true; }

    ~Monkey() {
        _driver.IgnoresQuit = false;
        // Lifts every finger and releases the four arrows, whether they are down or not, since the
        // monkey keeps no record of them. Otherwise a held arrow would go on steering after the
        // command.
        for (int finger = 0; finger < FingerCount; ++finger) Input::QueueTouch(finger, TouchPhase::Ended, {0, 0});
        for (int arrow = 0; arrow <= static_cast<int>(Key::Right); ++arrow)
            Input::QueueKey(static_cast<Key>(arrow), false);
    }

    void Act() {
        struct Habit {
            int Weight;
            void (Monkey::*Do)();
        };
        // Mostly controls and steering, or it would never get far into the game.
        static constexpr Habit habits[] = {{22, &Monkey::TapControl}, {40, &Monkey::HoldArrow}, {18, &Monkey::Fumble},
                                           {17, &Monkey::PressKey},   {2, &Monkey::Type},       {1, &Monkey::LookAway}};
        // The weights add up to 100 and the draw is from 0 to 99, so one habit is always chosen. A
        // draw of 70 falls to 48, then to 8, then to -10, which picks Fumble. A changed weight
        // must be made up for in another.
        int draw = _dice.Range(0, 100);
        for (const Habit& habit : habits)
            if ((draw -= habit.Weight) < 0) return (this->*habit.Do)();
    }

private:
    template <class List>
    auto AnyOf(const List& list) {
        // The upper end of a whole-number range is left out, so the size itself is never drawn.
        // The list must not be empty.
        return list[_dice.Range(0, static_cast<int>(std::size(list)))];
    }

    void TapControl() {
        auto controls = FindComponents<Selectable>();
        // Controls out of the focus's reach are dropped, so that taps are not spent on them.
        std::erase_if(controls, [](const auto& control) { return !Focus::IsReachable(*control); });
        if (controls.empty()) return;

        // In the maze the pause button is nearly all there is to tap, and a run would never last.
        const ObjectRef control = AnyOf(controls)->Object;
        // Lets about one in ten of these taps through.
        if (control->Name() == "PauseButton" && _dice.Range(0, 10) > 0) return;
        const Vec2 point = control->Rect()->ScreenBounds().Center();
        // One tap or two; the point is worked out beforehand, so the second lands in the same
        // place even if the first moved or closed the control.
        for (int taps = _dice.Range(1, 3); taps > 0; --taps) _driver.TapAt(point);
    }

    // Draws one of the four arrows, which come first in the enum, and presses or releases it with
    // equal chance. A pressed arrow stays down until a later draw releases it.
    void HoldArrow() { Input::QueueKey(static_cast<Key>(_dice.Range(0, 4)), _dice.Range(0, 2) == 0); }

    void Fumble() {
        // Ended stands twice, so half of the draws lift a finger. Nothing checks that the finger
        // is down, so moves and lifts without a touch before them occur as well.
        constexpr TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Ended};
        const Vec2 share{_dice.Range(0.0f, 1.0f), _dice.Range(0.0f, 1.0f)};
        const int finger = _dice.Range(0, FingerCount);
        Input::QueueTouch(finger, AnyOf(phases), share * Device::ScreenSize());
    }

    void PressKey() {
        constexpr Key keys[] = {Key::Space, Key::X, Key::Tab, Key::Enter, Key::Enter, Key::Backspace};
        // Escape comes up once in 25 presses; Enter, listed twice, is twice as likely as each
        // other key of the list.
        _driver.PressKey(_dice.Range(0, 25) == 0 ? Key::Escape : AnyOf(keys));
    }

    void Type() {
        constexpr const char* texts[] = {"7", "1990", "张三", "<b>x", "110101200001010010", " \"\\%s{}"};
        Input::QueueText(AnyOf(texts));
    }

    void LookAway() {
        // With a weight of 1 in 100 and this draw of 1 in 3, focus is lost about once in 300 acts.
        if (_dice.Range(0, 3) > 0) return;
        _driver.Desktop().SetFocus(false);
        _driver.Step(_dice.Range(1, LongestPause));
        _driver.Desktop().SetFocus(true);
    }

    Driver& _driver;
    RandomGenerator& _dice;
};

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.AddCommand("monkey", [](Driver& d, Arguments& arguments, Json&) {
        const double end = Time::RealNow() + arguments.Number("the seconds");
        // The monkey lives in the loop's own scope, so its destructor lets go of everything when
        // the time is up and also when a step throws. Each act is followed by 1 to 19 frames, and
        // the clock is read only between these rounds, so the last one may run past the end.
        for (Monkey monkey(d); Time::RealNow() < end; d.Step(d.Dice.Range(1, LongestPause))) monkey.Act();
    });
}

}  // namespace Drive
