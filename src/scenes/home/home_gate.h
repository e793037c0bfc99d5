// The home scene: the player picks, unlocks or tries a role, browses the galleries and starts a run.
#pragma once

#include <string>

#include "core/prelude.h"
#include "scenes/home/gallery.h"

namespace Tessimar {

class OvalUi;

enum class HomeUiState { Init, Role, Item, Monster, Achievement };

class HomeGate final : public Component {
public:
    // How far to the side a tab page waits.
    static constexpr float PageSlideDistance = 832;

    Handle<Tessimar::OvalUi> OvalUi;

    void OnStart() override;

    // Makes card n the chosen role.
    void RoleButtonDown(int n, bool isPlayClickSound);
    void UpdateBeginButton();
    void OpenUnlockRolePanel(bool value);
    void UnlockRoleEf();

    // The reward of the trial ad.
    void OnCompleteRoleAd();
    static std::string GetNowRolePriceTagString();
    static Engine::Material OutLineMaterial() { return {Engine::Material::Effect::Outline}; }
    void BuyStar(int num);

    // Starts the run with the chosen role.
    static void ConfirmRole();

    int ItemNoticeNum() const { return _items.NoticeNum(); }
    int MonsterNoticeNum() const { return _monsters.NoticeNum(); }
    int AchievementNoticeNum() const { return _achievements.NoticeNum(); }

private:
    void InitData();
    void BindButtons();
    void InitTransform();
    void CreatePanelUiRole();
    void PressTab(HomeUiState state);
    void ShowTab(HomeUiState state);
    void SlidePage(ObjectRef page, float toX);
    void FreshRoleInfo(bool isPlayClickSound);
    void UpdateUnlockRolePanelText();
    void UpdateTrialButton();
    void UnlockRoleButtonDownFunc();
    void TrialRole();

    Gallery _items = Gallery::OfItems(), _monsters = Gallery::OfMonsters(), _achievements = Gallery::OfAchievements();
    HomeUiState _state = HomeUiState::Init;
    ObjectRef _unlockBackground, _unlockPanel;
    bool _isUiMoving = false, _isUnlockPanelOpen = false;
};

void BuildHomeScene();
void BuildRoleCard(ObjectRef object);

}  // namespace Tessimar
