// What a phone would lay over the game: a store's window, an ad, a toast. They outlast scenes and ignore the game's
// time scale and colour filter.
#pragma once

#include <string>

#include "engine/engine.h"

namespace Host {

// Covers the whole game. There is one at a time, and the back key dismisses it.
class Sheet : public Engine::Component {
public:
    static bool IsAnyOpen() { return static_cast<bool>(_open); }
    static Engine::Handle<Sheet> Open(Engine::Color backdrop, Engine::Action onDismiss);

    // Tells whether there was one.
    static bool DismissAny();

    // A framed window in the middle, with its title.
    Engine::ObjectRef AddWindow(float height, const std::string& titleTerm);

    // Pressing the button closes the sheet and then runs the action.
    void CloseWith(Engine::Handle<Engine::Button> button, Engine::Action action);
    void DismissWith(Engine::Handle<Engine::Button> button) { CloseWith(button, _onDismiss); }

private:
    void Close(const Engine::Action& then);

    static inline Engine::Handle<Sheet> _open;

    Engine::Action _onDismiss;
};

// A line of text that shows for a moment and stops no finger.
void ShowToast(const std::string& text);

}  // namespace Host
