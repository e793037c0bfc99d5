/*
 * Runs the title screen from the loading of the saves to the step into the home scene. OnCreate
 * prepares the saves and the canvases; OnStart then starts the services, places the controls,
 * binds them and shows the stored settings, in that order. Flags record which panel is out, and
 * the setters compare against them so that clicks and slides happen only on a change. The sheets,
 * the tray and the links depend on one another: showing a sheet hides the tray, and closing the
 * colours sheet also saves the settings.
 */
#include "scenes/start/menu_gate.h"

#include <nlohmann/json.hpp>

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/config/shipped_data.h"
#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/save/save_bootstrap.h"
#include "core/tools/my_scene_manager.h"
#include "identity/real_name_program.h"
#include "items/last_item_manager.h"
#include "platform/channel.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"
#include "scenes/start/game_life.h"
#include "scenes/start/save_notices.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

constexpr int FrameRate = 60;
constexpr float UiMoveTime = 0.3f;
constexpr Color SwitchedOnColor{1, 0.37f, 0.37f, 1};
// The bar hangs by its middle from the screen's right edge. At 51 its left side is 51 - 48 = 3
// units outside the screen; at -42 its right side still stands 6 units over the edge.
constexpr float BarShownX = -42, BarHiddenX = 51, BarY = 80, BarWidth = 96;
constexpr float PanelHiddenX = -650;

// The tray's rows and the room between them. A caption hangs 18 units into the gap under its icon, so a gap below
// the narrowest would crowd it. The logo sways and swells a little, hence the clearance.
constexpr float TrayRowHeight = 34, TrayWidestGap = 28, TrayNarrowestGap = 24, LogoClearance = 6;

bool IsChinaPolicy() {
    return CountryAndChanelManager::Instance().IsUseChinaPolicy;
}

void SlidePanel(const char* name, bool isShown) {
    GameObject::Require(name)->Tweens().AnchoredMoveX(isShown ? 0 : PanelHiddenX, UiMoveTime);
}

void ShowSwitch(Handle<Image> icon, bool isOn) {
    icon->Tint = isOn ? SwitchedOnColor : Colors::White;
    // The settings button has no such stroke and shows its state by tint alone.
    if (const ObjectRef stroke = icon->Object->Child("Off")) stroke->SetActive(!isOn);
}

Bounds WorldBoundsOf(const ObjectRef& object) {
    return object->WorldTransform().Apply(object->Rect()->LocalBounds());
}

// Spaces the settings tray's rows so that, opened, it ends below the logo, however many rows the channel shows; where
// even the narrowest gaps leave it too tall, the tray is drawn smaller from its foot.
void FitTrayBelow(const ObjectRef& tray, const ObjectRef& logo) {
    // Only active rows count, so rows that the channel does without must be hidden before this
    // runs.
    const auto rows = static_cast<float>(
        std::ranges::count_if(tray->Children(), [](const ObjectRef& row) { return row->IsActive(); }));
    const Bounds trayBox = WorldBoundsOf(tray);
    // The two boxes are compared in world space, as tray and logo have different parents, and the
    // distance is then turned back into the tray's own units.
    const float unitsPerWorld = tray->Rect()->Size().y / trayBox.Size().y;
    const float room = (WorldBoundsOf(logo).Min.y - trayBox.Min.y) * unitsPerWorld - LogoClearance;
    // The padding above and below is one gap more at each end.
    const float gap = std::clamp((room - rows * TrayRowHeight) / (rows + 1), TrayNarrowestGap, TrayWidestGap);
    const auto layout = tray->Get<VerticalLayout>();
    layout->Spacing = gap;
    layout->Padding.y = gap;
    const float height = rows * TrayRowHeight + (rows + 1) * gap;
    tray->SetLocalScale(std::min(room / height, 1.0f));
}

void OpenLink(const char* key) {
    // The addresses are read at each click. A key that the text lacks makes at() throw.
    Application::OpenUrl(nlohmann::json::parse(ShippedData::ReadText("MenuLinks")).at(key).get<std::string>());
}

void StartRolesFloating() {
    struct Floater {
        const char* Name;
        Vec2 Start;
        float Duration, Delay;
    };
    constexpr Floater floaters[] = {
        {"Seller", {-163, 156}, 1, 0.03f},     {"Eye", {175, 150}, 1, 0.04f},
        {"Angel", {-85, -7}, 1, 0.15f},        {"Tooth", {103, 0}, 0.63f, 0.15f},
        {"Bomber", {-161, -119}, 0.91f, 0.3f}, {"Balloon", {160, -124}, 1, 0.44f},
        {"Ghost", {-138, -236}, 0.87f, 0.06f}, {"LockMan", {139, -243}, 1, 0.51f},
    };
    constexpr float rise = 14;
    // Each role swings between its start and 14 units above it, endlessly. The differing delays
    // and durations keep the roles from moving in step.
    for (const Floater& floater : floaters) {
        const ObjectRef role = GameObject::Require(floater.Name);
        role->Rect()->SetAnchoredPosition(floater.Start);
        role->SetLocalScale({2, 2, 1});
        role->Tweens()
            .AnchoredMoveY(floater.Start.y + rise, floater.Duration)
            .Delay(floater.Delay)
            .Ease(Ease::Linear)
            .Loops(Endless, LoopMode::BackAndForth);
    }
}

void LoadHome() {
    Game().FirstReadAndCreateRoleFaceData();
    MySceneManager::LoadScene(SceneName::Home, DataManager::BeforeLoadSceneDo);
}

void Begin() {
    // The stored game is read before the home scene is asked for.
    Game().GameDataManager->ReadJsonData();
    LoadHome();
}

}  // namespace

void SwitchSoundWithClick(bool on) {
    // The click sounds before the volume drops to 0, or after it has risen from 0.
    if (!on) PlayButtonSound();
    AudioManager::SetSound(on ? MenuGate::DefaultAudioNum : 0);
    if (on) PlayButtonSound();
}

void MenuGate::OnCreate() {
    // The time scale outlives a scene, so a run left while paused would otherwise leave the menu
    // standing still.
    Time::SetScale(1);
    BootstrapSaves();
    auto& screen = IrregularScreenFitManager::Instance();
    screen.FitCanvases({"Canvas", "CanvasForColorBar"});
    screen.InitCanvas();
}

void MenuGate::OnStart() {
    StartServices();
    DataManager& game = Game();
    // Lets the back key's handler reach CloseOpenedPanel while this scene is active.
    game.MenuGate = this;
    game.IsUiCenter = false;
    game.LastItemManager->IsHaveProphetEye = false;
    game.MainCamera = Camera::Main();
    // Both cameras get the same size, so that the hue slider on the second canvas lines up with
    // the sheet on the first.
    for (const auto& camera : {game.MainCamera, Named<Camera>("CameraForColorbar")})
        camera->OrthographicSize = game.GameSetManager->OrthographicSize;

    Named<Text>("VersionNumber")->SetContent(GameConfigManager::GetInstance().GetClientVersion());
    PlaceControls();
    BindControls();
    ShowAudioSettings();
    _palette.Bind();
    SdkManager::Instance().initPay("");

    game.Settings().AllowPrivacy = true;
    CheckPrivacyState();
    ShowLinks(true);
    StartRolesFloating();
}

// Must come before PlaceControls: it hides the identity row where the China policy is off, and the
// tray is spaced by the rows still active.
void MenuGate::StartServices() {
    if (IsChinaPolicy())
        OstraRealName::Example::RealNameProgram::Instance().Init();
    else
        GameObject::Require("NameAgeSetting")->SetActive(false);
    GameLifeManager::GetInstance();
    SaveNoticeCtrl::Start();
    SdkManager::Instance().initPay("");
    SdkManager::Instance().initStatistics("");
    Application::SetTargetFrameRate(FrameRate);
    Tweens::SetTimeScale(1);
    ObjectPool::GetInstance();
    MonetizeManager::GetInstance();
    AudioManager::GetInstance().PlayMusic("");
}

void MenuGate::PlaceControls() {
    const auto& screen = IrregularScreenFitManager::Instance();
    const Vec2 canvasSize(screen.UiCanvasSizeWidth, screen.UiCanvasSizeHeight);
    GameObject::Require("SceneShadow")->Rect()->SetSize(canvasSize);
    // A sheet's window keeps its share of the screen, and the hue slider, on a canvas of its own, keeps its place on
    // the colours sheet's window.
    const float scale = IrregularScreenFitManager::GetPanelScale(GameObject::Require("Canvas"));
    // The sheet takes the canvas size so that its shade covers the whole screen, and only the
    // window on it is scaled. All three start outside the left edge.
    for (const char* name : {"PalettePanel", "LanguagePanel", "SetNameAndAgePanel"}) {
        const ObjectRef sheet = GameObject::Require(name);
        sheet->Rect()->SetSize(canvasSize);
        sheet->Rect()->SetAnchoredPosition({PanelHiddenX, 0});
        sheet->RequireChild("Window")->SetLocalScale({scale, scale, 1});
    }
    const auto slider = GameObject::Require("ColorSlider")->Rect();
    // The height is scaled along with the window: a slider 42 units below the middle stands 21
    // below it at a scale of 0.5.
    slider->SetAnchoredPosition({PanelHiddenX, slider->AnchoredPosition().y * scale});
    slider->Object->SetLocalScale({scale, scale, 1});

    // The roles spread to the screen's edges, so they narrow with it.
    const ObjectRef roles = GameObject::Require("Roles");
    // Multiplies the scale the roles were built with. A panel scale above 1 leaves them as they
    // are, since growing would push them off the sides.
    roles->SetLocalScale(roles->LocalScale().x * std::min(scale, 1.0f));

    _verBar = GameObject::Require("VerBar");
    _verBar->Rect()->SetSize({BarWidth, canvasSize.y});
    _verBar->Rect()->SetAnchoredPosition({BarHiddenX, BarY});
    _settingImage = Named<Image>("Setting");
    _twitterLink = GameObject::Find("TwiterLink");
    _facebookLink = GameObject::Find("FacebookLink");
    for (const ObjectRef& piece : {_verBar, _settingImage->Object, _twitterLink, _facebookLink})
        screen.SetDownGameObjectPosition(piece);
    // Measures the tray where it stands, so the bar must have its final height and foot by now.
    // That it is still hidden does no harm, as it later moves only sideways.
    FitTrayBelow(_verBar->RequireChild("VerBarTray"), GameObject::Require("Logo"));
    screen.SetUpGameObjectPosition(GameObject::Require("VersionNumber"));
    // Lines up with the settings button, and so has to wait until that button has been moved.
    if (const ObjectRef notice = GameObject::Find("DownNotice"))
        notice->Rect()->SetAnchoredPosition({0, _settingImage->Object->Rect()->AnchoredPosition().y});
}

// The two panels click by themselves, and so does the sound switch.
void MenuGate::BindControls() {
    OnClick("BeginButton", [this] { PressBegin(); });
    OnClick("Setting", [this] { ToggleSettingsBar(); });
    OnClick("Music", [this] {
        // The click follows the change here, since it belongs to the sound and is heard whatever
        // the music does.
        SetIsMusicOn(!_isMusicOn);
        PlayButtonSound();
    });
    OnClick("Sound", [this] { SetIsSoundOn(!_isSoundOn); });
    OnClick("Language", [this] { SetIsLanguagePanelActive(!_isLanguagePanelActive); });
    OnClick("LanguageExit", [this] { SetIsLanguagePanelActive(false); });
    OnClick("Palette", [this] { SetIsPalettePanelActive(!_isPalettePanelActive); });
    OnClick("PaletteExit", [this] { SetIsPalettePanelActive(false); });
    OnClick("SetNameButtonCancel", [this] { OpenSetAgePanel(false); });
    OnClick("PrivacyButton", [this] {
        PlayButtonSound();
        PrivacyPanelOpen();
    });
    OnClickIfPresent("RestoreButton", [this] {
        SdkManager::Instance().restoreAllUnConsunmeProduct("");
        ToggleSettingsBar();
    });
}

void MenuGate::ShowAudioSettings() {
    _musicImage = Named<Image>("Music");
    _soundImage = Named<Image>("Sound");
    _isMusicOn = Game().Settings().Music != 0;
    _isSoundOn = Game().Settings().Sound != 0;
    // Calls the change handlers directly: the setters would see flags that already match and do
    // nothing. The sound takes the silent handler, so that the menu doesn't open with a click. A
    // stored volume other than 0 becomes DefaultAudioNum.
    OnMusicChange(_isMusicOn);
    OnSoundChangeNoPlaySound(_isSoundOn);
}

void MenuGate::ToggleSettingsBar() {
    PlayButtonSound();
    _isSettingPanelActive = !_isSettingPanelActive;
    _verBar->Tweens().AnchoredMoveX(_isSettingPanelActive ? BarShownX : BarHiddenX, UiMoveTime);
    ShowSwitch(_settingImage, _isSettingPanelActive);
}

bool MenuGate::CloseOpenedPanel() {
    // With a sheet out, the tray is open but hidden, so there is nothing visible to close and the
    // caller goes on to its question.
    if (!_isSettingPanelActive || _isLanguagePanelActive || _isPalettePanelActive || _isAgePanelActive) return false;
    ToggleSettingsBar();
    return true;
}

void MenuGate::ShowLinks(bool areShown) {
    // A link may be absent from the scene, and under the China policy both stay hidden whatever is
    // asked.
    for (const ObjectRef& link : {_twitterLink, _facebookLink})
        if (link) link->SetActive(areShown && !IsChinaPolicy());
}

void MenuGate::SetIsLanguagePanelActive(bool value) {
    if (value != _isLanguagePanelActive) {
        PlayButtonSound();
        // The other setter, called with false, doesn't call back here, so the two can't chase each
        // other. It does show the links and the tray again, which is why the lines after this
        // block run last and hide them for the sheet now coming out.
        if (value) SetIsPalettePanelActive(false);
        SlidePanel("LanguagePanel", value);
    }
    _isLanguagePanelActive = value;
    ShowLinks(!value);
    ShowTrayBesideSheets();
}

void MenuGate::SetIsPalettePanelActive(bool value) {
    if (value != _isPalettePanelActive) {
        PlayButtonSound();
        if (value) SetIsLanguagePanelActive(false);
        SlidePanel("PalettePanel", value);
        // The slider lives on another canvas and has to be slid along with its sheet.
        SlidePanel("ColorSlider", value);
        // Choosing colours changes the settings only in memory; closing the sheet writes them out.
        // That includes the closing caused by opening the language sheet.
        if (!value) Game().GameSetManager->SaveSetToJson();
    }
    _isPalettePanelActive = value;
    ShowLinks(!value);
    ShowTrayBesideSheets();
}

// Leaves the links alone: the row that opens this sheet is shown only under the China policy,
// where they are hidden anyway.
void MenuGate::OpenSetAgePanel(bool toOpen) {
    SlidePanel("SetNameAndAgePanel", toOpen);
    _isAgePanelActive = toOpen;
    ShowTrayBesideSheets();
}

// A sheet is narrower than the screen, and the open tray would show cut at its right, so it steps aside while one is
// out.
void MenuGate::ShowTrayBesideSheets() {
    // Only the object is switched off. _isSettingPanelActive keeps its value, so a tray that was
    // open is there again once the sheets are gone.
    _verBar->SetActive(!_isLanguagePanelActive && !_isPalettePanelActive && !_isAgePanelActive);
}

void MenuGate::SetIsMusicOn(bool value) {
    // The flag is compared before it is set, so asking for the state already in force neither
    // touches the volume nor redraws the icon.
    if (value != _isMusicOn) OnMusicChange(value);
    _isMusicOn = value;
}

void MenuGate::SetIsSoundOn(bool value) {
    if (value != _isSoundOn) OnSoundChange(value);
    _isSoundOn = value;
}

void MenuGate::OnMusicChange(bool on) {
    AudioManager::SetMusic(on ? DefaultAudioNum : 0);
    ShowSwitch(_musicImage, on);
}

void MenuGate::OnSoundChange(bool on) {
    SwitchSoundWithClick(on);
    ShowSwitch(_soundImage, on);
}

void MenuGate::OnSoundChangeNoPlaySound(bool on) {
    AudioManager::SetSound(on ? DefaultAudioNum : 0);
    ShowSwitch(_soundImage, on);
}

void MenuGate::CheckPrivacyState() {
    _privacyBackground = GameObject::Require("PrivacyPolicyBg");
    _privacyPanel = GameObject::Require("PrivacyPolicyPanel");
    if (Game().Settings().AllowPrivacy)
        _privacyBackground->SetActive(false);
    else
        PrivacyPanelOpen();
}

void MenuGate::PrivacyPanelOpen() {
    _privacyBackground->SetActive(true);
    // The callback resets the scroll position, so that the text doesn't open where it was last
    // left.
    OpenPopUp(_privacyPanel, _privacyBackground, false,
              [] { Named<ScrollView>("PrivacyPolicyScroll")->SetVerticalPosition(1); });
}

void MenuGate::PrivacyPanelClose(bool isAllow) {
    PlayButtonSound();
    ClosePopUp(_privacyPanel, _privacyBackground);
    // The answer is saved at once, a refusal as well as a consent; either one closes the panel.
    Game().Settings().AllowPrivacy = isAllow;
    Game().GameSetManager->SaveSetToJson();
}

void MenuGate::PressBegin() {
    PlayButtonSound();
    if (!_isSettingPanelActive) return Begin();
    ToggleSettingsBar();
    // The turn to 0 serves as a timer: it lasts as long as the tray's slide, and the next scene is
    // asked for when it ends.
    GameObject::Require("BeginButton")->Tweens().Rotate(0, UiMoveTime).OnComplete(Begin);
}

void MenuGate::OpenTwitter() {
    OpenLink("news");
}

void MenuGate::OpenFacebook() {
    OpenLink("community");
}

void MenuGate::DisplayRestoreDoneEf() {
    constexpr float hiddenY = 30, slideTime = 0.5f, showTime = 2;
    const ObjectRef notice = GameObject::Find("RestoreInfoPanel");
    if (!notice) return;
    // A notice still moving from an earlier call is stopped and starts again from above the edge.
    notice->Tweens().Kill();
    notice->Rect()->SetAnchoredPosition({0, hiddenY});
    // Ends 30 units below the notch: without one at -30, with one of 44 units at -74.
    notice->Tweens().AnchoredMoveY(-IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight - hiddenY, slideTime);
    // Counted from the start of the slide, so the notice stands still for about 1.5 seconds. The
    // timer is unscaled and runs even while the game's clock is stopped.
    notice->After(showTime, [notice] { notice->Tweens().AnchoredMoveY(hiddenY, slideTime); }).Unscaled();
}

// No control offers this.
void MenuGate::ResetAllGameData() {
    ResetProgressAndPurchases();
    LoadHome();
    DataManager& game = Game();
    // These flags are cleared so that the game begun afresh doesn't announce unlocks left over
    // from the erased one.
    game.IsNoticeUnlockAchievement = game.IsNoticeUnlockMonster = game.IsNoticeUnlockItem = false;
}

}  // namespace Tessimar
