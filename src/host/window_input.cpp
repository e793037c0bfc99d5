/*
 * Turns SDL's events into the engine's touches, keys, text and wheel steps. Poll takes the
 * window's present size and scale, turns text input on or off, and then drains the event queue
 * through Translate, which passes mouse, key and stick events to methods of their own. Closing and
 * focus are raised as events instead of being queued. Positions from mouse and fingers alike go
 * through ToScreen.
 */
#include "host/window_input.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "engine/device/device.h"
#include "engine/ui/controls.h"

namespace Host {

using namespace Engine;

namespace {

// The stick must go further to press an arrow than to keep it, so that it does not flutter at the edge.
constexpr int StickPress = 18000, StickRelease = 12000;
// Fingers are numbered 1 to 900, which leaves 0 for the mouse: SDL's finger 899 becomes 900, and
// 900 becomes 1 again.
constexpr int RealFingerCount = 900;

// By place on the keyboard, so that WASD is the same cluster in every layout.
const std::map<int, Key> Keyboard = {
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_W, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_S, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_A, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_D, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_T, Key::T},
};

// A is both: Enter does nothing while the keys play, and Space nothing while they navigate.
const std::multimap<int, Key> Gamepad = {{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                                         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                                         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                                         {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
                                         {SDL_CONTROLLER_BUTTON_A, Key::Enter},
                                         {SDL_CONTROLLER_BUTTON_A, Key::Space},
                                         {SDL_CONTROLLER_BUTTON_X, Key::X},
                                         {SDL_CONTROLLER_BUTTON_Y, Key::Tab},
                                         {SDL_CONTROLLER_BUTTON_B, Key::Escape},
                                         {SDL_CONTROLLER_BUTTON_START, Key::Escape}};

TouchPhase PhaseOf(Uint32 fingerEvent) {
    if (fingerEvent == SDL_FINGERDOWN) return TouchPhase::Began;
    return fingerEvent == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

// SDL hands over a copy of the clipboard's text, which has to be given back with SDL_free.
void Paste() {
    char* const text = SDL_GetClipboardText();
    Input::QueueText(text);
    SDL_free(text);
}

}  // namespace

WindowInput::WindowInput() {
    // Without this SDL would also report a finger as a mouse, and one press would arrive twice, as
    // touch 0 and as the finger's own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::Poll(Vec2 surface, float pixelsPerPoint) {
    // Both are set before any event is read, since the positions of this poll are worked out from
    // them.
    _surface = surface;
    _pixelsPerPoint = pixelsPerPoint;

    // An input method would swallow the keys that play, so it is on only while a field is being edited.
    const bool isEditing = static_cast<bool>(TextField::Editing());
    if (isEditing != static_cast<bool>(SDL_IsTextInputActive())) isEditing ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

// SDL counts y from the top and the engine from the bottom, and the screen lies in the middle of
// the surface. With a surface of 1000 by 800 and a screen of 800 by 800, the pixel (100, 0) is
// turned to (100, 800), loses the margin of (100, 0) and becomes (0, 800), the screen's top left
// corner. A point in the margin falls outside the screen's range.
Vec2 WindowInput::ToScreen(Vec2 surfacePixel) const {
    return Vec2(surfacePixel.x, _surface.y - surfacePixel.y) - (_surface - Device::ScreenSize()) * 0.5f;
}

void WindowInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Closed.Raise();
        case SDL_WINDOWEVENT:
            // The flag lets a loss through once, and a gain only after a loss, so repeated window
            // events raise nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !std::exchange(_hasLostFocus, true))
                FocusChanged.Raise(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && std::exchange(_hasLostFocus, false))
                FocusChanged.Raise(true);
            return;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouse(event);
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A finger's place comes as a share of the window, from 0 to 1, so it is scaled by the
            // surface and not by the pixels per point, as the mouse is.
            return Input::QueueTouch(
                1 + static_cast<int>(static_cast<Uint64>(event.tfinger.fingerId) % RealFingerCount),
                PhaseOf(event.type), ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * _surface));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        // SDL sends the buttons and sticks of a controller only once it has been opened.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here the event holds an instance id, while the one for an added controller holds a
            // device index.
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERAXISMOTION: return TranslateStick(event.caxis.axis, event.caxis.value);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            for (auto [entry, end] = Gamepad.equal_range(event.cbutton.button); entry != end; ++entry)
                Input::QueueKey(entry->second, event.cbutton.state == SDL_PRESSED);
            return;
        default: return;
    }
}

void WindowInput::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = ToScreen(Vec2(event.motion.x, event.motion.y) * _pixelsPerPoint);
        // The mouse is a finger only while its left button is down; otherwise it hovers.
        if (event.motion.state & SDL_BUTTON_LMASK) return Input::QueueTouch(0, TouchPhase::Moved, position);
        return Input::QueueHover(position);
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToScreen(Vec2(event.button.x, event.button.y) * _pixelsPerPoint);
    if (event.button.button == SDL_BUTTON_LEFT)
        Input::QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, position);
    if (event.button.button == SDL_BUTTON_RIGHT && down) Input::QueueSecondaryPress();
}

void WindowInput::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // Letters typed into a field arrive as SDL_TEXTINPUT, so their presses are not queued as keys
    // too. Releases still pass, so that a key held since before the editing began is let go.
    if (down && TextField::Editing()) {
        if (symbol.sym == SDLK_v && (symbol.mod & (KMOD_CTRL | KMOD_GUI))) return Paste();
        if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) return;
    }
    const auto entry = Keyboard.find(symbol.scancode);
    if (entry == Keyboard.end()) return;
    // The comparison leans on the order of Key: those up to Key::Right repeat while held, as
    // Backspace does, and the others are queued once for each press.
    const bool repeats = entry->second <= Key::Right || entry->second == Key::Backspace;
    if (!event.key.repeat || repeats) Input::QueueKey(entry->second, down);
}

void WindowInput::TranslateStick(int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    constexpr Key arrows[2][2] = {{Key::Left, Key::Right}, {Key::Up, Key::Down}};
    // The axis serves as an index, 0 for left and right and 1 for up and down, and each axis holds
    // at most one arrow.
    std::optional<Key>& held = _stick[axis];
    std::optional<Key> wanted;
    // From rest, 15000 presses nothing and 18001 presses an arrow; back at 15000 it is still held,
    // and at 12000 it is released.
    if (std::abs(value) > (held ? StickRelease : StickPress)) wanted = arrows[axis][value > 0];
    if (wanted == held) return;
    // When the stick jumps from one side to the other, the old arrow is released before the new
    // one is pressed, so opposite arrows are never held together by it.
    if (held) Input::QueueKey(*held, false);
    if (wanted) Input::QueueKey(*wanted, true);
    held = wanted;
}

}  // namespace Host
