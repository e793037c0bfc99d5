/*
 * Counts, for each cell and direction, the monster roads that leave that way, and shows an arrow
 * while the count is above 0. The arrows hang under one parent object, so switching that parent
 * hides or reveals them without touching the counts. The components at the end serve a monster's
 * road line and the dots of a path, which fade and are then destroyed once the player leaves them.
 */
#include "world/grid/display_road_system.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/movement/move_ctrl.h"
#include "world/grid/block.h"

namespace Tessimar {
namespace {

constexpr float ArrowDepth = -1;
// A dot is touched wherever the role can eat the ball under it, so that none is left behind by a role that turns
// back from a ball it has just eaten.
constexpr float DotFadeTime = 0.5f, DotRadius = MoveCtrl::EatBallDistance - MoveCtrl::RoleRadius + 0.01f;

// The order ties steps, names, sprites and _arrows together by index.
constexpr Point ArrowSteps[] = {Steps::Up, Steps::Down, Steps::Left, Steps::Right};
constexpr const char* ArrowNames[] = {"upArrow", "downArrow", "leftArrow", "rightArrow"};

std::size_t ArrowOf(Point step) {
    // An unknown step gives 4, which makes the callers' at() throw.
    return std::ranges::find(ArrowSteps, step) - std::begin(ArrowSteps);
}

}  // namespace

void DispLayRoadPoint::CreateArrows(ObjectRef parent, Point cell, const std::array<Sprite, 4>& sprites) {
    for (std::size_t index = 0; index < _arrows.size(); ++index) {
        const ObjectRef arrow = GameObject::Create(ArrowNames[index], parent);
        arrow->SetActive(false);
        arrow->SetLocalPosition(CellOffset(cell, ArrowDepth));
        arrow->Add<SpriteRenderer>(sprites[index]);
        _arrows[index].Object = arrow;
    }
}

int DispLayRoadPoint::Count(Point step) const {
    return _arrows.at(ArrowOf(step)).Count;
}

void DispLayRoadPoint::Add(Point step, int change) {
    Arrow& arrow = _arrows.at(ArrowOf(step));
    arrow.Count += change;
    if (arrow.Count < 0) Log::Info("a road arrow's count fell to {}", arrow.Count);
    // With two roads, taking one back leaves the arrow on and taking the second hides it. Counting
    // also works before the arrows exist.
    if (arrow.Object) arrow.Object->SetActive(arrow.Count > 0);
}

void DispLayRoadPoint::Refresh() {
    // Adding 0 changes no count but sets each arrow's visibility again.
    for (const Point step : ArrowSteps) Add(step, 0);
}

void DispLayRoadPoint::Clear() {
    for (const Point step : ArrowSteps) Add(step, -Count(step));
}

DisplayRoadSystem::DisplayRoadSystem(int rows, int columns, ObjectRef room)
    : DisplayPointsArray2(rows, columns), _allArrow(GameObject::Create("AllArrow", room)) {
    _allArrow->SetActive(Game().LastItemManager->IsHaveProphetEye);
    const std::array<Sprite, 4> sprites{"roadArrow1", "roadArrow2", "roadArrow3", "roadArrow4"};
    for (const Point p : DisplayPointsArray2.Points()) DisplayPointsArray2[p].CreateArrows(_allArrow, p, sprites);
}

void DisplayRoadSystem::Active() {
    _allArrow->SetActive(true);
}

void DisplayRoadSystem::FreshDisplay() {
    for (DispLayRoadPoint& point : DisplayPointsArray2) point.Refresh();
}

void DisplayRoadSystem::CleanDisplay() {
    for (DispLayRoadPoint& point : DisplayPointsArray2) point.Clear();
}

void roadLineCtrl::OnUpdate() {
    if (Monster) Monster->DisplayRoadLine(Object->Get<LineRenderer>());
}

void roadLinePointDel::OnTriggerExit(ObjectRef other) {
    if (other->Tag() != "Player") return;
    // The callback holds its own copy of the dot's handle, as it runs only after the 0.5 second
    // fade.
    Object->Get<SpriteRenderer>()->Tweens().Fade(0, DotFadeTime).OnComplete([dot = Object] {
        MyTools::KillGameObject(dot);
    });
}

void BuildRoadLinePoint(ObjectRef object) {
    // OnTriggerExit fetches this renderer to fade the dot.
    object->Add<SpriteRenderer>();
    object->Add<CircleCollider>(DotRadius);
    object->Add<roadLinePointDel>();
}

}  // namespace Tessimar
