// The run driver. Every level is one load of "Game", in which it builds the role and the room and wires the interface.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class Rome;

class Gate final : public Component {
public:
    // The pieces that the tutorial hides, and the scales they grow back to.
    ObjectRef CrossCtrlGameObject, FirstSkillButtonGameObject, BoomberButtonGameObject;
    ObjectRef DiamondNumGameObject, BloodballNumberGameObject, BombNumberGameObject, PauseButtonGameObject;
    ObjectRef DiamondPnGameObject, BombPnGameObject, BloodPnGameObject;
    Vec3 CrossCtrlvector3{1}, FirstSkillButtonvector3{1}, BoomberButtonvector3{1};
    Vec3 DiamondNumvector3{1}, BloodballNumbervector3{1}, PauseButtonvector3{1}, BombNumvector3{1};

    ObjectRef DiePanelBackgroundImageGameObject;

    void OnCreate() override;
    void OnStart() override;

    // The room of a level outside the tutorial.
    Handle<Rome> NormalLevelCtrl();
    void InitUiAndCtrl();

    // On levels 1 and 2, hides what the tutorial has not introduced yet.
    void DisableUiForTutorial();
    // The controls have just taken their saved sizes: the tutorial's reveals grow them to these, and in the tutorial
    // run those that it has not shown yet are hidden again.
    void RefitTutorialControls();

    // For development builds: goes to the next level at once.
    void ShouldDeleteJumpToNextLevel();

    // Puts the cross-pad layout back to the shipped one, without saving.
    void TestCtrl1();
    void NewItemPanelOut();
    void NewItemPanelIn();

private:
    void FindHud();
    void PrepareBackdrops();
    void PrepareRun();
    Handle<Rome> CreateRoom();
    void EnterRoom();
    void BindButtons();
    void FitToScreen();
};

}  // namespace Tessimar
