/*
 * Moves a machine between states held as numbers, with the old state's exit handlers and Finally
 * before the new state's enter handler. ChangeTo picks the path: ChangeAtOnce finishes within the
 * call, while a timed exit or enter becomes a RunTransition routine on the runner. _isInTransition
 * links the parts: it makes Safe requests wait or redirect the change, and keeps
 * StateMachineRunner::Call from running per-frame handlers meanwhile.
 */
#include "core/tools/state_machine.h"

namespace Tessimar {
namespace {

void CallIfBound(const Action& handler) {
    if (handler) handler();
}

}  // namespace

IStateMachine::IStateMachine(StateMachineRunner& runner, Handle<Engine::Component> component)
    : _engine(runner), _component(component) {}

StateMapping& IStateMachine::MappingOf(int state) {
    // Creates the mapping on first use. A std::map does not move its elements, so the state
    // pointers stay valid as more states are added.
    StateMapping& mapping = _stateLookup[state];
    mapping.state = state;
    return mapping;
}

void IStateMachine::ChangeTo(int state, StateTransition transition) {
    StateMapping& next = MappingOf(state);
    // Compares addresses, not numbers: the placeholder also holds state 0, so a first change to a
    // state numbered 0 still goes through.
    if (&next == _currentState) return;

    // A newer request replaces one still waiting in the queue.
    std::exchange(_queuedChange, {}).Stop();
    if (transition == StateTransition::Overwrite) {
        for (Routine* routine : {&_currentTransition, &_exitRoutine, &_enterRoutine})
            std::exchange(*routine, {}).Stop();
    } else if (DeferBehindTransition(next)) {
        return;
    }

    if (!_currentState->ExitRoutine && !next.EnterRoutine) return ChangeAtOnce(next);
    // Flag and destination are set before the routine starts, since it reads the one and clears
    // the other at its end.
    _isInTransition = true;
    _destinationState = &next;
    _currentTransition = RunTransition(transition);
    _engine.StartRoutine(_currentTransition);
}

// While the old state is still being left, only the destination changes; once the new one is being entered, the
// change has to wait its turn.
bool IStateMachine::DeferBehindTransition(StateMapping& next) {
    if (!_isInTransition) return false;
    if (_exitRoutine) {
        _destinationState = &next;
        return true;
    }
    if (_enterRoutine) _queuedChange = _engine.StartRoutine(ChangeAfterTransition(next.state));
    return static_cast<bool>(_enterRoutine);
}

void IStateMachine::ChangeAtOnce(StateMapping& next) {
    CallIfBound(_currentState->ExitCall);
    CallIfBound(_currentState->Finally);
    // The switch comes before the enter handler, so that a change requested there starts from the
    // new state.
    _lastState = std::exchange(_currentState, &next);
    CallIfBound(next.EnterCall);
    RaiseChanged();
    // The enter handler may itself have begun a timed change.
    _isInTransition = !_currentTransition.IsDone();
}

Routine IStateMachine::RunTransition(StateTransition transition) {
    // An exit routine takes the place of ExitCall. Overwrite skips that routine without falling
    // back to ExitCall, so such a state gets Finally alone.
    if (!_currentState->ExitRoutine) {
        CallIfBound(_currentState->ExitCall);
    } else if (transition != StateTransition::Overwrite) {
        _exitRoutine = _currentState->ExitRoutine();
        co_await _exitRoutine;
        _exitRoutine = {};
    }
    CallIfBound(_currentState->Finally);

    // The destination is read after the exit has ended, because a Safe request may have replaced
    // it during the wait.
    _lastState = std::exchange(_currentState, _destinationState);
    if (_currentState->EnterRoutine) {
        _enterRoutine = _currentState->EnterRoutine();
        co_await _enterRoutine;
        _enterRoutine = {};
    } else {
        CallIfBound(_currentState->EnterCall);
    }
    RaiseChanged();
    _isInTransition = false;
}

Routine IStateMachine::ChangeAfterTransition(int state) {
    while (_isInTransition) co_await NextFrame();
    // Cleared first, because ChangeTo stops whatever is queued, and that would be this very
    // routine.
    _queuedChange = {};
    ChangeTo(state, StateTransition::Safe);
}

void StateMachineRunner::Call(Action StateMapping::*handler) {
    // By position, since a handler may add a machine.
    for (std::size_t index = 0; index < _stateMachineList.size(); ++index) {
        const IStateMachine& machine = *_stateMachineList[index];
        const Handle<Component> owner = machine.Component();
        // A state with a timed enter gets its first Update after that routine has ended.
        if (!machine.IsInTransition() && owner && owner->Enabled()) CallIfBound(machine.CurrentStateMap().*handler);
    }
}

}  // namespace Tessimar
