// Carries out the hub's requests with the kit's views and the engine. Ask for `Inst()` once before raising any.
#pragma once

#include "common/ui/view.h"
#include "engine/scene/singleton.h"

namespace OstraCommon::UI {

class OstraCommonUiAgent final : public Engine::Singleton<OstraCommonUiAgent> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Source>
    void Serve(Source& source, typename Source::Handler handler) {
        source.Add(handler);
        unsubscribers.push_back([&source, handler] { source.Remove(handler); });
    }

    void FoucusAction(Action action) { FocusActionList.push_back(std::move(action)); }
    void OnApplicationFocus(bool hasFocus);

    std::vector<Action> FocusActionList;
    std::vector<Action> unsubscribers;
};

}  // namespace OstraCommon::UI
