// A behaviour attached to a scene object. Override the steps you need; the engine calls only those.
#pragma once

#include <array>

#include "engine/base/handle.h"
#include "engine/task/routine.h"

namespace Engine {

class GameObject;
using ObjectRef = Handle<GameObject>;

class Component : public Tracked {
public:
    // Set before the creation step; not yet there in the constructor.
    ObjectRef Object;

    // The creation step: inside Instantiate or Add, or at the first activation of an inactive object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    // The start step: once, before the first update, after the creator has filled in the fields.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts of this object's own colliders. At least one side of a trigger contact is a trigger.
    virtual void OnTriggerEnter(ObjectRef /*other*/) {}
    virtual void OnTriggerStay(ObjectRef /*other*/) {}
    virtual void OnTriggerExit(ObjectRef /*other*/) {}
    virtual void OnCollisionEnter(ObjectRef /*other*/) {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // Enabled, on an object that is active in the scene.
    bool IsLive() const { return _live; }
    bool HasStarted() const { return _started; }

    // Removes this component at the end of the frame.
    void Remove();

    // Runs the routine up to its first wait. It stops when the object is deactivated or the component removed.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // While on, OnPlacementChanged hears each time the object's world placement goes out of date, by its own move or
    // by a parent's. Calls are counted: turn it off as often as on.
    void WatchPlacement(bool isOn);

private:
    friend class GameObject;
    friend class Stage;

    enum Step { FixedUpdate, Update, LateUpdate, StepCount };

    // Which steps the concrete class overrides, so that the others cost nothing.
    struct Interests {
        std::array<bool, StepCount> Steps{};
        bool Contacts = false, Stays = false;
    };

    template <class T>
    static constexpr Interests InterestsOf() {
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(ObjectRef);
        // A private or protected override fails these tests too, which is the answer we want.
        // clang-format off
        return {{!requires { requires std::same_as<decltype(&T::OnFixedUpdate), Plain>; },
                 !requires { requires std::same_as<decltype(&T::OnUpdate), Plain>; },
                 !requires { requires std::same_as<decltype(&T::OnLateUpdate), Plain>; }},
                !requires { requires std::same_as<decltype(&T::OnTriggerEnter), Contact>;
                            requires std::same_as<decltype(&T::OnTriggerStay), Contact>;
                            requires std::same_as<decltype(&T::OnTriggerExit), Contact>;
                            requires std::same_as<decltype(&T::OnCollisionEnter), Contact>; },
                !requires { requires std::same_as<decltype(&T::OnTriggerStay), Contact>; }};
// clang-format on
}

// Catches up with the enabled flag and the object's activity.
void Refresh();

virtual void OnPlacementChanged() {}

Interests _interests;
std::array<std::size_t, StepCount> _stepSlots{};
bool _enabled = true, _created = false, _live = false, _started = false, _removed = false;
}
;

}  // namespace Engine
