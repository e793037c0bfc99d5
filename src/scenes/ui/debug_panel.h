// For development builds: a panel with a button for every item, which drops that item into the current room.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class DebugPanel final : public Component {
public:
    static inline bool isCreatePanel = false;
    static inline Handle<DebugPanel> Debu;

    // Shows the panel when it is hidden, and hides it when it is shown.
    static void DisplayDebugPanel();
    static void InitDebugPanel();
    static void CreateItemOnRandomPoint(const std::string& name);
};

void BuildDebugPanel(ObjectRef object);
void BuildDebugItemButton(ObjectRef object);

}  // namespace Tessimar
