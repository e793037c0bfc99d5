// How the star shop looks.

#include "common/style/widgets.h"
#include "core/config/game_config_manager.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/pay_channel_panel.h"
#include "platform/store/star_store_ctrl.h"
#include "platform/templates.h"

namespace Tessimar {
namespace {

using namespace Style;

// Entry i here, in PackPurchases and in ProductId::StarPacks belongs to the same pack; reordering
// one alone would show one pack and sell another.
constexpr std::array PackPictures{"shop_stars_few", "shop_stars_jar", "shop_stars_chest"};
constexpr std::array PackPurchases{&StarStoreCtrl::BuyStar1, &StarStoreCtrl::BuyStar2, &StarStoreCtrl::BuyStar3};
// The middle pack, counted from 0. It gets the main button, and its icon is where bought stars
// take off.
constexpr int FeaturedPack = 1;

// Relies on the button keeping its caption in a child named "Text".
Handle<Text> CaptionOf(Handle<Button> button) {
    return button->Object->RequireChild("Text")->Get<Text>();
}

// FlyOneStar scales this by 0.1 to 0.5, so the 80-unit square flies at 8 to 40 units.
void BuildFlyingStar(ObjectRef object) {
    object->Add<RectTransform>(Place{{0, 0}, {80, 80}});
    object->Add<Image>("shop_star_spark");
}

}  // namespace

void StarStoreCtrl::BuildPanel() {
    _backPanel = AddRect(Object, "BuyBackPanel");
    // Starts with alpha 0; OpenBuyPanel hands it to the jump together with the panel.
    _background = AddBlocker(_backPanel, "BuyPanelBackground", Palette::Night.WithAlpha(0))->Object;
    _background->Rect()->SetPlacement({});

    _panel = AddPanel(_backPanel, "BuyPanelBody", {{0, -10}, {330, 430}});
    AddLabel(_panel, "BuyPanelTitle", Place::Row(-38, 36, 1, 60), "shop_title", Title);
    AddLabel(_panel, "BuyPanelHint", Place::Row(-80, 40, 1, 20), "shop_hint", Note);
    AddIconButton(_panel, "CloseBuyPanelButton", {{-34, -34}, {44, 44}, Anchor::TopRight}, "ui_close")
        ->OnClick.Add([this] { OpenBuyPanel(false); });
    for (int pack = 0; pack < std::ssize(_packPrices); ++pack) BuildPack(pack);
    BuildReliveCardOffer();

    // The shop is built closed. OpenBuyPanel switches _backPanel on again and lets the jump bring
    // the panel up to its normal scale.
    _panel->SetLocalScale(0);
    _backPanel->SetActive(false);
}

void StarStoreCtrl::BuildPack(int pack) {
    const std::string number = std::to_string(pack + 1);
    // Centres the three cards at -100, 0 and 100. At 94 wide they leave gaps of 6 and span 294 in
    // all, the width of the relive card offer below them.
    const float x = 100.0f * static_cast<float>(pack - 1);
    const ObjectRef card = AddCard(_panel, "StarPack" + number, {{x, -194}, {94, 176}, Anchor::Top})->Object;
    const ObjectRef icon = AddImage(card, "ItemIconStar" + number, {{0, 42}, {78, 78}}, PackPictures[pack])->Object;
    if (pack == FeaturedPack) _flightStart = icon;

    // The amount comes from the product table, so the label follows a change of the configuration
    // without a change here.
    const int stars = GameConfigManager::GetInstance().IapProductConfigDataDic.at(ProductId::StarPacks[pack]).Pernumber;
    AddLabel(card, "Amount", Place::Row(-13, 26), "", Sized(Title, 20))->SetContent(std::to_string(stars));

    const Handle<Button> buy = AddButton(card, "BuyStar" + number + "Button", {{0, 30}, {82, 46}, Anchor::Bottom}, "",
                                         pack == FeaturedPack ? ButtonKind::Main : ButtonKind::Plain);
    // Binds the member function to this shop, so pack 0 calls BuyStar1, pack 1 BuyStar2 and pack 2
    // BuyStar3.
    buy->OnClick.Add(std::bind_front(PackPurchases[pack], this));
    // The caption is blank until UpdateBuyPanelPriceTag fills it at the first opening.
    _packPrices[pack] = CaptionOf(buy);
}

void StarStoreCtrl::BuildReliveCardOffer() {
    const ObjectRef card = AddCard(_panel, "ReliveCardOffer", {{0, 78}, {294, 116}, Anchor::Bottom})->Object;
    AddLabel(card, "Name", {{-4, 34}, {124, 26}}, "shop_card_name", Aligned(Sized(Title, 18), Align::Left));
    AddLabel(card, "Info", {{-6, -14}, {120, 68}}, "shop_card_info", Tinted(Sized(Paragraph, 13), Palette::Lavender));

    const Handle<Button> buy = AddButton(card, "BuyReliveCardButton", {{-47, 0}, {82, 46}, Anchor::Right}, "");
    buy->OnClick.Add([this] { BuyReliveCard(); });
    // Kept for FreshTextliveCard, which writes the price; the button is built with no text.
    _reliveCardPrice = CaptionOf(buy);

    _reliveCardIcon = AddImage(card, "ReliveCardIcon", {{42, 0}, {110, 110}, Anchor::Left}, "Relife")->Object;
    // BuyReliveCardEf returns the icon to this same scale, so its pulse ends where it began.
    _reliveCardIcon->SetLocalScale(ReliveCardRestScale);
}

void StarStoreCtrl::BuildCounter() {
    _counter = AddRect(Object, "StarCounter", {{-72, -32}, {128, 44}, Anchor::TopRight});
    AddCard(_counter, "starNumBgPng", {{4, 0}, {112, 32}}, Palette::Dusk);
    _starNumber = AddLabel(_counter, "StarCoinNum", {{2, 0}, {60, 26}}, "", Sized(Title, 18));
    // The flying stars head for this icon's position.
    _starIcon = AddImage(_counter, "StarCoin", {{-46, 1}, {38, 38}}, "icon_star")->Object;

    // An invisible button that fills the counter, so a press anywhere on it counts, not just on
    // the plus.
    const Handle<Button> open = AddImageButton(_counter, "OpenBuyPanel", Place::Fill(), {}, Colors::Clear);
    AddImage(open->Object, "Icon", {{48, 0}, {30, 30}}, "shop_plus");
    // Reads _isOpen at the press, so the same button opens the shop and closes it.
    open->OnClick.Add([this] { OpenBuyPanel(!_isOpen); });
    // OnCreate switches this object off outside the home scene, which takes the plus away with it
    // and leaves the star and the number.
    _panelSwitch = open->Object;
}

void BuildStarShop(ObjectRef parent) {
    AddRect(parent, "BuyPanel")->Add<StarStoreCtrl>();
    // Every scene with a star shop thereby has the pay panel that PayChannelPanel::OfScene
    // requires.
    PayChannelPanel::Build(parent);
}

void RegisterPlatformTemplates() {
    // Registered under the path by which FlyOneStar asks the pool for a star; the two must stay
    // the same.
    RegisterTemplates({{StarStoreCtrl::FlyingStarPath, BuildFlyingStar}});
}

}  // namespace Tessimar
