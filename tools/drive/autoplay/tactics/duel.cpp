#include "drive/autoplay/tactics/duel.h"

#include "core/data_manager.h"
#include "host/touch_point.h"
#include "items/last_item_manager.h"
#include "player/stats/heart_system.h"
#include "world/cells/doors.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {
namespace {

using Choice = PokerBoss::Choice;

// Against a seller who shows everything above 6, these cards are worth more raises, and these are worth a show.
constexpr int RaisingCard = 11, ShowingCard = 9;
constexpr int RaisesWithHighCard = 3;

bool IsAtTable() {
    return !Game().LastItemManager->CanMove && Host::TouchPointOf(GameObject::Find("PokerButton2"));
}

// At a table that plays for hearts, a lost hand takes the whole pot at once, so the role never stakes every heart
// that it has: even with hearts refilled, they are refilled only after the hand is counted.
bool CanAffordRaise(const PokerBoss& seller) {
    return seller.isMoneyPet || seller.RolePotNum() + seller.perBetNum < Game().HeartSystem->GetBloodNum();
}

}  // namespace

void DuelTactics::Advise(Plan& plan, Hands& hands) {
    if (_seller->IsDying()) return;
    if (IsAtTable()) return Play(hands);
    if (_seller->CanBeginRound()) return GoToTable(plan);
    if (plan.Rome->BackDoorBlock) plan.GoalThrough(plan.Rome->BackDoorBlock->GetPoint());
}

// The area only notices a role that steps onto it.
void DuelTactics::GoToTable(Plan& plan) {
    const Point seat = _seller->BeginPoint();
    plan.Goal(plan.RoleCell() == seat ? seat + Steps::Down : seat);
}

void DuelTactics::Play(Hands& hands) {
    if (_seller->AreButtonsHeld()) return;
    const int card = _seller->rolePokerNum;
    const Choice up = _seller->UpChoice(), left = _seller->LeftChoice(), right = _seller->RightChoice();
    if (up == Choice::Begin) {
        _raises = 0;
        hands.Tap(_seller->CanBeginRound() ? "PokerButton2" : "PokerButton4");
    } else if (left == Choice::AddBet && CanAffordRaise(*_seller) &&
               (right == Choice::None || _raises < (card >= RaisingCard ? RaisesWithHighCard : 1))) {
        if (hands.Tap("PokerButton1")) ++_raises;
    } else if (right == Choice::None && up == Choice::GiveUp) {
        hands.Tap("PokerButton2");
    } else if (right == Choice::Pass) {
        hands.Tap("PokerButton3");
    } else if (right == Choice::Open) {
        hands.Tap(card >= ShowingCard ? "PokerButton3" : "PokerButton2");
    }
}

}  // namespace Drive::Autoplay
