// Gamepad and arrow-key navigation for controls that are made at run time.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace Tessimar {

class SwitchInputModule;

namespace UINavigationLibrary {

// Links each control, in each direction, to the nearest other one less than `maxAngle` degrees off that direction.
void CalculateNavigation(const std::vector<ObjectRef>& objects, float maxAngle);
void ClearSelectableNavigation(const std::vector<ObjectRef>& objects);
void ClearAllSelectableNavigation();

}  // namespace UINavigationLibrary

class UiNavigationManager final : public Engine::Singleton<UiNavigationManager> {
public:
    Handle<SwitchInputModule> switchInputModule;
    ObjectRef heightlightInst, lastSelect;

    void OnCreate() override;

    // A frame later, when the layout has placed it, selects the object (or nothing) and puts a frame around it.
    void Select(ObjectRef object, bool showKey, Vec2 sizeAdd = {}, Handle<ScrollView> scrollRect = {});

private:
    Routine SelectNextFrame(ObjectRef object, bool showKey);

    Vec2 _sizeAdd{0};
    Handle<ScrollView> _scrollRect;
};

void BuildSelectionHighlight(ObjectRef object);

}  // namespace Tessimar
