// Handing work to the main thread or to a worker, for code that does not know the engine.
#pragma once

#include "common/contracts.h"
#include "common/events/event.h"

namespace Quorvane::Utils {

class ILoom {
public:
    virtual ~ILoom() = default;

    virtual void RunOnMainThread(Action action, float delayTime) = 0;
    virtual void RunAsyncThread(Action action) = 0;
};

// Forwards to the injected dispatcher, and does nothing while there is none.
class LoomHelper final : public ILoom, public Common::IInject<ILoom> {
public:
    void Inject(std::shared_ptr<ILoom> loom) override { _iLoom = std::move(loom); }

    void RunOnMainThread(Action action, float delayTime) override {
        if (_iLoom) _iLoom->RunOnMainThread(std::move(action), delayTime);
    }

    void RunAsyncThread(Action action) override {
        if (_iLoom) _iLoom->RunAsyncThread(std::move(action));
    }

private:
    std::shared_ptr<ILoom> _iLoom;
};

}  // namespace Quorvane::Utils
