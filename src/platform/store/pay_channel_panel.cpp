/*
 * Shows a pay window over a full-screen shade and routes a press to one of two stored actions or
 * to none. Build wires the buttons once; their handlers read the actions from the panel when
 * pressed, so Open can replace the actions without touching the buttons. Every way out, cancelling
 * included, goes through Choose.
 */
#include "platform/store/pay_channel_panel.h"

#include "common/style/widgets.h"
#include "core/audio_manager.h"

namespace Tessimar {
namespace {

using namespace Style;

constexpr const char* PanelName = "SelectePayChannel";
constexpr float OpenTime = 0.2f;

Handle<Button> AddChoice(ObjectRef window, const char* name, float x, Sprite picture, const char* term) {
    const Handle<Image> card = AddCard(window, name, {{x, -6}, {112, 108}}, Palette::Violet);
    card->CatchesPointer = true;
    AddImage(card->Object, "Icon", {{0, 14}, {60, 60}}, picture);
    AddLabel(card->Object, "Text", {{0, -34}, {104, 22}}, term);
    return card->Object->Add<Button>();
}

}  // namespace

void PayChannelPanel::Build(ObjectRef parent) {
    const ObjectRef root = AddRect(parent, PanelName);
    PayChannelPanel* panel = root->Add<PayChannelPanel>().Get();
    // An empty action makes Choose close the panel and run nothing.
    const auto cancel = [panel] { panel->Choose({}); };

    // So large that it covers the screen from the first moment of the panel's growth.
    constexpr float ShadeMargin = -3000;
    AddBlocker(root, "PayShade")->Object->Rect()->SetPlacement(Place::Fill(ShadeMargin));
    const Handle<Button> outside = root->Add<Button>();
    // The button sits on the root, so any press effect on its scale would move the whole window
    // and disturb the scale that shows and hides the panel.
    outside->PressedScale = 1;
    outside->Navigation.Kind = Navigation::Mode::None;
    outside->OnClick.Add(cancel);

    const ObjectRef window = AddPanel(root, "PayWindow", {{0, 0}, {272, 290}});
    AddLabel(window, "PayTitle", Place::Row(-34, 30, 1, 16), "pay_choose", Sized(Title, 21));
    panel->_price =
        AddLabel(window, "PayPrice", Place::Row(-68, 28, 1, 16), "", Tinted(Sized(Title, 24), Palette::Gold));

    const Handle<Button> aliPay = AddChoice(window, "AliPayButton", -61, "shop_pay_card", "pay_alipay");
    aliPay->IsMainAction = true;
    aliPay->OnClick.Add([panel] { panel->Choose(panel->_onAliPay); });
    AddChoice(window, "WeChatButton", 61, "shop_pay_phone", "pay_wechat")->OnClick.Add([panel] {
        panel->Choose(panel->_onWeChat);
    });
    AddButton(window, "PayCancelButton", {{0, 44}, {160, 46}, Anchor::Bottom}, "pay_cancel")->OnClick.Add(cancel);
    root->SetLocalScale(0);
}

Handle<PayChannelPanel> PayChannelPanel::OfScene() {
    return GameObject::Require(PanelName)->Get<PayChannelPanel>();
}

void PayChannelPanel::Open(const std::string& price, Action onAliPay, Action onWeChat) {
    _price->SetContent(price);
    _onAliPay = std::move(onAliPay);
    _onWeChat = std::move(onWeChat);
    // Unscaled time lets the panel open even while game time is stopped.
    Object->Tweens().Scale(1, OpenTime).Unscaled();
}

void PayChannelPanel::ClosePayChannelSelectPanel() {
    _onAliPay = _onWeChat = nullptr;
    // Without this, a cancel within the 0.2 s of opening would leave the tween running, and it
    // would scale the panel up again.
    Object->Tweens().Kill();
    Object->SetLocalScale(0);
}

// Takes the action by value because closing empties _onAliPay and _onWeChat; a reference to either
// would be null when called. Closing comes first so that an action which opens the panel again
// doesn't find it closed afterwards.
void PayChannelPanel::Choose(Action choice) {
    PlayButtonSound();
    ClosePayChannelSelectPanel();
    if (choice) choice();
}

}  // namespace Tessimar
