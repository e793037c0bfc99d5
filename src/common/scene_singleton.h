// The base of the library's singleton components: like the engine's, but it takes its object away when the
// application quits, while the stores still stand.
#pragma once

#include "engine/device/device.h"
#include "engine/scene/singleton.h"

namespace OstraCommon::Util {

template <class T>
class Singleton : public Engine::Singleton<T> {
public:
    ~Singleton() override { Engine::Application::Quitting().Remove(quitListener); }

protected:
    virtual void OnApplicationQuit() { this->Object->Destroy(); }

private:
    Engine::ListenerId quitListener = Engine::Application::Quitting().Add([this] { OnApplicationQuit(); });
};

}  // namespace OstraCommon::Util
