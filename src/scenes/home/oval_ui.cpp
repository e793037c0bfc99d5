/*
 * Lays cards out on a ring and turns it one place at a time. The constructor works out the size,
 * opacity, position and neighbour paths of every place; Turn then only looks these up and starts
 * the tweens, and Arrive moves a card's Index on when its path ends. Elements[card.Index] is thus
 * the place a card stands at, while the card's own entry holds its objects.
 */
#include "scenes/home/oval_ui.h"

#include <algorithm>

#include "core/data_manager.h"
#include "scenes/home/home_gate.h"
#include "scenes/ui/utilities.h"

namespace Tessimar {
namespace {

constexpr float MoveTime = 0.2f;

// The farthest place keeps DepthBias / (DepthBias + 2) of the front one's size and opacity.
constexpr float DepthBias = 1.2f;
constexpr float BackRoleScale = 0.6f, FrontScaleTolerance = 0.1f;

// Angle 0 is the bottom of the ring, and growing angles go to the right.
Vec2 RingPoint(float radius, int index, int count) {
    return Rotated({0, -radius}, 360.0f / static_cast<float>(count) * static_cast<float>(index));
}

// Turns about the x axis through zero, not through the ring's middle, so the ring's origin is
// tilted along with its points.
Vec3 Tilted(Vec3 point, int degrees) {
    return {point.x, Rotated({point.y, point.z}, static_cast<float>(degrees))};
}

}  // namespace

OvalUi::OvalUi(Vec3 origin, int tiltDegrees, float radius, int count, int pathPoints) : Elements(count) {
    const int stride = pathPoints + 1;
    for (int k = 0; k < count; ++k) {
        // Neighbours are pointers into Elements, and Turn's callbacks hold references to its
        // entries, so the vector must not be resized after construction.
        Element& place = Elements[k];
        place.Index = k;
        place.FrontElement = &Elements[Common::ClampLoop(k - 1, 0, count)];
        place.NextElement = &Elements[(k + 1) % count];

        place.AlphaScale = (radius * (DepthBias + 1) - RingPoint(radius, k, count).y) / (radius * (DepthBias + 2));
        place.Scale = place.AlphaScale * Element::ScaleNum;
        // In a ring of six the front place keeps 2.3, while its neighbours come to 0.84 * 2.3 =
        // 1.94, below 2.2, and shrink again to 1.16.
        if (place.Scale < Element::ScaleNum - FrontScaleTolerance) place.Scale *= BackRoleScale;

        auto& path = place.ToNextElementPathPositionList;
        for (int step = 0; step <= stride; ++step) {
            const Vec2 point = RingPoint(radius, (k * stride + step) % (count * stride), count * stride);
            path.push_back(Tilted(origin + Vec3(point, 0), tiltDegrees));
        }
        place.Position = path.front();
        // The way back is the same path reversed, stored with the place where it starts.
        Elements[(k + 1) % count].ToFrontElementPathPositionList.assign(path.rbegin(), path.rend());
    }
}

int OvalUi::FrontCard() const {
    const auto front = std::ranges::find(Elements, 0, &Element::Index);
    return front == Elements.end() ? -1 : static_cast<int>(front - Elements.begin());
}

void OvalUi::Turn(int step) {
    if (_isMoving) return;
    _isMoving = true;
    for (Element& card : Elements) {
        const Element& from = Elements[card.Index];
        const Element& to = step < 0 ? *from.FrontElement : *from.NextElement;
        const auto& path = step < 0 ? from.ToFrontElementPathPositionList : from.ToNextElementPathPositionList;
        card.Card->Tweens().LocalPath(path, MoveTime).Ease(Ease::Linear).OnComplete([this, &card, step] {
            Arrive(card, step);
        });
        card.Card->Tweens().Scale(to.Scale, MoveTime).Ease(Ease::Linear);
        card.Image->Tweens().Fade(to.AlphaScale, MoveTime).Ease(Ease::Linear);
    }
}

void OvalUi::Arrive(Element& card, int step) {
    card.Index = Common::ClampLoop(card.Index + step, 0, static_cast<int>(Elements.size()));
    _isMoving = false;
    // Cards arrive one by one, so the front place can be empty between two arrivals; nothing is
    // chosen then.
    if (const int front = FrontCard(); front >= 0) Game().HomeGate->RoleButtonDown(front, true);
}

}  // namespace Tessimar
