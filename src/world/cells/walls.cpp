/*
 * Builds blocking cells on a shared base: WallBlock's constructor names the cell and installs
 * EmptyEnterBehaviour, and derived constructors may then change picture, rotation or behaviour.
 * The GenerateBoomPartical overrides send their pieces through ScatterDebris, while BuildSolidCell
 * and BuildDebris put the components on the objects.
 */
#include "world/cells/walls.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "world/cells/exit.h"
#include "world/cells/floor.h"
#include "world/grid/map.h"

namespace Tessimar {
namespace {

constexpr int CloudFloor = 3;

// A little less than the cell, so that what runs along a corridor does not scrape its walls.
constexpr Vec2 SolidSize{0.3f};

std::string DebrisOf(int stoneType) {
    return fmt::format("Partical/Stone{}fragmentPartical", stoneType);
}

}  // namespace

WallBlock::WallBlock(const CellSite& site, std::string_view templatePath)
    : Block(site, templatePath, Passage::Blocked) {
    NameByPlace();
    SetBehaviour<EmptyEnterBehaviour>();
}

ObjectRef WallBlock::ScatterDebris(const std::string& templatePath) const {
    const ObjectRef debris = MyTools::CreateGameObject(templatePath, {Vec2(Position()), DebrisPositionZ});
    debris->SetName("fragment");
    return debris;
}

// The base is initialised before StoneType, so the floor is worked out here again rather than read
// from a member that has no value yet.
StoneBlock::StoneBlock(const CellSite& site)
    : WallBlock(site, FloorOfLevel(Game().LevelNum()) == CloudFloor ? "Block/cloud" : "Block/stone"),
      StoneType(FloorOfLevel(Game().LevelNum())) {
    SetBehaviour<StoneEnterBehaviour>();
    Map->StoneBlocks.emplace_back(this);
}

void StoneBlock::GenerateBoomPartical() {
    ScatterDebris(DebrisOf(StoneType));
}

AirWallBlock::AirWallBlock(const CellSite& site) : WallBlock(site, "Block/stone") {
    // Blocking comes from WallBlock, so clearing the stone template's picture leaves the cell just
    // as impassable.
    GetSpriteRenderer()->Sprite = {};
}

// The picture is drawn for the left wall and its bottom corner, and turned for the other three.
TreeWallBlock::TreeWallBlock(const CellSite& site) : WallBlock(site, "Block/treeWall") {
    const bool isBottom = IndexY == 0, isTop = IndexY == Map->MaxNumY - 1;
    const bool isLeft = IndexX == 0, isRight = IndexX == Map->MaxNumX - 1;
    // The order of the tests settles the corners: bottom right turns 90 with the bottom row, top
    // right 180 with the right column, top left -90 with the top row. Bottom left matches no
    // branch and stays as drawn.
    if (isBottom && !isLeft)
        Object->SetLocalRotation(90);
    else if (isRight)
        Object->SetLocalRotation(180);
    else if (isTop)
        Object->SetLocalRotation(-90);
    if ((isBottom || isTop) && (isLeft || isRight)) GetSpriteRenderer()->Sprite = "treeWallCorner";
}

StarBlock::StarBlock(const CellSite& site) : WallBlock(site, "Block/Star") {
    GetSpriteRenderer()->Tint = MyTools::GetOneRandomElement(Game().ColorList);
}

void StarBlock::GenerateBoomPartical() {
    // The tint was drawn at random in the constructor, so it is read back here to make the pieces
    // match their star.
    ScatterDebris("Partical/StarFragmentPartical")->Get<Particles>()->Style.StartColor = GetSpriteRenderer()->Tint;
}

void CloudBlock::GenerateBoomPartical() {
    // A CloudBlock has no StoneType, so it names the cloud floor outright, which gives
    // "Partical/Stone3fragmentPartical".
    ScatterDebris(DebrisOf(CloudFloor));
}

void BuildSolidCell(ObjectRef object, Sprite sprite, const char* tag) {
    object->SetTag(tag);
    object->Add<SpriteRenderer>(sprite);
    object->Add<BoxCollider>(SolidSize, Contact::Solid);
}

void BuildDebris(ObjectRef object, Sprite piece, Color color) {
    // The GenerateBoomPartical overrides keep no handle to the debris, hence DestroyWhenDone.
    object->Add<Particles>(ParticleStyle{.Sprite = piece,
                                         .StartColor = color,
                                         .Burst = 16,
                                         .Lifetime = {0.45f, 0.85f},
                                         .Speed = {0.4f, 1.4f},
                                         .Size = {0.09f, 0.18f},
                                         .EndSize = 0.5f,
                                         .Spin = 360,
                                         .Drag = 3,
                                         .ShapeSize = Vec2(0.2f),
                                         .DestroyWhenDone = true});
}

}  // namespace Tessimar
