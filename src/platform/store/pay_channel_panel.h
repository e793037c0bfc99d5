// The panel on which the player chooses how to pay. Each scene that sells something has one, hidden at scale 0.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class PayChannelPanel : public Component {
public:
    static void Build(ObjectRef parent);

    // Throws in a scene that has none.
    static Handle<PayChannelPanel> OfScene();

    // A choice closes the panel and runs its action; a press anywhere else cancels. Opening it again replaces both.
    void Open(const std::string& price, Action onAliPay, Action onWeChat);
    void ClosePayChannelSelectPanel();

private:
    void Choose(Action choice);

    Handle<Text> _price;
    Action _onAliPay, _onWeChat;
};

}  // namespace Tessimar
