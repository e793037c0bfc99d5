/*
 * Loads the settings and fits them to the shipped palette, so that each shipped colour slot
 * exists, and derives the effects' scale from the screen height.
 */
#include "core/save/game_set_manager.h"

#include "core/data_manager.h"
#include "core/save/save_file.h"

namespace Tessimar {
namespace {

constexpr float MenuOrthographicSize = 5.5f;
constexpr float PixelsPerEffectUnit = 200;
constexpr float EffectScale = 2;

// The menu shows a button for each shipped slot, whatever the file holds.
void CompletePalette(GameSetRootobject& settings) {
    const std::vector<AllColor> shipped = SettingsFile.Default().AllColor;
    while (settings.AllColor.size() < shipped.size()) settings.AllColor.push_back(shipped[settings.AllColor.size()]);
    // The limit is the shipped count, so an index into further colours of the file goes back to 0
    // as well.
    if (settings.NowColorIndex < 0 || settings.NowColorIndex >= std::ssize(shipped)) settings.NowColorIndex = 0;
}

}  // namespace

void GameSetManager::ReadJsonData() {
    GameSetRootobject = SettingsFile.Read();
    CompletePalette(GameSetRootobject);
}

void GameSetManager::SaveSetToJson() const {
    SettingsFile.Write(GameSetRootobject);
}

void GameSetManager::Init() {
    OrthographicSize = MenuOrthographicSize;
    Game().MainCamera = Camera::Main();
    Game().MainCamera->OrthographicSize = OrthographicSize;
    // A screen 1080 high gives 1080 / 200 / 5.5 * 2, about 1.96. OrthographicSize must be set
    // first, as it divides here.
    UiCameraScale = Device::ScreenSize().y / PixelsPerEffectUnit / OrthographicSize * EffectScale;
}

void GameSetManager::SetColor(int index, int hueValue) {
    GameSetRootobject.AllColor.at(index).LowHueValue = hueValue;
}

}  // namespace Tessimar
