// The eight playable roles. A role is plain data (hearts, bombs, pictures, product) and its skill; one of each lives
// in DataManager::RoleFaceList.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace Tessimar {

class Skill;
struct JsonRole;

class RoleFace : public Tracked {
public:
    ~RoleFace() override;

    std::string ThisDataName, RoleNameTermId, PanelIdelAnimationName, HdSpriteName;
    // The product that unlocks the role; empty without a table row.
    std::string IapId;
    // The role's row in the role table.
    int Index = 0;
    int Hp = 0, MaxBombNum = 0;
    std::unique_ptr<Tessimar::Skill> Skill;
    std::shared_ptr<JsonRole> RoleAndGfState;
    // A locked role that may be played for one run.
    bool IsOnTrial = false;

    void SetConfig(int index);
    std::string GetAnimaPath() const;
    void SceneInit() const;
    Sprite GetBossBeginEfSprite() const;
    // The friend who waits on the last level; empty without a table row.
    std::string GetGfId() const;
    void UnlockRoleGf();

protected:
    struct Kind {
        int Row;
        const char *DataName, *NameTerm, *PanelAnimation;
    };

    RoleFace(std::shared_ptr<JsonRole> state, const Kind& kind, std::unique_ptr<Tessimar::Skill> skill);
};

struct AngleFace final : RoleFace {
    static constexpr const char* DataName = "Angel";
    explicit AngleFace(std::shared_ptr<JsonRole> state);
};

struct BallonFace final : RoleFace {
    static constexpr const char* DataName = "Balloon";
    explicit BallonFace(std::shared_ptr<JsonRole> state);
};

struct LockFace final : RoleFace {
    static constexpr const char* DataName = "LockMan";
    explicit LockFace(std::shared_ptr<JsonRole> state);
};

struct EyeFace final : RoleFace {
    static constexpr const char* DataName = "Eye";
    explicit EyeFace(std::shared_ptr<JsonRole> state);
};

struct BoomberFace final : RoleFace {
    static constexpr const char* DataName = "Bomber";
    explicit BoomberFace(std::shared_ptr<JsonRole> state);
};

struct ToothFace final : RoleFace {
    static constexpr const char* DataName = "Tooth";
    explicit ToothFace(std::shared_ptr<JsonRole> state);
};

struct SellerFace final : RoleFace {
    static constexpr const char* DataName = "Seller";
    explicit SellerFace(std::shared_ptr<JsonRole> state);
};

struct GhostFace final : RoleFace {
    static constexpr const char* DataName = "Ghost";
    explicit GhostFace(std::shared_ptr<JsonRole> state);
};

}  // namespace Tessimar
