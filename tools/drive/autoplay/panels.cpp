#include "drive/autoplay/panels.h"

#include <algorithm>

#include "core/data_manager.h"
#include "items/passive_prop_pool.h"
#include "platform/store/monetize_manager.h"
#include "scenes/run/die_ui_panel.h"

namespace Drive::Autoplay {

namespace {

// Whichever of these a finger can reach first leads on.
constexpr const char* WaysOn[] = {
    "HostAdCloseButton", "ConfirmButton",   "newItemConfirm",   "Play",
    "BrickCtrlExit",     "ConfirmGameOver", "DieReStartButton", "PrivacyAcceptButton",
    "BeginButton",       "TutorialButton",  "BeginRoleButton",
};

// Best first. What is not listed comes next, and the flower book, which drains the hearts, last.
constexpr std::string_view FavouriteCards[] = {"cross",       "fungus",     "heartPump", "blackCard", "heartStrong",
                                               "bookBalloon", "bookDragon", "ironShoe",  "scareMask", "bloodTooth",
                                               "showerHead",  "goodMove",   "snowHat",   "bloodCard"};

auto RankOf(const PassivePropPanelItemData& card) {
    if (card.JsonItemName == "bookFlower") return std::ssize(FavouriteCards) + 1;
    return std::ranges::find(FavouriteCards, card.JsonItemName) - std::begin(FavouriteCards);
}

bool ChooseCard(Hands& hands) {
    const Handle<PassivePropPool> pool = Game().PassivePropPool;
    const Handle<PassivePropPanelData> offer = pool ? pool->NowPassivePropPanelData : nullptr;
    if (!offer || offer->list.empty()) return false;
    return hands.Tap(std::ranges::min_element(offer->list, {}, RankOf)->PassivePropPanelItemGameObject);
}

// The second button is the relive card for one who owns it, and otherwise promises an ad.
bool TakeRevive(Hands& hands) {
    if (!Game().IsLifeUiCenter || Game().IsLeft) return false;
    const MonetizeManager& purchases = MonetizeManager::GetInstance();
    const bool paysStars =
        !purchases.IsHaveReliveCard() && purchases.MonetizeJsonData.StarNum >= DieUiPanel::ReliveUseStarNum;
    return hands.Tap(paysStars ? "RelifeByStarButton" : "RelifeByAdButton");
}

}  // namespace

bool AnswerPanels(Hands& hands) {
    if (Scenes::ActiveName() == "Game" && (ChooseCard(hands) || TakeRevive(hands))) return true;
    return std::ranges::any_of(WaysOn, [&](const char* button) { return hands.Tap(button); });
}

}  // namespace Drive::Autoplay
