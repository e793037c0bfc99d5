// The eight roles' own skills.
#pragma once

#include "player/roles/skill.h"

namespace Tessimar {

// Flight until the level ends.
struct WingSkill final : Skill {
    WingSkill();
    void ChildSkill() override;
};

struct BallonSkill final : Skill {
    BallonSkill();
    void ChildSkill() override;
};

// A random key on a free cell.
struct GetkeySkill final : Skill {
    GetkeySkill();
    void ChildSkill() override;
};

// Passive: shows the monsters' paths.
struct ProphetEye final : Skill {
    ProphetEye();
    void RegisterToButton() override;
    void ChildSkill() override {}
};

// Passive: bombs reach a cell further.
struct BigBoomber final : Skill {
    BigBoomber();
    void RegisterToButton() override;
    void ChildSkill() override {}
};

// A saw around the role for a moment.
struct ToothSkill final : Skill {
    ToothSkill();
    void ChildSkill() override;
};

struct GetBoombSkill final : Skill {
    GetBoombSkill();
    void ChildSkill() override;
};

// The role fades out of harm's reach, and blinks before it comes back.
struct FadeInSkill final : Skill {
    FadeInSkill();
    void ChildSkill() override;
};

}  // namespace Tessimar
