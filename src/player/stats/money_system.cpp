/*
 * Holds the diamond count and passes each change on to the counter, the floating text and the
 * skill check. SetMoneyNum and ordinary gains or costs all run through ChangeNum. The floating
 * text is hooked in by MoneyTextCtrl when it starts; until then its updates are skipped.
 */
#include "player/stats/money_system.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/settings_data.h"
#include "items/last_item_manager.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/skill.h"
#include "player/stats/counters.h"
#include "scenes/run/gate.h"

namespace Tessimar {

namespace {

constexpr int BlackCardMoney = 999;
constexpr float ChangeShowTime = 0.5f, TextStayTime = 1, TextFadeTime = 0.3f;

bool HasBlackCard() {
    return Game().LastItemManager->IsHaveBlackCard;
}

// The tutorial's first diamond brings out its counter, and the skill that it can pay for.
void RevealDiamondControls() {
    DataManager& game = Game();
    const Handle<Gate> gate = game.Gate;
    // Without a gate the flags stay unset, so a later gain can still reveal the controls.
    if (!gate || game.Settings().TutorialPassed) return;
    if (!std::exchange(game.IsTutorialDisplayDiamond, true)) {
        RevealForTutorial(gate->DiamondNumGameObject, gate->DiamondNumvector3);
        RevealForTutorial(gate->DiamondPnGameObject, gate->DiamondNumvector3);
    }
    if (!std::exchange(game.IstutorialDispalyFirstSkill, true))
        RevealForTutorial(gate->FirstSkillButtonGameObject, gate->FirstSkillButtonvector3);
}

}  // namespace

int MoneySystem::MoneyNum() const {
    return HasBlackCard() ? BlackCardMoney : moneyNum;
}

void MoneySystem::SetMoneyNum(int value) {
    moneyNum = value;
    // A change of 0 refreshes the displays and the skill check without sound or reveal.
    ChangeNum(0);
}

void MoneySystem::ChangeNum(int x) {
    const DataManager& game = Game();
    if (x > 0) {
        RevealDiamondControls();
        if (game.RoleSpeedSystem) AudioManager::GetInstance().PlaySoundSource(game.RoleSpeedSystem->MoveCtrl->afxMoney);
    }
    // Must run before the count changes: a gain of 2 on 5 shows "5+2", and half a second later
    // FreshText shows 7.
    ShowChange(x);
    moneyNum = HasBlackCard() ? BlackCardMoney : moneyNum + x;
    // A cost of 5 from 2 gives -3, which SetMoneyNum turns into 0; its own call back here then
    // ends, as 0 is not negative.
    if (moneyNum < 0) return SetMoneyNum(0);
    if (game.DiamondNumText) game.DiamondNumText->SetContent(std::to_string(moneyNum));
    Skill::CheckCanSkill(moneyNum);
}

std::string MoneySystem::CountText() const {
    return "<sprite=hud_diamond>" + (HasBlackCard() ? "<sprite=hud_infinity>" : std::to_string(moneyNum));
}

void MoneySystem::FreshText() {
    if (FloatingText) FloatingText->SetContent(CountText());
}

void MoneySystem::ShowChange(int x) {
    if (!FloatingText) return;
    FloatingText->SetContent(fmt::format("{}{:+}", CountText(), x));
    FloatingText->Object->After(ChangeShowTime, [this] { FreshText(); });
    // The text would hide the maze, so only a real change brings it up.
    if (x == 0) return;
    // Stops a fade still running from the last change, so the new one starts fully visible.
    FloatingText->Tweens().Kill();
    FloatingText->Tint.a = 1;
    FloatingText->Tweens().Fade(0, TextFadeTime).Delay(TextStayTime);
}

void MoneyTextCtrl::OnStart() {
    MoneySystem& money = *Game().MoneySystem;
    money.FloatingText = Object->Get<Text>();
    money.FreshText();
}

}  // namespace Tessimar
