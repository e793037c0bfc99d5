/*
 * Picks one of the three layouts, in the settings or in the shipped defaults, and places the
 * controls from it. SavedControlLayout hands out a reference into the settings, so a caller that
 * writes through it edits them directly.
 */
#include "player/controls/control_layout.h"

#include "core/config/read_only_data_manager.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"

namespace Tessimar {

namespace {

// The settings and the shipped defaults name their three layouts alike.
auto& LayoutIn(auto& root, int scheme) {
    if (scheme == ControlScheme::TwoHands) return root.ScatterModeCtrlData;
    return scheme == ControlScheme::Slide ? root.SlideModeCtrlData : root.WholeModeCtrlData;
}

}  // namespace

const std::vector<CtrlData>& DefaultControlLayout(int scheme) {
    return LayoutIn(Game().ReadOnlyDataManager->ReadOnlyDataRootobject, scheme);
}

std::vector<CtrlData>& SavedControlLayout(int scheme) {
    std::vector<CtrlData>& layout = LayoutIn(Game().Settings(), scheme);
    // A short layout is replaced whole, not topped up: with five records saved, all five give way
    // to the default's. PlaceControls relies on this, as it indexes the list without a check.
    if (layout.size() < ControlCount) layout = DefaultControlLayout(scheme);
    return layout;
}

int SavedControlScheme() {
    const int scheme = Game().Settings().CtrlModeIndex;
    return scheme >= 0 && scheme < ControlScheme::Count ? scheme : ControlScheme::OneHand;
}

void PlaceControls(const ControlObjects& controls, int scheme, bool setScale) {
    const std::vector<CtrlData>& layout = SavedControlLayout(scheme);
    for (int i = 0; i < ControlCount; ++i) {
        controls[i]->Rect()->SetAnchoredPosition({layout[i].X, layout[i].Y});
        // With setScale false, a control shrunk to nothing stays so while its place changes.
        if (setScale) controls[i]->SetLocalScale({layout[i].Scale, layout[i].Scale, 1});
    }
}

}  // namespace Tessimar
