// The state pattern at its smallest: a context that starts, updates and ends one state at a time.
#pragma once

#include <memory>

namespace Quorvane::Utils {

struct IContext;

struct IState {
    virtual ~IState() = default;

    // True when the state asks for a change in place of its update.
    virtual bool Request() = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void End() = 0;

    IContext* Context = nullptr;  // set while the state is current
};

struct IContext {
    virtual ~IContext() = default;
    virtual std::shared_ptr<IState> State() const = 0;
    virtual void SetState(std::shared_ptr<IState> state) = 0;
    virtual void Update() = 0;
};

struct State : IState {
    bool Request() override { return false; }
    void Start() override {}
    void Update() override {}
    void End() override {}
};

class Context : public IContext {
public:
    std::shared_ptr<IState> State() const override { return _state; }

    void SetState(std::shared_ptr<IState> state) override {
        if (state == _state) return;
        if (const auto ended = _state) {
            ended->End();
            ended->Context = nullptr;
        }
        _state = state;
        if (!state) return;
        state->Context = this;
        state->Start();
    }

    void Update() override {
        // The copy keeps alive a state that replaces itself.
        if (const auto state = _state; state && !state->Request()) state->Update();
    }

private:
    std::shared_ptr<IState> _state;
};

}  // namespace Quorvane::Utils
