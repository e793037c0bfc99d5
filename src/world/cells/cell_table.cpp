/*
 * Maps each two-character layout code to a function that builds the matching cell on a given site.
 * The entries are instances of one template, so no cell exists until an entry is called. Codes are
 * compared as text: "00" and "a0" are separate keys that both give empty floor, as "35" and "37"
 * both give grass.
 */
#include "world/cells/cell_table.h"

#include "world/cells/balls.h"
#include "world/cells/devices.h"
#include "world/cells/doors.h"
#include "world/cells/eggs.h"
#include "world/cells/exit.h"
#include "world/cells/grass.h"
#include "world/cells/laser.h"
#include "world/cells/runes.h"
#include "world/cells/walls.h"

namespace Tessimar {
namespace {

// Gives all kinds one signature and a handle to the base Block, so that different classes fit in
// one map.
template <class Kind>
Handle<Block> Create(const CellSite& site) {
    return MakeForScene<Kind>(site);
}

}  // namespace

std::map<std::string, BlockDelegate> CreateBlockDictionary() {
    return {
        {"a0", Create<EmptyBlock>},       {"00", Create<EmptyBlock>},
        {"01", Create<BloodBlock>},       {"02", Create<StoneBlock>},
        {"03", Create<FireRuneBlock>},    {"04", Create<ThornRuneBlock>},
        {"06", Create<NextFloorBlock>},   {"07", Create<DoorOfZaoXingBlock>},
        {"08", Create<DoorOfStoreBlock>}, {"10", Create<DoorOfBackBlock>},
        {"15", Create<AirWallBlock>},     {"16", Create<TreeWallBlock>},
        {"17", Create<StarBlock>},        {"18", Create<CloudBlock>},
        {"19", Create<DoorOfPokerBlock>}, {"20", Create<DoorOfChallengeBlock>},
        {"21", Create<BallonBlock>},      {"22", Create<DiamondBlock>},
        {"24", Create<HeartBlock>},       {"27", Create<AltarBlock>},
        {"28", Create<RoleFaceBlock>},    {"29", Create<WallPortalBlock>},
        {"30", Create<SpeedUpBlock>},     {"31", Create<FloorPortalBlock>},
        {"32", Create<IronBlock>},        {"33", Create<SwitchBlock>},
        {"34", Create<MonsterEggBlock>},  {"35", Create<GrassBlock>},
        {"36", Create<LaserBlock>},       {"37", Create<GrassBlock>},
    };
}

}  // namespace Tessimar
