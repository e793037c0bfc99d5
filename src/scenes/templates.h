// The four scenes and the interface templates that they create.
#pragma once

namespace Tessimar {

// Registers the scenes "SwitchLogin", "Menu", "Home" and "Game" too.
void RegisterSceneTemplates();

}  // namespace Tessimar
