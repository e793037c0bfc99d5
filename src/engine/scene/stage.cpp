/*
 * Holds the lists behind the life of components and objects, and walks them. Enlist queues a
 * component for its start and its per-frame steps, and Delist takes it out of the steps.
 * Destruction is queued first and carried out by RunDestruction. Queues are swapped out before
 * they are walked, so callbacks may add to them. This state is shared without a lock, so calls
 * belong on one thread.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <utility>

#include "engine/base/arena.h"
#include "engine/device/time.h"

namespace Engine {
namespace {

struct DelayedDestruction {
    ObjectRef Object;
    double Time;
};

std::vector<GameObject*> roots;

// The live components that override each per-frame step. One that leaves becomes a null until the next sweep.
std::array<std::vector<Component*>, 3> stepLists;

// Handles, since what they point to may be deleted before its turn; the walks skip the empty ones.
std::vector<Handle<Component>> pendingStarts, heldBack, pendingRemovals;
std::vector<ObjectRef> doomed;
std::vector<DelayedDestruction> delayedDestructions;
int buildDepth = 0;

}  // namespace

std::vector<GameObject*>& Stage::Roots() {
    return roots;
}

void Stage::Build(const Action& build) {
    struct Hold {
        Hold() { ++buildDepth; }
        ~Hold() { --buildDepth; }
    };
    {
        // The inner scope ends the hold before the depth is tested, even when `build` throws.
        const Hold hold;
        build();
    }
    // A template built inside a scene brings the depth from 2 back to 1 and returns here; the
    // scene's own build reaches 0 and refreshes everyone.
    if (buildDepth > 0) return;
    for (const Handle<Component>& component : std::exchange(heldBack, {}))
        if (component) component->Refresh();
}

void Stage::Refresh(Component& component) {
    if (buildDepth > 0)
        heldBack.emplace_back(&component);
    else
        component.Refresh();
}

// Each slot number is kept so that Delist can clear the entry without a search. Calls must
// therefore pair up: a Delist with an outdated slot would silence another component.
void Stage::Enlist(Component& component) {
    if (!component._started) pendingStarts.emplace_back(&component);
    for (int step = 0; step < Component::StepCount; ++step) {
        if (!component._interests.Steps[step]) continue;
        component._stepSlots[step] = stepLists[step].size();
        stepLists[step].push_back(&component);
    }
}

void Stage::Delist(Component& component) {
    for (int step = 0; step < Component::StepCount; ++step)
        if (component._interests.Steps[step]) stepLists[step][component._stepSlots[step]] = nullptr;
}

void Stage::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        for (const Handle<Component>& component : std::exchange(pendingStarts, {})) {
            // A component that is no longer live keeps _started false, so its next Enlist queues
            // it again. One queued twice is started once, as the exchange marks it at the first
            // visit.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            GuardedFor(*component->Object, [&] { component->OnStart(); });
        }
    }
}

void Stage::RunStep(Component::Step step, void (Component::*callback)()) {
    std::vector<Component*>& list = stepLists[step];
    // Closing gaps moves later components, so slots are renumbered: in [A, null, C], C goes from
    // slot 2 to 1.
    if (std::erase(list, nullptr) > 0)
        for (std::size_t slot = 0; slot < list.size(); ++slot) list[slot]->_stepSlots[step] = slot;

    // Whoever joins during the walk waits for the next one.
    for (std::size_t slot = 0, count = list.size(); slot < count; ++slot) {
        // Read afresh by index, because a callback may grow the list and move its storage, or turn
        // a later entry into null.
        Component* const component = list[slot];
        if (component && component->_started) GuardedFor(*component->Object, [&] { (component->*callback)(); });
    }
}

void Stage::RunFixedUpdates() {
    RunStep(Component::FixedUpdate, &Component::OnFixedUpdate);
}

void Stage::RunUpdates() {
    RunStep(Component::Update, &Component::OnUpdate);
}

void Stage::RunLateUpdates() {
    RunStep(Component::LateUpdate, &Component::OnLateUpdate);
}

// A delay of 2 at time 10 falls due in the first run at time 12 or later. Without a delay, _doomed
// keeps an object from being queued twice.
void Stage::ScheduleDestruction(GameObject& object, float delay) {
    if (delay > 0)
        delayedDestructions.push_back({&object, Time::Now() + delay});
    else if (!std::exchange(object._doomed, true))
        doomed.emplace_back(&object);
}

void Stage::ScheduleRemoval(Component& component) {
    pendingRemovals.emplace_back(&component);
}

void Stage::RunDestruction() {
    std::erase_if(delayedDestructions, [](const DelayedDestruction& entry) {
        if (entry.Object && entry.Time > Time::Now()) return false;
        if (entry.Object) entry.Object->Destroy();
        return true;
    });
    // Last callbacks may schedule further removals and destructions; the loop goes on until both
    // queues stay empty.
    while (!doomed.empty() || !pendingRemovals.empty()) {
        for (const Handle<Component>& component : std::exchange(pendingRemovals, {})) {
            if (!component) continue;
            // Must come before the erase below, which deletes the component along with its owning
            // pointer.
            Retire(*component);
            component->Object->NoteInterfaceChange();
            std::erase_if(component->Object->_components,
                          [leaving = component.Get()](const auto& entry) { return entry.get() == leaving; });
        }
        for (const ObjectRef& object : std::exchange(doomed, {}))
            if (object) DestroyNow(*object);
    }
}

// _removed is set first, so OnDestroy runs at most once, although both DestroyNow and Free come
// through here.
void Stage::Retire(Component& component) {
    if (std::exchange(component._removed, true)) return;
    component.Refresh();
    if (component._created) GuardedFor(*component.Object, [&] { component.OnDestroy(); });
}

void Stage::DestroyNow(GameObject& object) {
    // Everyone is told while the whole family can still be read.
    for (const Handle<Component>& component : object.GetAllInChildren<Component>()) Retire(*component);
    Free(object);
}

void Stage::Free(GameObject& object) {
    // A last callback may have added to the family.
    for (std::size_t i = 0; i < object._components.size(); ++i) Retire(*object._components[i]);
    while (!object._children.empty()) Free(*object._children.back());
    object.NoteInterfaceChange();
    std::vector<GameObject*>& siblings = object.Siblings();
    // The search runs from the back because Free takes children last first. The object must be in
    // the list; base() points one past the match, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    delete &object;
}

// The topmost ancestor decides, for a component by way of its object. Targets of other kinds, and
// those under a Stored root, lose their tweens.
bool Stage::KeepsTweens(Tracked& target) {
    const auto* component = dynamic_cast<Component*>(&target);
    const GameObject* object = component ? component->Object.Get() : dynamic_cast<GameObject*>(&target);
    while (object && object->_parent) object = object->_parent;
    return object && object->_survival == GameObject::Survival::Kept;
}

void Stage::Unload() {
    for (GameObject* root : roots)
        if (root->_survival == GameObject::Survival::None) root->Destroy();
    RunDestruction();
    // Comes after the destruction, so tweens begun by last callbacks are ended too.
    Tweens::KillUnless(KeepsTweens);
    FreeSceneObjects();
}

void Stage::UnloadEverything() {
    EndRun();
    // An OnDestroy may create new top-level objects, so this repeats until no root is left,
    // clearing the survival marks each time.
    while (!roots.empty()) {
        for (GameObject* root : roots) root->_survival = GameObject::Survival::None;
        Unload();
    }
    FreeSceneObjects();
}

}  // namespace Engine
