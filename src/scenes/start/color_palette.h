// The menu's colour slots. The chosen slot turns the hue of the whole picture, the slots' own buttons included, so
// each button is tinted relative to the chosen one.
#pragma once

#include <array>

#include "core/prelude.h"

namespace Tessimar {

class ColorPalette {
public:
    static constexpr int ColorCount = 5, HueRange = 359;

    // Finds the controls and applies the stored choice. Nothing here saves the settings.
    void Bind();

private:
    void SetColor(int index);
    void OnSliderChanged(float value);

    std::array<Handle<Image>, ColorCount> _colorChoiceFrameImageList, _colorChoiceButtonImageList;
    Handle<Slider> _colorSlider;
    Handle<Text> _hueValueText;
};

// The fully saturated colour of a hue in [0, HueRange).
Color ColorOfHue(int hue);

}  // namespace Tessimar
