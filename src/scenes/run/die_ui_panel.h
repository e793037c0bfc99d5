// The choices of the death panel: the run's one revive, the count of its stars, and the ways out.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class DieUiPanel final : public Component {
public:
    static constexpr int ReliveUseStarNum = 50;

    // Where the notice bar waits, behind the revive page.
    static constexpr float NoticeHiddenY = -84;

    // A notice or a choice is under way. The star shop clears this when it closes.
    bool IsChoiseButton = false;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void FreshReliveCardButtonSprite();

    // The first of these that is accepted blocks the others.
    void RelifeByStar();
    void RelifeByAd();
    void Count();
    void GiveUp();

    void ReStart();
    void MainMenu();

    // For the pause panel's toggles.
    void OnMusicChange(bool on);
    void OnSoundChange(bool on);

private:
    void NoticeInfoOnDownPanel(const std::string& info, Action callback);
    void AcceptChoice();
    void RealRelife();
    void RealRelifeByAd();

    Tween _noticeDelayCallTweener;
    Handle<Text> _starsHeldText;
    bool _hasChosen = false;
};

}  // namespace Tessimar
