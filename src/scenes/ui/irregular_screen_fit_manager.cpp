/*
 * Works out, from the device model and the screen's pixel size, how large the canvas is and how
 * much of it the notches take, and moves objects by those amounts. Init runs from the constructor
 * and looks up the device before it sizes the canvas, because the notch heights come from the row
 * found. InitCanvas reads the active scene, so its results hold for the scene in which it was last
 * called. The other methods only read that shared state or the screen itself.
 */
#include "scenes/ui/irregular_screen_fit_manager.h"

#include <algorithm>

#include "core/config/config_rows.h"
#include "core/config/shipped_data.h"
#include "core/tools/my_scene_manager.h"
#include "engine/process_state.h"

namespace Tessimar {
namespace {

constexpr float DesignWidth = 360;
// The height is the one that InitCanvas takes for a narrow screen, so the two must change
// together.
constexpr Vec2 NarrowReferenceResolution{300, IrregularScreenFitManager::NarrowMenuSceneUiCanvasSizeHeight};

// A narrow screen that the table does not list is taken to lose one part in this many to its notch.
constexpr int UnknownNotchDivisor = 24;

void ShiftY(ObjectRef object, float distance) {
    if (object) object->Rect()->SetAnchoredPosition(object->Rect()->AnchoredPosition() + Vec2(0, distance));
}

}  // namespace

IrregularScreenFitManager& IrregularScreenFitManager::Instance() {
    static Engine::ProcessState::Lazy<IrregularScreenFitManager> instance;
    return instance.Get([] { return new IrregularScreenFitManager; });
}

void IrregularScreenFitManager::Init() {
    _deviceId = Device::Info().Model;
    GetNowDeviceData();
    InitCanvas();
}

void IrregularScreenFitManager::GetNowDeviceData() {
    std::string model = _deviceId;
    // The lookup uses '#' where the model has a comma: "iPhone12,1" is sought as "iPhone12#1".
    std::ranges::replace(model, ',', '#');
    IrregularScreenConfigData = nullptr;
    // The pointer refers to the table's own row, not to a copy. If several rows list the model,
    // the last one wins.
    for (const auto& row : ShippedData::Table<IrregularScreenConfig>().dataArray)
        if (std::ranges::count(row.Models, model) > 0) IrregularScreenConfigData = &row;
}

void IrregularScreenFitManager::InitCanvas() {
    const std::string& scene = Scenes::ActiveName();
    // On a narrow screen in any other scene, the size stays as it was. A 1080 x 1920 screen gets
    // 640 by 0.5625 * 640 + 1 = 361.
    if (!IsNarrowScreen() || scene == SceneName::Menu || scene == SceneName::Game) {
        UiCanvasSizeHeight = IsNarrowScreen() ? NarrowMenuSceneUiCanvasSizeHeight : NormalUiCanvasSizeHeight;
        UiCanvasSizeWidth = static_cast<int>(GetUiWidhSize(UiCanvasSizeHeight));
    }
    // Comes after the size, because the notch heights are scaled by it.
    MeasureNotches();
}

void IrregularScreenFitManager::MeasureNotches() {
    const auto canvasHeight = static_cast<float>(UiCanvasSizeHeight);
    if (const auto* row = IrregularScreenConfigData) {
        DownNotchUiCanvasHeight = canvasHeight / row->Screenheight * static_cast<float>(row->Downnotchsize);
        UpNotchUiCanvasHeight = canvasHeight / row->Screenheight * static_cast<float>(row->Upnotchsize);
        return;
    }
    const float screenHeight = Device::ScreenSize().y;
    // Whole pixels: a narrow screen 2400 high gives 100, which on a canvas 750 high makes 100 *
    // 750 / 2400 = 31.25 units.
    const int notchPixels = IsNarrowScreen() ? static_cast<int>(screenHeight) / UnknownNotchDivisor : 0;
    DownNotchUiCanvasHeight = 0;
    UpNotchUiCanvasHeight = static_cast<float>(notchPixels) * canvasHeight / screenHeight;
}

void IrregularScreenFitManager::FitCanvases(std::initializer_list<const char*> names) const {
    if (!IsNarrowScreen()) return;
    for (const char* name : names)
        GameObject::Require(name)->Get<Canvas>()->SetReferenceResolution(NarrowReferenceResolution);
}

float IrregularScreenFitManager::GetDeviceScreenRate() const {
    return Device::ScreenSize().y / Device::ScreenSize().x;
}

float IrregularScreenFitManager::GetUiWidhSize(int uiHeight) const {
    return Device::ScreenSize().x / Device::ScreenSize().y * static_cast<float>(uiHeight) + 1;
}

float IrregularScreenFitManager::GetPanelScale(ObjectRef panel) {
    const Handle<Canvas> canvas = panel->GetInParents<Canvas>();
    const IrregularScreenFitManager& screen = Instance();
    const Vec2 size =
        canvas ? canvas->Object->Rect()->Size() : Vec2(screen.UiCanvasSizeWidth, screen.UiCanvasSizeHeight);
    // The smaller ratio wins, so the panel fits both ways. A canvas of 338 x 750 gives min(0.94,
    // 1.17) = 0.94.
    return std::min(size.x / DesignWidth, size.y / static_cast<float>(NormalUiCanvasSizeHeight));
}

// The shift is relative to where the object is now, so a second call moves it a second time.
void IrregularScreenFitManager::SetUpGameObjectPosition(ObjectRef object) const {
    ShiftY(object, -UpNotchUiCanvasHeight);
}

void IrregularScreenFitManager::SetDownGameObjectPosition(ObjectRef object) const {
    ShiftY(object, DownNotchUiCanvasHeight);
}

}  // namespace Tessimar
