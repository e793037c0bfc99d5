/*
 * Runs the star shop: opens and closes the pop-up, passes purchases to MonetizeManager and plays
 * the effects of a finished one. The balance lives in MonetizeManager; the counter shows a copy
 * that changes only when ShowBalance runs. A buy method merely starts a purchase, while the flying
 * stars and the card's pulse are separate calls made for a finished one. The objects used here are
 * created by the Build methods, which OnCreate runs first.
 */
#include "platform/store/star_store_ctrl.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/object_pool.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/vector_tool.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/monetize_manager.h"
#include "scenes/run/die_ui_panel.h"
#include "scenes/ui/irregular_screen_fit_manager.h"

namespace Tessimar {
namespace {

// Multiplied by the index that AddStarCoinNumEf gets: 8, 16 or 24 stars for 1, 2 or 3.
constexpr int FlyingStarsPerFlock = 8;

// The scatter of flying stars is measured in world units of the home scene, whose view is 11 high.
constexpr float InterfaceUnitsPerWorldUnit = InterfaceHeight / 11;

// The result of BuyIap is dropped, so a refused purchase changes nothing in the shop.
void Buy(const char* productId) {
    PlayButtonSound();
    MonetizeManager::GetInstance().BuyIap(productId);
}

}  // namespace

// The order matters: ShowBalance needs the number that BuildCounter makes, and ShowCounter reads
// _isHomeScene. With false it hides the counter only outside the home scene.
void StarStoreCtrl::OnCreate() {
    Game().StarStoreCtrl = this;
    BuildPanel();
    BuildCounter();
    ShowBalance();
    _isHomeScene = Scenes::ActiveName() == SceneName::Home;
    _panelSwitch->SetActive(_isHomeScene);
    ShowCounter(false);
}

void StarStoreCtrl::ShowCounter(bool isShown) {
    _counter->SetActive(isShown || _isHomeScene);
}

// The new balance appears at the peak of the pulse, 0.2 s in, and is read at that moment, so a
// change made after the call still shows.
void StarStoreCtrl::FreshStarCoinNum() {
    constexpr float PulseScale = 1.2f, SwellTime = 0.2f, SettleTime = 0.3f;
    const ObjectRef number = _starNumber->Object;
    Sequence(number)
        .Append(number->Tweens().Scale(PulseScale, SwellTime))
        .AppendCallback([this] { ShowBalance(); })
        .Append(number->Tweens().Scale(1, SettleTime));
}

void StarStoreCtrl::ShowBalance() {
    _starNumber->SetContent(std::to_string(MonetizeManager::GetInstance().MonetizeJsonData.StarNum));
}

void StarStoreCtrl::OpenBuyPanel(bool isOpen) {
    PlayButtonSound();
    _isOpen = isOpen;
    ShowCounter(isOpen);
    VectorTool::PanelJump jump{.Background = _background,
                               .BackgroundImage = _background->Get<Image>(),
                               .Group = _panel->Get<CanvasGroup>(),
                               .NormalScale = IrregularScreenFitManager::GetPanelScale(_panel)};
    if (isOpen) {
        ShowBalance();
        UpdateBuyPanelPriceTag();
        _backPanel->SetActive(true);
        VectorTool::JumpPanelOpen(_panel, jump);
    } else {
        // The back panel is switched off only once the closing jump is done; doing it at once
        // would hide the animation. Opening is the reverse: it is switched on before the jump.
        jump.OnComplete = [this] { _backPanel->SetActive(false); };
        VectorTool::JumpPanelClose(_panel, jump);
        if (Game().DieUiPanel) Game().DieUiPanel->IsChoiseButton = false;
    }
}

// Runs at each opening because a tag can change between two of them, for instance from "--" to a
// price once the platform can take payments. _packPrices and StarPacks share their index.
void StarStoreCtrl::UpdateBuyPanelPriceTag() {
    FreshTextliveCard();
    for (std::size_t pack = 0; pack < _packPrices.size(); ++pack)
        _packPrices[pack]->SetContent(
            MonetizeManager::GetInstance().GetIapDisPlayPriceTagString(ProductId::StarPacks[pack]));
}

void StarStoreCtrl::FreshTextliveCard() {
    _reliveCardPrice->SetContent(SdkManager::Instance().GetFullPriceTag(ProductId::ReliveCard));
    // The die panel shows the card too, so it is refreshed along with the price; it may not exist,
    // hence the check.
    if (Game().DieUiPanel) Game().DieUiPanel->FreshReliveCardButtonSprite();
}

void StarStoreCtrl::BuyStar1() {
    Buy(ProductId::StarPacks[0]);
}

void StarStoreCtrl::BuyStar2() {
    Buy(ProductId::StarPacks[1]);
}

void StarStoreCtrl::BuyStar3() {
    Buy(ProductId::StarPacks[2]);
}

// With a card already held, the press only makes its sound and starts no purchase.
void StarStoreCtrl::BuyReliveCard() {
    if (MonetizeManager::GetInstance().IsHaveReliveCard())
        PlayButtonSound();
    else
        Buy(ProductId::ReliveCard);
}

void StarStoreCtrl::AddStarCoinNumEf(int starProductIndex) {
    constexpr float LeastScatter = 0.3f, ScatterPerFlock = 0.2f;
    // The delay equals the flight time and both run on real time, so the counter pulses as the
    // stars land.
    Object->After(starCoinMoveUseTime, [this] { FreshStarCoinNum(); }).Unscaled();
    // The scatter grows with the pack: index 1 gives 0.3 + 0.2 = 0.5 world units each way, index 3
    // gives 0.9.
    const float scatter = LeastScatter + ScatterPerFlock * static_cast<float>(starProductIndex);
    for (int star = 0; star < FlyingStarsPerFlock * starProductIndex; ++star)
        FlyOneStar(scatter * InterfaceUnitsPerWorldUnit);
}

void StarStoreCtrl::FlyOneStar(float scatter) {
    constexpr float SpinTime = 0.5f, SmallestScale = 0.1f, LargestScale = 0.5f;
    RandomGenerator& random = Random::Cosmetic();
    const Vec3 offset{random.Range(-scatter, scatter), random.Range(-scatter, scatter), 0};
    const ObjectRef star =
        ObjectPool::GetInstance().GetObeject(FlyingStarPath, _flightStart->Position() + offset, _starIcon);
    // A star from the pool may still have the rotation and scale of its last flight, so both are
    // set anew.
    star->SetLocalRotation(0);
    star->SetLocalScale(random.Range(SmallestScale, LargestScale));
    star->Tweens().Rotate(359, SpinTime).Ease(Ease::Linear).Loops(Endless).Unscaled();
    star->Tweens().Move(_starIcon->Position(), starCoinMoveUseTime).Unscaled().OnComplete([star] {
        // The spin loops without end and has to be killed before the star is given up.
        star->Tweens().Kill();
        MyTools::KillGameObject(star);
    });
}

// At normal game speed the icon reaches full size at 0.4 s, holds it until 0.9 s, then shrinks
// back to the scale it was built with.
void StarStoreCtrl::BuyReliveCardEf() {
    constexpr float ScaleTime = 0.4f, ShrinkAt = 0.9f;
    _reliveCardIcon->Tweens().Scale(1, ScaleTime);
    _reliveCardIcon->After(ShrinkAt, [this] { _reliveCardIcon->Tweens().Scale(ReliveCardRestScale, ScaleTime); })
        .Unscaled();
}

}  // namespace Tessimar
