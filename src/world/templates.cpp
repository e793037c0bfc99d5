#include "world/templates.h"

#include "common/style/palette.h"
#include "world/cells/balls.h"
#include "world/cells/devices.h"
#include "world/cells/eggs.h"
#include "world/cells/exit.h"
#include "world/cells/grass.h"
#include "world/cells/laser.h"
#include "world/cells/runes.h"
#include "world/cells/walls.h"
#include "world/grid/display_road_system.h"
#include "world/rooms/bricks/russia_brick_move_ctrl.h"
#include "world/rooms/scenery.h"
#include "world/rooms/side/seller.h"
#include "world/rooms/side/shape_layout_tool.h"

namespace Tessimar {
namespace {

constexpr float Upward = 90, Downward = -90;

// Sprites are named here and looked up when an object is built, since the atlas is loaded later.
auto Still(const char* sprite, Color tint = {}) {
    return [=](ObjectRef object) { object->Add<SpriteRenderer>(sprite, tint); };
}

auto Floor(const char* sprite, const char* animation = nullptr, const char* tag = nullptr) {
    return [=](ObjectRef object) {
        BuildFloorCell(object, sprite);
        if (tag) object->SetTag(tag);
        if (animation) object->Add<Animator>(animation);
    };
}

auto Solid(const char* sprite, const char* tag = CellTag::None) {
    return [=](ObjectRef object) { BuildSolidCell(object, sprite, tag); };
}

auto Debris(const char* sprite, Color color) {
    return [=](ObjectRef object) { BuildDebris(object, sprite, color); };
}

auto Tiles(const char* sprite) {
    return [=](ObjectRef object) { BuildTiledFloor(object, sprite); };
}

auto Weather(const char* sprite, Color color, float direction, float speed, float rate) {
    return [=](ObjectRef object) { BuildWeather(object, sprite, color, direction, speed, rate); };
}

}  // namespace

void RegisterWorldTemplates() {
    RegisterTemplates({
        {"Block/empty", Floor("empty")},
        {"Block/blood", Floor("bloodBall")},
        {"Block/thorn", Floor("thornWhite")},
        // The role passes a tunnel; whatever else flies into it meets the outer wall.
        {"Block/portal", Floor("wallPortal", "Block/WallPortal", CellTag::Tunnel)},
        {"Block/floorPortal", Floor("floorPortal", "Block/FloorPortal")},
        {"Block/speedUp", Floor("speedUpPad", "Block/SpeedPad")},
        {"Block/Switch", Floor("SwitchUnlock", "Block/Switch")},
        {"Block/brickFire", Floor("fireRune", "Block/BrickFireCtrl")},
        {"Block/monsterEggBlock", Floor("monsterEgg", EggController)},
        {"Block/nextFloor", BuildExit},
        {"Block/GrassBlock", BuildGrass},
        {"Block/LaserBlock", BuildLaser},

        {"Block/stone", Solid("l1a1_1", CellTag::Stone)},
        {"Block/cloud", Solid("cloudWall", CellTag::Stone)},
        {"Block/treeWall", Solid("treeWall", CellTag::Stone)},
        {"Block/Star", Solid("starWall", CellTag::Stone)},
        {"Block/heart", Solid("heartWall", CellTag::Stone)},
        {"Block/ironSwitchBlock", Solid("StopBlockUp")},
        {"Block/hidenDoor", Solid("empty")},
        {"Block/back", Solid("empty")},

        {"Partical/Stone1fragmentPartical", Debris("fx_shard", Color::Hex(0x8E7CD9))},
        {"Partical/Stone2fragmentPartical", Debris("leafSpeck", Color::Hex(0x5FC27E))},
        {"Partical/Stone3fragmentPartical", Debris("fx_puff", Color::Hex(0xEEF3FF))},
        {"Partical/StarFragmentPartical", Debris("fx_star", Palette::Gold)},
        {"Partical/MonsterEggFragment", Debris("fx_shard", Color::Hex(0xE9DBFF))},
        {"Partical/Dust", Debris("fx_puff", Palette::Lavender.WithAlpha(0.7f))},

        {"Floor/floorPanelLevel1", Tiles("floorTiles1")},
        {"Floor/floorPanelLevel2", Tiles("floorTiles2")},
        {"Floor/floorPanelLevel3", BuildSkyFloor},
        {"Floor/weatherLevel1", Weather("fx_dot", Palette::Lavender.WithAlpha(0.25f), Upward, 0.06f, 3)},
        {"Floor/weatherLevel2", Weather("fx_glow", Color::Hex(0xE3FF8A), Upward, 0.12f, 4)},
        {"Floor/weatherLevel3", Weather("fx_spark", Colors::White.WithAlpha(0.8f), Upward, 0.02f, 5)},
        {"Floor/snow", Weather("fx_dot", Colors::White, Downward, 0.2f, 30)},
        {"Floor/embers", Weather("fx_dot", Palette::Danger, Upward, 0.2f, 16)},
        {"Floor/leaves", Weather("leafSpeck", Color::Hex(0x7FD894), Downward, 0.15f, 12)},

        {"bloodback", BuildFlyingBall},
        {"fireBulite", BuildFireRuneShot},
        {"NextDoorNotice", BuildExitNotice},
        {"Monster/_Prefab/MonsterEgg", BuildThrownEgg},
        {"Ef/_Prefab/roadLinePoint", BuildRoadLinePoint},
        {"black", Still("white", Palette::Night)},

        {"desk", Still("storeDesk")},
        {"seller", BuildSeller},
        {"Font/PriceText", BuildPriceText},
        {"RussiaBrick/BigBrick", [](ObjectRef object) { object->Add<russiaBrickMoveCtrl>(); }},
        {"RussiaBrick/brickFrame", BuildBrickFrame},
        {"RussiaBrick/smallBrick", Still("smallBrick")},
        {"z_CreateZaoxingScene/testBrick", BuildShapeToolCell},
    });
}

}  // namespace Tessimar
