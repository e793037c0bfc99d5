// What shots, mines and blasts do on contact. Their effect on a monster is the monster's own rule for their tag.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

// Stops a shot at the first monster, wall, door or boss.
class buliteCtrl final : public Component {
public:
    bool IsDestroyStone = false;

    void OnTriggerEnter(ObjectRef other) override;
};

// A snowball thrown at the role.
class snowBallCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;
};

class lightningCtrl final : public Component {
public:
    void OnTriggerStay(ObjectRef other) override;
};

// A mine.
class boomberBuliteCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;

    static void TouchBombBoomSelf(ObjectRef bomb);
};

// A blast, which hurts the role too.
class boomCircleCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;

    // Sets one off in the current room.
    static void Explode(Vec3 position, bool isPlaySound);
};

}  // namespace Tessimar
