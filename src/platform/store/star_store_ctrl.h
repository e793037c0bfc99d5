// The star shop: a pop-up in the home and game scenes that sells three packs of stars and the relive card, and the
// star counter that goes with it.
#pragma once

#include <array>

#include "core/prelude.h"

namespace Tessimar {

class StarStoreCtrl : public Component {
public:
    // How long bought stars take to fly into the counter, in real seconds.
    static constexpr float starCoinMoveUseTime = 1;
    static constexpr const char* FlyingStarPath = "Ef/_Prefab/StarCoin";

    void OnCreate() override;
    void OnStart() override { FreshStarCoinNum(); }

    void OpenBuyPanel(bool isOpen);
    bool IsOpen() const { return _isOpen; }

    void BuyStar1();
    void BuyStar2();
    void BuyStar3();
    void BuyReliveCard();

    // Pulses the counter and shows the balance.
    void FreshStarCoinNum();
    void UpdateBuyPanelPriceTag();
    void FreshTextliveCard();

    // What a finished purchase looks like. The index is the number of stars divided by 500.
    void AddStarCoinNumEf(int starProductIndex);
    void BuyReliveCardEf();

private:
    static constexpr float ReliveCardRestScale = 0.65f;

    void BuildPanel();
    void BuildPack(int pack);
    void BuildReliveCardOffer();
    void BuildCounter();

    void ShowBalance();
    void ShowCounter(bool isShown);
    void FlyOneStar(float scatter);

    bool _isHomeScene = false;
    bool _isOpen = false;
    ObjectRef _counter, _starIcon, _panelSwitch;
    ObjectRef _backPanel, _background, _panel;
    ObjectRef _reliveCardIcon, _flightStart;
    Handle<Text> _starNumber, _reliveCardPrice;
    std::array<Handle<Text>, 3> _packPrices;
};

// Builds the counter (top right; in the game scene only while the shop is open), the shop and the pay panel on a
// canvas that lies above the rest of the scene.
void BuildStarShop(ObjectRef parent);

}  // namespace Tessimar
