// The room of levels 6, 12, 18 and 19: a fixed arena with no doors and no balls. The boss's death opens its exit.
#pragma once

#include "world/rooms/rome.h"

namespace Tessimar {

class BossRome final : public Rome {
public:
    // Chooses the boss by the level, unless the seller has a score to settle.
    BossRome();

    std::string_view Kind() const override { return "BossRome"; }

private:
    void ChooseBoss();
    void PlayMusic();

    template <class Builder, class Spawner>
    void UseArena();
};

}  // namespace Tessimar
