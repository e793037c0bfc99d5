// The loading scene: it holds the next scene back until its bar has filled.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace Tessimar {

class SwitchLogin final : public Component {
public:
    // The two notices are shown under the China policy only; either may be missing.
    SwitchLogin(std::string nextScene, ObjectRef firstNotice, ObjectRef secondNotice)
        : nextSceneName(std::move(nextScene)), info1(firstNotice), info2(secondNotice) {}

    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine AsynchronousLoadScene();

    std::string nextSceneName;
    ObjectRef info1, info2;
    Handle<Slider> ProcesSlider;
    std::shared_ptr<Engine::SceneLoad> ao;
    float _timeTicker = 0, _loadTimeTicker = 0;
};

void BuildLoadingScene();

}  // namespace Tessimar
