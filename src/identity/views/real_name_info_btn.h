// The button, on the game's own screens, that opens the status panel and shows a minor how long they may still play.
#pragma once

#include "common/ui/view.h"

namespace OstraRealName::UI {

using namespace OstraCommon::UI;

class RealNameInfoBtn final : public BaseUIView {
public:
    void OnCreate() override { ShowView(); }
    void OnUpdate() override;

private:
    void InitView() override;

    Handle<Button> InfoBtn;
    Handle<Text> ResetTimeText;
    double nextRefresh = 0;  // real time
};

// Marks the object that shows the game's age rating.
class AgeLimitCtrl final : public Component {};

// The time is shown just below the button.
void BuildRealNameInfoButton(ObjectRef parent, const Place& place);

}  // namespace OstraRealName::UI
