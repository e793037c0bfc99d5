// The menu scene: it prepares the save files, starts the process-wide services and runs the title screen's controls.
#pragma once

#include "core/prelude.h"
#include "scenes/start/color_palette.h"

namespace Tessimar {

class MenuGate final : public Component {
public:
    // The volume step of music or sound that is switched on.
    static constexpr int DefaultAudioNum = 2;

    void OnCreate() override;
    void OnStart() override;

    // Opening one of these two panels closes the other.
    bool IsLanguagePanelActive() const { return _isLanguagePanelActive; }
    void SetIsLanguagePanelActive(bool value);
    bool IsPalettePanelActive() const { return _isPalettePanelActive; }
    void SetIsPalettePanelActive(bool value);
    void OpenSetAgePanel(bool toOpen);

    bool IsMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool value);
    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool value);
    void OnMusicChange(bool on);
    void OnSoundChange(bool on);
    void OnSoundChangeNoPlaySound(bool on);

    void PrivacyPanelOpen();
    void PrivacyPanelClose(bool isAllow);
    void OpenTwitter();
    void OpenFacebook();
    void DisplayRestoreDoneEf();

    // The back key closes the settings tray while it is open on its own; returns whether it did. Over a sheet it asks
    // about leaving.
    bool CloseOpenedPanel();

private:
    void StartServices();
    void PlaceControls();
    void BindControls();
    void ShowAudioSettings();
    void CheckPrivacyState();
    void ToggleSettingsBar();
    void ShowTrayBesideSheets();
    void ShowLinks(bool areShown);
    void PressBegin();
    static void ResetAllGameData();

    ColorPalette _palette;
    ObjectRef _verBar, _privacyBackground, _privacyPanel, _twitterLink, _facebookLink;
    Handle<Image> _settingImage, _musicImage, _soundImage;
    bool _isSettingPanelActive = false, _isLanguagePanelActive = false, _isPalettePanelActive = false;
    bool _isAgePanelActive = false;
    bool _isMusicOn = false, _isSoundOn = false;
};

// Switches the sound on or off so that the click is heard either way.
void SwitchSoundWithClick(bool on);

void BuildMenuScene();

}  // namespace Tessimar
