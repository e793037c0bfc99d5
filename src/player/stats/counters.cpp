#include "player/stats/counters.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"
#include "world/rooms/scenery.h"

namespace Tessimar {

namespace {

constexpr float StartBelow = 30, SinkBy = 60, SinkTime = 1, BounceTime = 0.1f;

// Between the middles of two notices shown together, and between a notice's edge and a sign.
constexpr float LineGap = 28, SignMargin = 4;

struct State {
    // The notices still sinking, oldest first.
    std::vector<ObjectRef> Showing;
} state;

const Engine::ProcessState::Resets resets([] { state = {}; });

// A sign's board from its top to its bottom edge, in the notices' units: down from the top of their canvas.
std::pair<float, float> BandOf(const RoomSign& sign, const ObjectRef& canvas) {
    const Bounds screen = sign.ScreenBounds();
    const float scale = canvas->LocalScale().x, top = canvas->Rect()->Size().y / 2;
    return {ScreenToInterface(screen.Max).y / scale - top, ScreenToInterface(screen.Min).y / scale - top};
}

// The highest start, no higher than `wanted`, from which a notice sinks below every notice still showing and past no
// sign of the room, so that notices shown together, or over a sign, can each be read.
float FreeStart(float wanted, const ObjectRef& canvas, float height) {
    std::erase_if(state.Showing, [](const ObjectRef& notice) {
        return !notice || notice->IsBeingDestroyed() || !notice->IsActiveInScene();
    });
    std::vector<std::pair<float, float>> signs;
    for (const auto& sign : FindComponents<RoomSign>())
        if (sign->IsLive()) signs.push_back(BandOf(*sign, canvas));

    float start = wanted;
    for (bool moved = true; moved;) {
        moved = false;
        for (const ObjectRef& notice : state.Showing) {
            const float below = notice->Rect()->AnchoredPosition().y - LineGap;
            if (start > below) start = below, moved = true;
        }
        for (const auto& [top, bottom] : signs) {
            const float clear = bottom - height / 2 - SignMargin;
            if (start + height / 2 > bottom - SignMargin && start - SinkBy - height / 2 < top + SignMargin &&
                start > clear)
                start = clear, moved = true;
        }
    }
    return start;
}

}  // namespace

void ShowCounterNotice(Handle<RectTransform> picture, const std::string& text, float restScale, float peakScale) {
    const ObjectRef canvas = Game().DynamicCavasGameObject;
    const ObjectRef notice = Instantiate("Font/moreDiamondUiText", canvas);
    notice->Get<Text>()->SetContent(text);
    // Both hang from the top edge, so the picture's height carries over; across, the notice keeps to the middle.
    const float start = FreeStart(picture->AnchoredPosition().y - StartBelow, canvas, notice->Rect()->Size().y);
    notice->Rect()->SetAnchoredPosition({0, start});
    state.Showing.push_back(notice);
    notice->Tweens().AnchoredMoveY(start - SinkBy, SinkTime).OnComplete([notice] { MyTools::KillGameObject(notice); });

    picture->Tweens().Kill();
    picture->Object->SetLocalScale(restScale);
    picture->Tweens().Scale(peakScale, BounceTime).Loops(2, LoopMode::BackAndForth);
}

void RevealForTutorial(ObjectRef piece, Vec3 scale) {
    constexpr float Delay = 0.1f, GrowTime = 0.5f;
    piece->Tweens().Scale(scale, GrowTime).Delay(Delay);
}

}  // namespace Tessimar
