// A ball that rests until the role pushes it, then rebounds between the walls, crushing monsters and hurting the role.
// The frog boss lays these too, and they are the way to beat it.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

class PopBoss;
class Rome;

class bounceBallCtrl final : public Component {
public:
    static constexpr float perBlockTime = 0.2f, delayTime = 0.2f;

    // Waiting for a push.
    bool isStatic = true;
    Handle<Tessimar::Rome> Rome;
    // The frog that laid the ball; none for a ball from the item.
    Handle<Tessimar::PopBoss> PopBoss;

    // Rebounds left. At 0 the ball bursts.
    int BounceNum() const { return _bounceNum; }
    void SetBounceNum(int value);

    void OnStart() override;
    void OnTriggerEnter(ObjectRef other) override;

private:
    void KillSelfAfterTime();
    void Push(ObjectRef role);
    void HitBoss(ObjectRef boss) const;
    void Rebound(ObjectRef wall);

    int _bounceNum = 10;
    bool _canHurt = false;
};

}  // namespace Tessimar
