// Windows: the panels and dialogs that open over the screens. However their canvases are ordered, live windows are
// drawn over every canvas, in the order in which they were opened, and the one on top is touched first, so the focus
// goes to it as well. Only the overlay canvases lie over windows.
//
// A window that is switched on opens on top. It stays where it is in that order until it opens again, also after it
// closes, so that it can fade out where it was; switched off, it leaves the order.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Window final : public Component {
public:
    // On top of every window.
    void Open();

    // For a window that the player did not ask for, such as a limit that a timer raises: beneath the windows that are
    // open already, so that it never hides a question that waits for an answer. It is on top when none is open.
    void OpenUnasked();

    // It keeps its place, but no longer counts as open.
    void Close();

    bool IsOpen() const { return _isOpen; }

    // The live windows, bottom to top.
    static const std::vector<Handle<Window>>& All();

    // Whether the object is drawn and touched as a window of its own, rather than as part of its parent.
    static bool IsLifted(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isOpen = false;
};

}  // namespace Engine
