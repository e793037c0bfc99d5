#include "player/stats/counters.h"

#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"
#include "world/rooms/scenery.h"

namespace Tessimar {

namespace {

constexpr float StartBelow = 30, SinkBy = 60, SinkTime = 1, BounceTime = 0.1f;

// Between the middles of two notices shown together, and between a notice's edge and a sign or a bar.
constexpr float LineGap = 28, BandMargin = 4;

// A notice's plate round its letters, and its widest.
constexpr Vec2 NoticePadding{8, 3};
constexpr float NoticeMaxWidth = 300;

struct State {
    // The notices still sinking, oldest first.
    std::vector<ObjectRef> Showing;
} state;

const Engine::ProcessState::Resets resets([] { state = {}; });

// Where something shows on the screen, from its top to its bottom edge, in the notices' units: down from the top of
// their canvas.
std::pair<float, float> BandOf(const Bounds& screen, const ObjectRef& canvas) {
    const float scale = canvas->LocalScale().x, top = canvas->Rect()->Size().y / 2;
    return {ScreenToInterface(screen.Max).y / scale - top, ScreenToInterface(screen.Min).y / scale - top};
}

// The room's signs and the interface's bars and panels that show now.
std::vector<std::pair<float, float>> BandsToKeepClear(const ObjectRef& canvas) {
    std::vector<std::pair<float, float>> bands;
    for (const auto& sign : FindComponents<RoomSign>())
        if (sign->IsLive()) bands.push_back(BandOf(sign->ScreenBounds(), canvas));
    for (const auto& bar : FindComponents<KeepsNoticesClear>())
        if (const std::optional<Bounds> shown = bar->ShownBounds()) bands.push_back(BandOf(*shown, canvas));
    return bands;
}

// Whether a notice that starts at `start` passes over the band on its way down.
bool Crosses(float start, float height, const std::pair<float, float>& band) {
    const auto [top, bottom] = band;
    return start + height / 2 > bottom - BandMargin && start - SinkBy - height / 2 < top + BandMargin;
}

// The highest start, no higher than `wanted`, from which a notice sinks below every notice still showing and past no
// sign of the room nor bar of the interface, so that notices shown together, or over either, can each be read.
float FreeStart(float wanted, const ObjectRef& canvas, float height) {
    std::erase_if(state.Showing, [](const ObjectRef& notice) {
        return !notice || notice->IsBeingDestroyed() || !notice->IsActiveInScene();
    });
    const std::vector<std::pair<float, float>> bands = BandsToKeepClear(canvas);
    float start = wanted;
    for (bool moved = true; moved;) {
        moved = false;
        for (const ObjectRef& notice : state.Showing) {
            const float below = notice->Rect()->AnchoredPosition().y - LineGap;
            if (start > below) start = below, moved = true;
        }
        for (const auto& band : bands) {
            const float clear = band.second - height / 2 - BandMargin;
            if (Crosses(start, height, band) && start > clear) start = clear, moved = true;
        }
    }
    return start;
}

}  // namespace

std::optional<Bounds> KeepsNoticesClear::ShownBounds() const {
    if (!IsLive() || !Object->Rect()) return {};
    for (ObjectRef above = Object; above; above = above->Parent())
        if (const auto group = above->Get<CanvasGroup>(); group && group->Alpha <= 0) return {};
    const Bounds screen = Object->Rect()->ScreenBounds();
    if (!screen.HasArea()) return {};
    return screen;
}

bool PassesUnderABar(float bottom, float top) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return false;
    const float low = camera->WorldToScreen({0, bottom}).y, high = camera->WorldToScreen({0, top}).y;
    const auto isUnder = [&](const Handle<KeepsNoticesClear>& bar) {
        const std::optional<Bounds> shown = bar->ShownBounds();
        return shown && shown->Min.y < high && shown->Max.y > low;
    };
    return std::ranges::any_of(FindComponents<KeepsNoticesClear>(), isUnder);
}

void ShowCounterNotice(Handle<RectTransform> picture, const std::string& text, float restScale, float peakScale) {
    const ObjectRef canvas = Game().DynamicCavasGameObject;
    const ObjectRef notice = Instantiate("Font/moreDiamondUiText", canvas);
    notice->Get<Text>()->SetContent(text);
    Style::FitPlate(notice, NoticePadding, NoticeMaxWidth);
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
