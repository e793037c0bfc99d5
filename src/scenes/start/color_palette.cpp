/*
 * Keeps the chosen slot, the slots' hues and the controls in step, with the settings object as the
 * one store of both. A click on a slot goes to SetColor, and a move of the slider first writes the
 * new hue into the current slot and then goes there too. Bind has to run first, since SetColor
 * uses the controls it finds.
 */
#include "scenes/start/color_palette.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "player/movement/camera.h"
#include "scenes/ui/scene_parts.h"
#include "scenes/ui/utilities.h"

namespace Tessimar {

Color ColorOfHue(int hue) {
    const float sixths = 6 * static_cast<float>(hue) / ColorPalette::HueRange;
    // A channel is full within one sixth of its peak and gone from two sixths on. The remainder
    // makes the distance wrap, so hue 0 and hue 359 both give pure red.
    const auto channel = [sixths](float peak) {
        return std::clamp(2 - std::abs(std::remainder(sixths - peak, 6.0f)), 0.0f, 1.0f);
    };
    return {channel(0), channel(2), channel(4)};
}

void ColorPalette::Bind() {
    // A settings file that was edited by hand may lack slots.
    GameSetRootobject& settings = Game().Settings();
    while (std::ssize(settings.AllColor) < ColorCount)
        settings.AllColor.push_back({static_cast<int>(settings.AllColor.size())});

    _hueValueText = Named<Text>("ColorHueValue");
    _colorSlider = Named<Slider>("ColorSlider");
    _colorSlider->OnChanged.Add([this](float value) { OnSliderChanged(value); });
    for (int i = 0; i < ColorCount; ++i) {
        const std::string buttonName = fmt::format("C{}Color", i);
        _colorChoiceFrameImageList[i] = Named<Image>(fmt::format("C{}", i));
        _colorChoiceButtonImageList[i] = Named<Image>(buttonName);
        OnClick(buttonName, [this, i] {
            SetColor(i);
            PlayButtonSound();
        });
    }
    SetColor(std::clamp(settings.NowColorIndex, 0, ColorCount - 1));
}

void ColorPalette::SetColor(int index) {
    GameSetRootobject& settings = Game().Settings();
    // The index goes in before the slider moves below, because the slider's callback writes its
    // value into whichever slot is current.
    settings.NowColorIndex = index;
    const int hue = settings.AllColor[index].ChangeHueValue;
    Camera::Main()->Object->Get<CameraSetColor>()->SetHue(hue);
    _hueValueText->SetContent(std::to_string(hue));
    _hueValueText->Tint = ColorOfHue(hue);
    for (int i = 0; i < ColorCount; ++i) {
        AllColor& slot = settings.AllColor[i];
        // With hue 100 chosen, a slot of hue 140 is tinted as 40 and the chosen one as 0; the
        // camera's turn by 100 then brings both to their true hues.
        slot.DisplayHueValue = Common::ClampLoop(slot.ChangeHueValue - hue, 0, HueRange);
        _colorChoiceButtonImageList[i]->Tint = ColorOfHue(slot.DisplayHueValue);
        _colorChoiceFrameImageList[i]->SetEnabled(i == index);
    }
    _colorSlider->SetValue(static_cast<float>(hue));
}

// Choosing the colour again moves the slider to the whole number, which comes back here once more.
void ColorPalette::OnSliderChanged(float value) {
    GameSetRootobject& settings = Game().Settings();
    settings.AllColor[settings.NowColorIndex].ChangeHueValue = static_cast<int>(value);
    SetColor(settings.NowColorIndex);
}

}  // namespace Tessimar
