// A monster on show in a cage. It touches nothing, walks one road and then stands still. Its maker gives it a sprite.
#pragma once

#include "monsters/core/step_walker.h"

namespace Tessimar {

class ArrestedMonster final : public StepWalker {
public:
    explicit ArrestedMonster(const MonsterSite& site);

    void Die() override {}

private:
    void OnRoadEnd() override {}
};

}  // namespace Tessimar
