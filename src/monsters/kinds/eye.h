// The beam of the eye monster. It follows its owner's heading, and at full width it blinds the role.
#pragma once

#include "monsters/core/monster.h"

namespace Tessimar {

class EyeLaserCtrl final : public Component {
public:
    void Init();

    bool IsLaser() const { return _isLaser; }
    void SetIsLaser(bool isLaser);

    // These two also animate the eye; another owner uses SetIsLaser or SetLaserDirection, which turns the beam on.
    void BeginLaser();
    void EndLaser();
    void SetLaserDirection(Vec2 direction);

    void OnUpdate() override;

    Handle<Tessimar::Monster> Monster;

private:
    void SetLineRender(Vec2 end);
    void TryToBlind();

    ObjectRef _laserHeadGameObject;
    Vec2 _direction{0};
    float _width = 0;
    bool _isLaser = false;
};

}  // namespace Tessimar
