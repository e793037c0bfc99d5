// What the back key and the return of focus do, in every scene from the first menu on.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class GameLifeCtrl;

class GameLifeManager {
public:
    // The first call makes the object that listens, which survives every scene.
    static GameLifeManager& GetInstance();

    // In the level scene, while the role still has hearts and the run has not ended.
    static bool IsRunUnderWay();

    // Asks whether to leave the game; a second call while it asks leaves at once.
    void ExitGamePanelOut();
    void ExitPauseGame();
    void UnPauseGame();
    void GiveUpCloseGame();
    void CloseGame();

    void FocusPauseGame() const;
    void OnAppFocus(bool focus) const;

private:
    Handle<GameLifeCtrl> _gameLifeCtrl;

    // Back-key presses since the question was last dismissed.
    int exitTime = 0;
};

class GameLifeCtrl final : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::ListenerId _focusListener = 0;
};

}  // namespace Tessimar
