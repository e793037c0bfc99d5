// The exit of a level, and the step from one level to the next.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

// Map::PlaceExit makes one.
class NextFloorBlock : public Block {
public:
    explicit NextFloorBlock(const CellSite& site);
};

// Holds the role on the exit. The closing circle that takes it away starts from its contact with the exit's object.
class NextFloorEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;

    // Loads the next level, wins the run or ends the tutorial. It acts once in a level.
    static void GoToNextLevel();
    static void GoNextFloorScene();
    static void GoHomeScene();
};

// Starts the game from a room outside a run.
class BeginGameSceneEnterBehaviour : public EnterBlockBehaviour {
public:
    void EnterBlock(Handle<Block> block) override;
};

// The floor, 1 to 3, that a level lies on.
int FloorOfLevel(int level);

void BuildExit(ObjectRef object);
void BuildExitNotice(ObjectRef object);

}  // namespace Tessimar
