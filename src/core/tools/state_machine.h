// A state machine for a component: the states are an enumeration, the handlers are the component's own methods,
// named <State>_<Event> and bound when the machine is made.
//
//     Fsm = StateMachine<Mood>::Initialize(this);
//     Fsm->On(Mood::Sleep).Enter(&pillowCtrl::Sleep_Enter).Update(&pillowCtrl::Sleep_Update);
//     Fsm->ChangeState(Mood::Sleep);
//
// An enter or exit handler that returns a Routine makes the change wait for it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

class StateMachineRunner;

enum class StateTransition {
    Safe,       // lets a timed change that is under way finish
    Overwrite,  // cuts it short, and skips a timed exit
};

// The handlers of one state; any may be missing.
struct StateMapping {
    int state = 0;
    Action EnterCall, ExitCall, Finally, Update, LateUpdate, FixedUpdate;
    std::function<Routine()> EnterRoutine, ExitRoutine;
    std::function<void(ObjectRef)> OnCollisionEnter;
};

// Binds a component's methods to one state.
class StateBinder {
public:
    StateBinder(StateMapping& mapping, Component& component) : _mapping(mapping), _component(component) {}

    // clang-format off
    template <class C> StateBinder Enter(void (C::*method)()) { return Bind(_mapping.EnterCall, method); }
    template <class C> StateBinder Enter(Routine (C::*method)()) { return Bind(_mapping.EnterRoutine, method); }
    template <class C> StateBinder Exit(void (C::*method)()) { return Bind(_mapping.ExitCall, method); }
    template <class C> StateBinder Exit(Routine (C::*method)()) { return Bind(_mapping.ExitRoutine, method); }
    template <class C> StateBinder Finally(void (C::*method)()) { return Bind(_mapping.Finally, method); }
    template <class C> StateBinder Update(void (C::*method)()) { return Bind(_mapping.Update, method); }
    template <class C> StateBinder LateUpdate(void (C::*method)()) { return Bind(_mapping.LateUpdate, method); }
    template <class C> StateBinder FixedUpdate(void (C::*method)()) { return Bind(_mapping.FixedUpdate, method); }
    // clang-format on

    template <class C>
    StateBinder OnCollisionEnter(void (C::*method)(ObjectRef)) {
        return Bind(_mapping.OnCollisionEnter, method);
    }

private:
    template <class Slot, class C, class Signature>
    StateBinder Bind(Slot& slot, Signature C::*method) {
        slot = std::bind_front(method, &dynamic_cast<C&>(_component));
        return *this;
    }

    StateMapping& _mapping;
    Component& _component;
};

// The working of every machine, on states as plain numbers.
class IStateMachine : public Tracked {
public:
    IStateMachine(StateMachineRunner& runner, Handle<Engine::Component> component);

    Handle<Engine::Component> Component() const { return _component; }
    const StateMapping& CurrentStateMap() const { return *_currentState; }
    bool IsInTransition() const { return _isInTransition; }

protected:
    StateMapping& MappingOf(int state);
    const StateMapping& LastStateMap() const { return *_lastState; }
    void ChangeTo(int state, StateTransition transition);

private:
    virtual void RaiseChanged() = 0;

    bool DeferBehindTransition(StateMapping& next);
    void ChangeAtOnce(StateMapping& next);
    Routine RunTransition(StateTransition transition);
    Routine ChangeAfterTransition(int state);

    StateMachineRunner& _engine;
    Handle<Engine::Component> _component;
    std::map<int, StateMapping> _stateLookup;
    StateMapping _placeholder;
    StateMapping* _currentState = &_placeholder;
    StateMapping* _lastState = &_placeholder;
    StateMapping* _destinationState = &_placeholder;
    bool _isInTransition = false;
    Routine _currentTransition, _exitRoutine, _enterRoutine, _queuedChange;
};

template <class T>
class StateMachine;

// Owns the machines of one object, and calls the per-frame handlers of their current states.
class StateMachineRunner : public Component {
public:
    template <class T>
    Handle<StateMachine<T>> Initialize(Handle<Component> component) {
        auto machine = std::make_unique<StateMachine<T>>(*this, component);
        const Handle<StateMachine<T>> handle = machine.get();
        _stateMachineList.push_back(std::move(machine));
        return handle;
    }

    void OnFixedUpdate() override { Call(&StateMapping::FixedUpdate); }
    void OnUpdate() override { Call(&StateMapping::Update); }
    void OnLateUpdate() override { Call(&StateMapping::LateUpdate); }

private:
    void Call(Action StateMapping::*handler);

    std::vector<std::unique_ptr<IStateMachine>> _stateMachineList;
};

template <class T>
class StateMachine final : public IStateMachine {
public:
    using IStateMachine::IStateMachine;

    static Handle<StateMachine> Initialize(Handle<Engine::Component> component) {
        return component->Object->GetOrAdd<StateMachineRunner>()->Initialize<T>(component);
    }

    // `bind` is given the machine, to bind the handlers before the start state is entered.
    static Handle<StateMachine> Initialize(Handle<Engine::Component> component, T startState, const auto& bind) {
        const Handle<StateMachine> machine = Initialize(component);
        bind(*machine);
        machine->ChangeState(startState);
        return machine;
    }

    StateBinder On(T state) { return {MappingOf(static_cast<int>(state)), *Component()}; }

    // Changing to the current state does nothing.
    void ChangeState(T state, StateTransition transition = StateTransition::Safe) {
        ChangeTo(static_cast<int>(state), transition);
    }

    // Both give T's zero until there is such a state.
    T State() const { return static_cast<T>(CurrentStateMap().state); }
    T LastState() const { return static_cast<T>(LastStateMap().state); }

    Event<T> Changed;

private:
    void RaiseChanged() override { Changed.Raise(State()); }
};

}  // namespace Tessimar
