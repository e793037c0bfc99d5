/*
 * Sends hazards from a used item to randomly drawn free cells of the room. The ball appears on its
 * cell at once, the mines fly out from the item, and the plane crosses the room before its marks
 * appear and explode. Tween completions carry each sequence on to its next step.
 */
#include "items/kinds/bomb_items.h"

#include "core/audio_manager.h"
#include "items/components/shots.h"
#include "items/item_tools.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr int MineCount = 5;
constexpr float MineFlightTime = 1;

// From the room's bottom left cell.
constexpr Vec2 PlaneStart{-2, 1.92f}, PlaneEnd{7, 1.92f};
constexpr float PlaneFlightTime = 1;
constexpr int FewestMarks = 5, MostMarks = 8;
constexpr float MarkTime = 0.7f;

// Runs when the mine has landed; its collider is enabled only then.
void OpenBoomTouch(ObjectRef mine) {
    mine->Get<BoxCollider>()->SetEnabled(true);
}

void BeginBoom(ObjectRef mark, bool isPlaySound) {
    // The position is read before the mark is removed.
    boomCircleCtrl::Explode(mark->Position(), isPlaySound);
    MyTools::KillGameObject(mark);
}

}  // namespace

void BounceBallItem::RealUseItem() {
    RemoveObject();
    if (const auto cell = DrawFreeCell(Rome))
        GenerateGameObject("bounceBall", CellPosition(Rome, *cell), Rome->RomeGameObject)->SetName("bounceBall");
}

void BoomberItem::RealUseItem() {
    // Read first, because the next line removes the object.
    const Vec3 origin = G->Position();
    RemoveObject();
    for (int i = 0; i < MineCount; ++i) {
        // A drawn cell stays in the free list, so two mines can land on the same one. A room
        // without free cells ends the loop.
        const auto cell = DrawFreeCell(Rome);
        if (!cell) return;
        const ObjectRef mine = GenerateGameObject("boomTouch", origin, Rome->RomeGameObject);
        mine->Tweens().Move(CellPosition(Rome, *cell), MineFlightTime).OnComplete([mine] { OpenBoomTouch(mine); });
    }
}

void BoomPlaneItem::RealUseItem() {
    // Only the grown picture goes. The item's own object stays, because it now flies as the plane
    // and is removed in AfterFly.
    MyTools::KillGameObject(AnimationGameObject);
    PlaySfx("sfx_whoosh");
    const Vec3 corner = CellPosition(Rome, {0, 0});
    // From x -2 to x 7 relative to the corner cell, the plane covers 9 units in one second at
    // constant height.
    G->SetPosition(corner + Vec3(PlaneStart, 0));
    G->Tweens().Move(corner + Vec3(PlaneEnd, 0), PlaneFlightTime).Ease(Ease::Linear).OnComplete([this] { AfterFly(); });
}

void BoomPlaneItem::AfterFly() {
    RemoveObject();
    // The range leaves out its upper bound, so the added 1 makes 8 marks possible: 5, 6, 7 or 8.
    const int marks = Random::Range(FewestMarks, MostMarks + 1);
    for (int i = 0; i < marks; ++i) {
        const auto cell = DrawFreeCell(Rome);
        if (!cell) return;
        const ObjectRef mark = MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "boomTarget",
                                                         CellPosition(Rome, *cell), CurrentRoomObject());
        // They all go off together, so one bang is enough.
        mark->Tweens().Scale(1, MarkTime).Ease(Ease::Linear).OnComplete([mark, i] { BeginBoom(mark, i == 0); });
    }
}

}  // namespace Tessimar
