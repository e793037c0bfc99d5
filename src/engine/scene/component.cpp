/*
 * Turns changes of a component's enabled flag, its removal and its object's activity into
 * callbacks. Refresh compares the state wanted with _live, so calling it again with nothing
 * changed repeats neither OnEnable nor OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/stage.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (Object) Stage::Refresh(*this);
}

void Component::Remove() {
    Stage::ScheduleRemoval(*this);
}

Routine Component::StartRoutine(Routine routine) {
    routine.Start(this);
    return routine;
}

void Component::StopAllRoutines() {
    Routine::StopAllOf(*this);
}

void Component::WatchPlacement(bool isOn) {
    Object->_placementWatchers += isOn ? 1 : -1;
}

void Component::Refresh() {
    const auto isPresent = [this] { return !_removed && Object->IsActiveInScene(); };
    if (isPresent() && !_created) {
        _created = true;
        GuardedFor(*Object, [this] { OnCreate(); });
    }
    if (!isPresent()) StopAllRoutines();

    // Asked again, as OnCreate may have deactivated the object.
    const bool live = isPresent() && _enabled;
    if (live == _live) return;
    // Stored before the callback, so that a nested refresh from OnEnable sees the new state and
    // does not enable twice.
    _live = live;
    Object->NoteInterfaceChange();
    if (live)
        Stage::Enlist(*this);
    else
        Stage::Delist(*this);
    GuardedFor(*Object, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
