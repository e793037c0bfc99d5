// The role carousel: cards on a tilted ring, large and opaque at the front, smaller and fainter behind.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Tessimar {

class OvalUi final : public Tracked {
public:
    // Element k holds both what is fixed about place k and the state of card k.
    struct Element {
        static constexpr float ScaleNum = 2.3f;

        // The place where this card stands now.
        int Index = 0;
        ObjectRef Card;
        Handle<Engine::Image> Image;

        float Scale = 1, AlphaScale = 1;
        Vec3 Position{0};
        const Element *FrontElement = nullptr, *NextElement = nullptr;
        std::vector<Vec3> ToFrontElementPathPositionList, ToNextElementPathPositionList;
    };

    std::vector<Element> Elements;

    // Needs at least two cards. `pathPoints` lie between two neighbouring places.
    OvalUi(Vec3 origin, int tiltDegrees, float radius, int count, int pathPoints);

    // One place round; ignored while the ring still turns. The card that arrives in front becomes the chosen role.
    void LeftMoveElements() { Turn(-1); }
    void RightMoveElements() { Turn(1); }

    // Cards are drawn in the order they were made, so there is nothing to sort.
    void FreshSibling() {}

    // The list position of the first card that stands at the front place, or -1.
    int FrontCard() const;

private:
    void Turn(int step);
    void Arrive(Element& card, int step);

    bool _isMoving = false;
};

}  // namespace Tessimar
