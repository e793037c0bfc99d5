/*
 * Builds what a room shows but does not play with: floors, drifting specks, the backdrop and
 * signs. The free functions hang components on an object that they are given or create. A tiled
 * floor takes two steps: BuildTiledFloor adds the renderer and the mapping, and GeneratePanel then
 * fills that renderer's mesh from the grid counts. RoomSign goes the other way and works out a
 * finished board's place on the screen.
 */
#include "world/rooms/scenery.h"

#include "common/style/palette.h"
#include "world/grid/point.h"

namespace Tessimar {
namespace {

constexpr int TilesAcross = 2;
// The corners go round the square in order, so adding a number of turns modulo four rotates a
// tile. With one turn, corner 3 wraps to corner 0. Any other order would twist the picture.
constexpr Vec2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr int CornerCount = std::size(Corners);
constexpr int QuadCorners[] = {0, 1, 2, 0, 2, 3};

// Reaches beyond every room of a level, on any screen.
constexpr Vec2 BackdropSize{30, 36};
constexpr Vec3 BackdropPosition{2, 9, 200};

constexpr float SignDepth = 0.5f, SignHeightInLines = 3.2f;

// The floor fades out under the outer wall, so that no square edge shows around its rounded one.
void AddQuad(Mesh& mesh, Vec2 cell, Vec2 gridSize) {
    RandomGenerator& random = Random::Cosmetic();
    const Vec2 tile{random.Range(0, TilesAcross), random.Range(0, TilesAcross)};
    const int turns = random.Range(0, CornerCount);
    for (const int corner : QuadCorners) {
        const Vec2 at = cell + Corners[corner];
        // Exact comparison works because the corners are whole numbers. On a 5 by 4 grid, corner
        // (5, 2) is clear and (4, 2) is opaque, so the fade spans the outermost cell.
        const bool isOnEdge = at.x == 0 || at.y == 0 || at.x == gridSize.x || at.y == gridSize.y;
        // The index is taken before the vertex is added, so it names that vertex: 0 to 5 for the
        // first cell, 6 to 11 for the second. Cells share no vertices, since each has its own tile
        // and turn.
        mesh.Triangles.push_back(static_cast<int>(mesh.Vertices.size()));
        mesh.Vertices.push_back({.Position = at * CellPitch,
                                 .Uv = (tile + Corners[(corner + turns) % CornerCount]) / float{TilesAcross},
                                 .Tint = Colors::White.WithAlpha(isOnEdge ? 0 : 1)});
    }
}

}  // namespace

// Needs both counts set and a MeshRenderer on the object. Counts left at 0 give an empty mesh, and
// another call replaces the mesh with newly drawn tiles.
void FloorMeshMapping::GeneratePanel() {
    Mesh mesh;
    for (int y = 0; y < MeshGridNumY; ++y)
        for (int x = 0; x < MeshGridNumX; ++x) AddQuad(mesh, {x, y}, {MeshGridNumX, MeshGridNumY});
    Object->Get<MeshRenderer>()->Mesh = std::move(mesh);
}

void BuildTiledFloor(ObjectRef object, Sprite tiles) {
    object->Add<MeshRenderer>()->Sprite = tiles;
    object->Add<FloorMeshMapping>();
}

void BuildSkyFloor(ObjectRef object) {
    object->Add<SpriteRenderer>("floorSky");
    const ObjectRef pattern = GameObject::Create("pattern", object);
    pattern->SetLocalPosition({0, 0, -1});
    const auto tiles = pattern->Add<SpriteRenderer>("skyPattern");
    tiles->IsTiled = true;
    tiles->Material.Look = Material::Effect::Shade;
}

void BuildWeather(ObjectRef object, Sprite speck, Color color, float direction, float speed, float rate) {
    object->Add<Particles>(ParticleStyle{.Sprite = speck,
                                         .StartColor = color,
                                         .Rate = rate,
                                         .Lifetime = {1.5f, 2.5f},
                                         .Speed = {speed / 2, speed},
                                         .Size = {0.04f, 0.08f},
                                         .EndSize = 0.6f,
                                         .Direction = direction,
                                         .Spread = 60,
                                         .Spin = 60});
}

void AddFloorBackdrop(int floor) {
    const ObjectRef backdrop = GameObject::Create("Backdrop");
    backdrop->SetPosition(BackdropPosition);
    const auto picture = backdrop->Add<SpriteRenderer>(fmt::format("floorBackdrop{}", floor));
    picture->DrawnSize = BackdropSize;
    picture->IsTiled = true;
}

Bounds RoomSign::ScreenBounds() const {
    const Vec2 half = Object->Get<SpriteRenderer>()->DrawnSize / 2.0f;
    const Bounds world = Object->WorldTransform().Apply(Bounds{-half, half});
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera the result is an empty Bounds.
    if (!camera) return {};
    const Vec2 a = camera->WorldToScreen(world.Min), b = camera->WorldToScreen(world.Max);
    // Sorts the two corners again, in case the projection turns an axis over.
    return {glm::min(a, b), glm::max(a, b)};
}

void AddSign(ObjectRef room, Vec2 position, float width, const std::string& term, float textSize) {
    const ObjectRef sign = GameObject::Create(term, room);
    sign->SetLocalPosition({position, SignDepth});
    // The board's height follows the text: a size of 0.1 gives 0.32.
    sign->Add<SpriteRenderer>("signBoard")->DrawnSize = {width, textSize * SignHeightInLines};
    sign->Add<Text>(TextStyle{.Size = textSize, .Tint = Palette::Cream, .LineSpacing = 1.1f})->SetTerm(term);
    sign->Add<RoomSign>();
}

}  // namespace Tessimar
