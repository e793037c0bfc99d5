// The role's bombs. One breaks the walls around it and kills what its rays touch, but never hurts the role.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class Rome;

class BoomberButton : public Component {
public:
    // Drops a bomb on the role's cell.
    void Skill();
    // Floats the translation of a term down from the bomb counter.
    static void SkillBombEf(const std::string& term);
};

class FireBoomber : public Component {
public:
    // The second of a double drop, which lands beside the role.
    bool IsAnotherBomb = false;
    // Also blasts along the diagonals.
    bool IshaveExtraPower = false;
    // How many cells further than usual it reaches.
    int BoomberLevel = 0;
    int ArrayX = 0, ArrayY = 0;

    // Dims the bomb button while there is no bomb.
    static void CheckIsHaveBomb(int nowBombNum);

    void OnStart() override;
    void OnUpdate() override;

private:
    Point ChooseNeighbourCell() const;
    void CountDown();
    void BoomAnima();
    void Booming();
    std::vector<Point> CellsToBreak() const;
    void CastRays() const;
    std::vector<Point> Directions() const;

    Handle<Rome> _rome;
    Handle<Text> _countdown;
    float _boomLastTime = 0;
    float timeTiker = 0;
    bool _isCastRay = false;
};

}  // namespace Tessimar
