#include "drive/autoplay/tactics/final.h"

#include "drive/autoplay/errands.h"

namespace Drive::Autoplay {
namespace {

// A circle that still reacts to the role.
bool IsWaiting(const ObjectRef& circle) {
    const auto contact = circle ? circle->Get<BoxCollider>() : Handle<BoxCollider>();
    return contact && contact->Enabled();
}

}  // namespace

void FinalTactics::Advise(Plan& plan, Hands&) {
    // Once the friend is free, she walks the room in the boss's place: the room is then like any other.
    if (!_lover->isAlive) return RunErrands(plan);
    if (_lover->SmallCircleActiveNum() > 0) {
        for (const ObjectRef& circle : _lover->SmallCircleGameObjects)
            if (IsWaiting(circle)) plan.Goal(plan.CellAt(circle->Position()));
        return;
    }
    if (IsWaiting(_lover->BigCircleGameObject)) plan.Goal(plan.CellAt(_lover->BigCircleGameObject->Position()));
}

}  // namespace Drive::Autoplay
