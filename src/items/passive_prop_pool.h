// The level-up choice. The pool holds the three-star items that a run can still be offered; each level-up deals an
// offer of three cards, where one tap describes a card and a second takes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/level_data.h"
#include "core/prelude.h"

namespace Tessimar {

class GameDataManager;
class PassivePropPool;

// One card of an offer.
struct PassivePropPanelItemData {
    // Empty when the pool has run dry.
    std::string JsonItemName;
    ObjectRef PassivePropPanelItemGameObject;
    // Taps in a row on this card.
    int SelectTime = 0;
};

// One offer.
class PassivePropPanelData : public Tracked {
public:
    std::vector<PassivePropPanelItemData> list;

    // Deals up to `count` cards and opens the panel.
    PassivePropPanelData(int count, Handle<PassivePropPool> pool, const std::vector<ObjectRef>& cardObjects);

    void SelectItem(int index);

private:
    void PanelOut();
    void PanelIn();
    void OnSelect(const PassivePropPanelItemData& card) const;
    void OnChoice(const PassivePropPanelItemData& card);

    Handle<PassivePropPool> _passivePropPool;
    bool _isChosen = false;
};

class PassivePropPool : public IUpdate {
public:
    Handle<PassivePropPanelData> NowPassivePropPanelData;
    Handle<Text> InfoText;

    explicit PassivePropPool(const GameDataManager& gameData);

    // Finds the cards in the current scene; every level needs this anew.
    void InitGameObject();
    // The run has levelled up. The offer opens at once while the level runs; one due as a level loads or starts, or
    // while another panel covers the game, waits until none does.
    void Update() override;
    // Opens an offer that waits, if the game can show it now. Every frame of a level asks.
    void OpenWaitingOffer();

    // A random id for a card; empty when none is left.
    std::string GetOneJsonItemName() const;
    void AddOnePassivePropToRole(std::string name);
    void RemovePropFromPool(const std::string& name);

private:
    std::vector<std::string> _propJsonNameList;
    std::vector<ObjectRef> _passivePropItemGameObjectList;
    // Level-ups whose offer has not opened yet.
    int _waitingOffers = 0;
};

}  // namespace Tessimar
