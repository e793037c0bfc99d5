// Tells the player, in the notice panel of whatever screen is up, when saves could not be read at the start or when
// progress stops being saved; and tries again, every few seconds, the writes of any file that failed.
#pragma once

#include "core/prelude.h"
#include "scenes/ui/notice_panel.h"

namespace Tessimar {

class SaveNoticeCtrl final : public Component {
public:
    // The first call makes the object that watches, which survives every scene.
    static void Start();

    void OnUpdate() override;

private:
    bool CanShowNow() const;

    Handle<JumpNoticePanelCtrl> _panel;  // while it shows a notice of ours
    bool _isShowing = false;
    double _nextRetry = 0;
};

}  // namespace Tessimar
