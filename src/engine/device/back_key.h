// Lets a window that the host lays over the game take the back key first.
#pragma once

namespace Engine::Input {

// Asked at each press. When it answers true, the game never hears of that press.
inline bool (*BackKeyInterceptor)() = nullptr;

}  // namespace Engine::Input
