/*
 * Offers the player a choice of three items and gives the chosen one to the role. PassivePropPool
 * counts the offers owed and opens one when the game screen allows it; PassivePropPanelData then
 * fills the cards, handles the taps and reports the choice back. A given item leaves the pool, so
 * later offers no longer contain it.
 */
#include "items/passive_prop_pool.h"

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/save/game_data_manager.h"
#include "items/item_tools.h"
#include "items/kinds/passive_items.h"
#include "items/level_up_panel.h"
#include "scenes/run/game_scene_ui_ctrl.h"

namespace Tessimar {
namespace {

constexpr int OfferedLevel = 3;
// InitGameObject tries five card names and skips those not found, while an offer fills at most
// three.
constexpr int CardsPerOffer = 3, MostCardObjects = 5;
// Of a hundred cards, the black card is a candidate for this many.
constexpr int BlackCardPercent = 31;
constexpr Vec3 GiftOffset{0, 0.5f, 0};

}  // namespace

// Each card is drawn on its own and nothing is taken out of the pool yet, so one offer can show
// the same item twice. With fewer card objects than `count`, fewer cards are offered.
PassivePropPanelData::PassivePropPanelData(int count, Handle<PassivePropPool> pool,
                                           const std::vector<ObjectRef>& cardObjects)
    : _passivePropPool(pool) {
    for (int i = 0; i < count && i < std::ssize(cardObjects); ++i)
        list.push_back({pool->GetOneJsonItemName(), cardObjects[i]});
    PanelOut();
}

void PassivePropPanelData::PanelOut() {
    _passivePropPool->InfoText->SetTerm("levelUp_select_Item");
    ShowTakeHint(false);
    for (int i = 0; i < std::ssize(list); ++i) {
        const ObjectRef card = list[i].PassivePropPanelItemGameObject;
        card->SetActive(true);
        card->Get<Image>()->Sprite = Sprite::Find(list[i].JsonItemName);
        // The card objects are reused for each offer. Without clearing, a tap would also run the
        // handler of an earlier offer.
        card->Get<Button>()->OnClick.Clear();
        card->Get<Button>()->OnClick.Add([this, i] { SelectItem(i); });
        ShowCardSelected(card, false);
    }
    PlaySfx("sfx_reward");
    Game().GameSceneUiCtrl->PassivePropPanelComeOut(this);
}

// The first tap on a card describes it and the second takes it. Tapping another card sets the
// first one's count back to 0, so tapping card 0, card 1 and card 0 again only shows card 0's
// description once more.
void PassivePropPanelData::SelectItem(int index) {
    // The cards can still be tapped while the panel closes.
    if (_isChosen) return;
    for (int i = 0; i < std::ssize(list); ++i) {
        list[i].SelectTime = i == index ? list[i].SelectTime + 1 : 0;
        ShowCardSelected(list[i].PassivePropPanelItemGameObject, i == index);
    }
    if (list.at(index).SelectTime == 1)
        OnSelect(list[index]);
    else
        OnChoice(list[index]);
}

void PassivePropPanelData::OnSelect(const PassivePropPanelItemData& card) const {
    const auto row = Game().GameDataManager->GetJsonItemByName(card.JsonItemName);
    _passivePropPool->InfoText->SetContent(row ? fmt::format("<color=#FFC93C>★{}★</color>\n{}",
                                                             Localization::Translate(row->GetItemNameTermId()),
                                                             Localization::Translate(row->GetItemInfoTermId()))
                                               : "");
    ShowTakeHint(true);
    PlaySfx("sfx_card");
}

// The mark is set before anything else, so further taps are ignored while the item is given and
// the panel closes.
void PassivePropPanelData::OnChoice(const PassivePropPanelItemData& card) {
    _isChosen = true;
    PlaySfx("sfx_get_item");
    _passivePropPool->AddOnePassivePropToRole(card.JsonItemName);
    PanelIn();
}

void PassivePropPanelData::PanelIn() {
    for (PassivePropPanelItemData& card : list) card.SelectTime = 0;
    Game().GameSceneUiCtrl->PassivePropPanelComeIn(this);
}

PassivePropPool::PassivePropPool(const GameDataManager& gameData) {
    InitGameObject();
    // Items that the player has not unlocked yet are offered too.
    for (const auto& row : gameData.GameDataJsonRootobject.JsonItem) {
        const ItemConfigData* config = FindRow(GameConfigManager::GetInstance().ItemConfigDataDic, row->Id);
        // Rows without a config entry are skipped, and only items of level 3 enter the pool.
        if (config && config->Level == OfferedLevel) _propJsonNameList.push_back(row->Id);
    }
}

void PassivePropPool::InitGameObject() {
    _passivePropItemGameObjectList.clear();
    for (int i = 0; i < MostCardObjects; ++i) {
        const ObjectRef card = GameObject::Find(fmt::format("PassivePropPanelItem{}", i));
        if (!card) continue;
        card->SetActive(false);
        _passivePropItemGameObjectList.push_back(card);
    }
    if (const ObjectRef info = GameObject::Find("PassivePropPanelInfoTMP")) InfoText = info->Get<Text>();
}

// Every call adds one offer, so it must be called once per offer earned.
void PassivePropPool::Update() {
    ++_waitingOffers;
    OpenWaitingOffer();
}

// Opens at most one offer per call. If the screen isn't ready, the count stays as it is and the
// offer waits for a later call.
void PassivePropPool::OpenWaitingOffer() {
    const Handle<GameSceneUiCtrl> ui = Game().GameSceneUiCtrl;
    if (_waitingOffers == 0 || !ui || !ui->CanOpenOverGame()) return;
    --_waitingOffers;
    NowPassivePropPanelData = MakeForScene<PassivePropPanelData>(CardsPerOffer, this, _passivePropItemGameObjectList);
}

// Works on a copy, so leaving out the black card affects this draw alone. A roll of 30 keeps it as
// a candidate and 31 removes it; even when kept, it is just one of the names to pick from.
std::string PassivePropPool::GetOneJsonItemName() const {
    std::vector<std::string> candidates = _propJsonNameList;
    if (Random::Range(0, 100) >= BlackCardPercent) std::erase(candidates, BlackCardItem::ItemDataName);
    return MyTools::GetOneRandomElement(candidates);
}

// An empty name means a random item. The item is created, moved to the role and used at once, so
// it never waits to be picked up.
void PassivePropPool::AddOnePassivePropToRole(std::string name) {
    if (name.empty()) name = GetOneJsonItemName();
    if (name.empty()) {
        MyTools::LogInEditorMode("No three star item to find !");
        return;
    }
    const Handle<Item> item = Item::CreateOneItemByName(name, {0, 0}, Game().NowRome);
    item->G->SetPosition(RolePosition() + GiftOffset);
    item->UseItem();
    RemovePropFromPool(name);
}

void PassivePropPool::RemovePropFromPool(const std::string& name) {
    std::erase(_propJsonNameList, name);
}

}  // namespace Tessimar
