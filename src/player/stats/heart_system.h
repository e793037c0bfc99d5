// The role's life: the bar of hearts, and the whole way from a hit through the life items to the tomb, the revive
// and the game-over panel. One lives for a whole run.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar {

// A Full heart holds one unit of blood. Broken in two (TwoHalf) it holds two, one in each half.
enum class HeartState { Empty, OneHalf, TwoHalf, Full };

class Heart {
public:
    // The bar's pitch, in canvas units.
    static constexpr int PerRawDistance = 26;

    Heart(Tessimar::HeartState state, int index);

    // Gone with its scene; CreateImage makes the next level's.
    ObjectRef ImageGameObject;

    Tessimar::HeartState HeartState() const { return heartState; }
    void SetHeartState(Tessimar::HeartState state);
    int BloodNum() const;
    void MinusOne();
    // False when the heart cannot grow.
    bool AddOne();
    void CreateImage(int index);

private:
    Tessimar::HeartState heartState;
    bool _countsForBloodCard;
};

class HeartSystem : public Tracked {
public:
    // Left to right; empty until the bar is built. The hearts that hold blood always come first.
    std::vector<Heart> HeartList;
    // Invulnerable after a hit or a revive.
    bool isHurt = false;
    bool LockedHp = false;

    // Builds the bar on a run's first level, and draws it again on the later ones.
    void CreateHeartSystem();
    int GetBloodNum() const;

    // An ordinary hit, and one that only a balloon can ward off.
    void MinusOneBlood();
    void ForceMinusOneHurt();
    void MinusBloodOnleLeaveOne();
    // No life item helps against this.
    void ForceToDie();

    void AddOneblood();
    void AddEmptyBloodBar();
    void BreakFullHeart();
    void OpenGodTime();

    void HeartBarOut();
    void HeartBarIn();

    // Opens the game-over panel, once per run.
    void AddGameOver(bool isWin);
    bool IsRunOver() const { return _isRunOver; }
    // What a death counts toward; runs a while after the tomb is laid.
    void RoleDie();
    // Revives the role with full hearts.
    void SaveRole();
    // The run is left: drops this system and all that the role carries.
    void RealDie();

private:
    void TakeUnit(bool isOrdinary);
    void Heal(int units);
    void CheckForScareMask();
    void CheckIsHaveLifeItem();
    void AddTomb();
    void CancelGod();
    void CloseGameOver();
    void SlideBar(float y);

    ObjectRef _tomb;
    Tween _godTimer, _godFlashes;
    // A death counts toward the break-heart item once for each level built while it was locked.
    int _breakHeartCounts = 0;
    bool _isRunOver = false, _isGameOverConfirmed = false;
};

}  // namespace Tessimar
