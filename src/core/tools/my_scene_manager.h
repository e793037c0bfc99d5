// Scene changes, and the names of the game's scenes.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

namespace SceneName {
inline constexpr const char* Loading = "SwitchLogin";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Home = "Home";
inline constexpr const char* Game = "Game";
}  // namespace SceneName

namespace MySceneManager {

// The game always passes DataManager::BeforeLoadSceneDo.
inline void LoadScene(const std::string& name, const Action& beforeLoad = {}) {
    if (beforeLoad) beforeLoad();
    Scenes::Load(name);
}

}  // namespace MySceneManager
}  // namespace Tessimar
