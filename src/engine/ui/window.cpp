/*
 * Keeps one list of live windows, from bottom to top. Opening takes a window out before putting it
 * back, so none is listed twice. Closing only clears its open flag; disabling removes it.
 */
#include "engine/ui/window.h"

#include <algorithm>

#include "engine/process_state.h"
#include "engine/scene/game_object.h"
#include "engine/ui/interface_version.h"

namespace Engine {
namespace {

std::vector<Handle<Window>> windows;  // the top is last
const ProcessState::Resets resets([] { windows.clear(); });

}  // namespace

// The order of the windows decides what a finger meets.
void Window::Open() {
    Interface::NoteChange();
    std::erase(windows, Handle(this));
    if (IsLive()) windows.emplace_back(this);
    _isOpen = IsLive();
}

void Window::OpenUnasked() {
    Interface::NoteChange();
    std::erase(windows, Handle(this));
    if (IsLive()) {
        const auto firstOpen =
            std::ranges::find_if(windows, [](const Handle<Window>& window) { return window && window->IsOpen(); });
        // Closed windows stay beneath: with A closed and B open, the order becomes A, this, B.
        // With none open, the search gives the end, which is the top.
        windows.insert(firstOpen, Handle(this));
    }
    _isOpen = IsLive();
}

void Window::Close() {
    _isOpen = false;
}

const std::vector<Handle<Window>>& Window::All() {
    return windows;
}

bool Window::IsLifted(const GameObject& object) {
    const Handle<Window> window = object.Get<Window>();
    return window && window->IsLive();
}

void Window::OnEnable() {
    Open();
}

void Window::OnDisable() {
    std::erase(windows, Handle(this));
    _isOpen = false;
}

}  // namespace Engine
