// Small pop-ups with a message and one or two buttons, each a window that opens over all others. They also work while
// time stands still.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tessimar {

class JumpNoticePanelCtrl final : public Component {
public:
    static constexpr float DefaultTime = 0.3f;

    Handle<Button> confirmButton, leftButton, rightButton;
    Handle<Text> confirmButtonTmp, leftButtonTmp, rightButtonTmp, MessageText;
    ObjectRef Bg, PanelGameObject;

    // With `update`, the animation runs on real time.
    void Open(bool update = false, float time = DefaultTime);
    void Close(bool update = false, float time = DefaultTime);
};

// Makes each kind of panel once per scene. A button runs its action, then closes the panel.
class NoticePanelManager {
public:
    static NoticePanelManager& Instance();

    void ShowNoticePanel(const std::string& info, Action onConfirm);
    void ShowNoticePanel(const std::string& panelInfo, const std::string& leftButtonName,
                         const std::string& rightButtonName, float time, Action actionLeft, Action actionRight);

    // None in a scene that has no canvas for notices.
    Handle<JumpNoticePanelCtrl> GetJumpNoticePanelCtrl();
    Handle<JumpNoticePanelCtrl> GetJumpNoticePanelCtrlWithTwoButtons();

private:
    Handle<JumpNoticePanelCtrl> _jumpNoticePanelCtrl, _jumpNoticePanelCtrlWithTwoButtons;
};

void BuildNoticePanel(ObjectRef object);
void BuildNoticePanelWithTwoButtons(ObjectRef object);

}  // namespace Tessimar
