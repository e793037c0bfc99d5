#include "player/stats/counters.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"

namespace Tessimar {

void ShowCounterNotice(Handle<RectTransform> picture, const std::string& text, float restScale, float peakScale) {
    constexpr float StartBelow = 30, SinkBy = 60, SinkTime = 1, BounceTime = 0.1f;
    const ObjectRef notice = Instantiate("Font/moreDiamondUiText", Game().DynamicCavasGameObject);
    notice->Get<Text>()->SetContent(text);
    // Both hang from the top edge, so the picture's height carries over; across, the notice keeps to the middle.
    const Vec2 start(0, picture->AnchoredPosition().y - StartBelow);
    notice->Rect()->SetAnchoredPosition(start);
    notice->Tweens().AnchoredMoveY(start.y - SinkBy, SinkTime).OnComplete([notice] {
        MyTools::KillGameObject(notice);
    });

    picture->Tweens().Kill();
    picture->Object->SetLocalScale(restScale);
    picture->Tweens().Scale(peakScale, BounceTime).Loops(2, LoopMode::BackAndForth);
}

void RevealForTutorial(ObjectRef piece, Vec3 scale) {
    constexpr float Delay = 0.1f, GrowTime = 0.5f;
    piece->Tweens().Scale(scale, GrowTime).Delay(Delay);
}

}  // namespace Tessimar
