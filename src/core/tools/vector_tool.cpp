/*
 * Plane geometry on vectors, and the scale and fade tweens that open and close panels. The angle
 * helpers build on IsClockwise, whose sign test assumes that y points up; angles are in degrees
 * except in VectorClockwiseRotate, which takes radians. JumpPanelOpen and JumpPanelClose take the
 * same PanelJump, whose empty handles leave out that part of the effect, and both hand their tween
 * to PanelPop, so the later call on a panel wins.
 */
#include "core/tools/vector_tool.h"

#include <cmath>

#include "scenes/ui/irregular_screen_fit_manager.h"

namespace Tessimar::VectorTool {
namespace {

constexpr float Diagonal = 0.70710677f;
constexpr float SectorAngle = 45;
constexpr float Overshoot = 1.2f;
constexpr float SchemeButtonScale = 0.9f;

Vec2 DirectionOfSector(float clockwiseAngle) {
    // The division is cut to a whole index into EightDir, which runs clockwise from up. The modulo
    // wraps a full turn: 360 / 45 is 8 and becomes 0.
    return EightDir[static_cast<std::size_t>(clockwiseAngle / SectorAngle) % EightDir.size()];
}

// Remembers a panel's latest pop, so that a quick change of mind does not leave two of them fighting over it.
struct PanelPop : Component {
    static void Replace(ObjectRef panel, const Tween& pop) {
        // The new pop is stored before the old one is killed.
        std::exchange(panel->GetOrAdd<PanelPop>()->Latest, pop).Kill();
    }

    Tween Latest;
};

struct Popper {
    ObjectRef Object;
    float Scale;
};

// What grows and shrinks beside the panel, each with its size when open.
std::vector<Popper> CompanionsOf(const PanelJump& jump) {
    // Without a Companion the three named buttons are left alone too; with one, they are looked up
    // at each opening and closing.
    if (!jump.Companion) return {};
    std::vector<Popper> companions{{jump.Companion, SchemeButtonScale}};
    for (const char* name : {"OneHandCtrlDownButton", "TwoHandCtrlDownButton", "SlideCtrlDownButton"})
        companions.push_back({GameObject::Require(name), SchemeButtonScale});
    return companions;
}

void FadeInSurroundings(const PanelJump& jump) {
    if (jump.Background) {
        const IrregularScreenFitManager& screen = IrregularScreenFitManager::Instance();
        jump.Background->Rect()->SetSize(
            Vec2(screen.GetUiWidhSize(screen.UiCanvasSizeHeight), screen.UiCanvasSizeHeight));
        // Undoes the scale of 0 with which JumpPanelClose hides the background.
        jump.Background->SetLocalScale(1);
    }
    if (jump.BackgroundImage) {
        // A fade-out still running from a close would work against this fade-in, and would hide
        // the background at its end.
        jump.BackgroundImage->Tweens().Kill();
        jump.BackgroundImage->Tweens()
            .Fade(jump.BackgroundAlpha, jump.Time)
            .Ease(Ease::InCubic)
            .Unscaled(jump.IsRealTime);
    }
    if (jump.Group) {
        jump.Group->Tweens().Kill();
        jump.Group->Fade(1, jump.Time).Ease(Ease::InCubic).Unscaled(jump.IsRealTime);
    }
}

}  // namespace

const std::array<Vec2, 8> EightDir{{{0, 1},
                                    {Diagonal, Diagonal},
                                    {1, 0},
                                    {Diagonal, -Diagonal},
                                    {0, -1},
                                    {-Diagonal, -Diagonal},
                                    {-1, 0},
                                    {-Diagonal, Diagonal}}};

float AngleBetweenVectors(Vec2 a, Vec2 b) {
    return AngleBetween(a, b);
}

bool IsClockwise(Vec2 start, Vec2 end) {
    // The sign of the cross product: up (0, 1) to right (1, 0) gives -1, so clockwise. Parallel
    // vectors give 0 and count as not clockwise.
    return start.x * end.y - start.y * end.x < 0;
}

float ClockwiseAngle(Vec2 start, Vec2 end) {
    const float angle = AngleBetweenVectors(start, end);
    // Equal directions therefore give 360 rather than 0, and opposite ones 180.
    return IsClockwise(start, end) ? angle : 360 - angle;
}

Vec2 VectorClockwiseRotate(Vec2 v, float radians) {
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Keeps the length; a quarter turn takes (0, 1) to (1, 0).
    return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
}

Vec2 RotateTo(Vec2 from, Vec2 to, float limit) {
    // The limit is in degrees, and the smaller value prevents turning past `to`: from up to right,
    // a limit of 30 turns by 30, and one of 120 stops at 90.
    const float step = GetMin(limit, AngleBetweenVectors(to, from));
    return VectorClockwiseRotate(from, ToPi(IsClockwise(from, to) ? step : -step));
}

Vec2 ToEightDir(Vec2 direction) {
    // Half a sector is added so that the cut to a whole index rounds to the nearest direction: 30
    // degrees becomes 52.5, index 1, up and right.
    return DirectionOfSector(ClockwiseAngle(EightDir.front(), direction) + SectorAngle / 2);
}

Vec2 ToEightDirForAI(Vec2 direction) {
    // Without the half sector the angle is rounded down counter-clockwise: 30 degrees, and even
    // 44, still give up.
    return DirectionOfSector(ClockwiseAngle(EightDir.front(), direction));
}

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 GetOneRandomPointBetweenTwoPoint(Vec3 from, Vec3 to) {
    return from + Random::Range(0.0f, glm::distance(from, to)) * Normalized(to - from);
}

void JumpPanelOpen(ObjectRef panel, const PanelJump& jump) {
    FadeInSurroundings(jump);

    const std::vector<Popper> companions = CompanionsOf(jump);
    const Sequence pop;
    // Append starts the panel's step after the previous one, and Join lets the companions run
    // beside it. With a NormalScale of 1 and a Time of 0.2, the panel reaches 1.2 at 0.2 s and
    // settles at 1 at 0.3 s.
    const auto growTo = [&](float factor, float seconds) {
        pop.Append(panel->Tweens().Scale(jump.NormalScale * factor, seconds));
        for (const auto& [object, scale] : companions) pop.Join(object->Tweens().Scale(scale * factor, seconds));
    };
    growTo(Overshoot, jump.Time);
    growTo(1, jump.Time / 2);
    PanelPop::Replace(panel, pop.Target(panel).Unscaled(jump.IsRealTime).OnComplete(jump.OnComplete));
}

void JumpPanelClose(ObjectRef panel, const PanelJump& jump) {
    const auto eased = [&](const Tween& tween) { return tween.Ease(Ease::OutCubic).Unscaled(jump.IsRealTime); };
    if (jump.Background) jump.Background->SetLocalScale(1);
    if (jump.Background && jump.BackgroundImage) {
        // The background is scaled away after the fade, so that it keeps covering the canvas until
        // then. The handle is captured by copy because `jump` may be gone by that time.
        eased(jump.BackgroundImage->Tweens().Fade(0, jump.Time)).OnComplete([background = jump.Background] {
            background->SetLocalScale(0);
        });
    }
    if (jump.Group) eased(jump.Group->Fade(0, jump.Time));
    for (const Popper& companion : CompanionsOf(jump)) eased(companion.Object->Tweens().Scale(0, jump.Time));
    PanelPop::Replace(panel, eased(panel->Tweens().Scale(0, jump.Time)).OnComplete(jump.OnComplete));
}

// Whatever the name suggests, this makes the panel vanish: it swells to 1.2 times `scale`, then
// shrinks to 0. PanelOut is the one that shows it. Neither goes through PanelPop, so they do not
// replace a pop that is under way.
void PanelIn(ObjectRef panel, float scale, Action onComplete) {
    constexpr float SwellTime = 0.1f, ShrinkTime = 0.18f;
    Sequence(panel)
        .Append(panel->Tweens().Scale(scale * Overshoot, SwellTime))
        .Append(panel->Tweens().Scale(0, ShrinkTime))
        .Unscaled()
        .OnComplete(std::move(onComplete));
}

void PanelOut(ObjectRef panel, float scale) {
    constexpr float GrowTime = 0.3f, SettleTime = 0.1f;
    // Starts from nothing whatever scale the panel had, whereas JumpPanelOpen grows from the
    // current one.
    panel->SetLocalScale(0);
    Sequence(panel)
        .Append(panel->Tweens().Scale(scale * Overshoot, GrowTime))
        .Append(panel->Tweens().Scale(scale, SettleTime))
        .Unscaled();
}

}  // namespace Tessimar::VectorTool
