/*
 * Builds each role from three sources: the constants passed by its small subclass, the config
 * tables, and the shared saved state. The subclasses differ only in those constants and in the
 * skill they create; all behaviour sits in the base. Constructing a role reads the role table, and
 * most skills read the price table, so the configuration must be loaded first.
 */
#include "player/roles/role_face.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "player/roles/role_skills.h"

namespace Tessimar {

namespace {

// Looks up by name and may find nothing, so callers test for null; SetConfig looks up by row
// number instead.
const RoleConfigData* RowOf(const std::string& dataName) {
    return FindRow(GameConfigManager::GetInstance().RoleConfigDataDic, dataName);
}

}  // namespace

// Members are initialised in the order of their declaration, which puts ThisDataName before
// HdSpriteName, built from it: "Angel" gives "HdRoleAngel".
RoleFace::RoleFace(std::shared_ptr<JsonRole> state, const Kind& kind, std::unique_ptr<Tessimar::Skill> skill)
    : ThisDataName(kind.DataName),
      RoleNameTermId(kind.NameTerm),
      PanelIdelAnimationName(kind.PanelAnimation),
      HdSpriteName("HdRole" + ThisDataName),
      Skill(std::move(skill)),
      RoleAndGfState(std::move(state)) {
    if (const RoleConfigData* row = RowOf(ThisDataName)) IapId = row->Iapproductid;
    SetConfig(kind.Row);
}

// Defaulted here because the header only declares Skill, and unique_ptr needs the complete type to
// delete it.
RoleFace::~RoleFace() = default;

// Replaces the row number, hearts and bomb limit together; the names and IapId stay as
// constructed.
void RoleFace::SetConfig(int index) {
    const RoleConfigData& row = Game().GetRoleConfig().dataArray.at(index);
    Index = index;
    Hp = row.HP;
    MaxBombNum = row.Bombmaxnum;
}

std::string RoleFace::GetAnimaPath() const {
    return "RoleFace/" + ThisDataName + "/Ctrl";
}

void RoleFace::SceneInit() const {
    Game().ChangeRoleAnimator(GetAnimaPath());
}

Sprite RoleFace::GetBossBeginEfSprite() const {
    return HdSpriteName;
}

std::string RoleFace::GetGfId() const {
    const RoleConfigData* row = RowOf(ThisDataName);
    return row ? row->Gfid : "";
}

void RoleFace::UnlockRoleGf() {
    // The state is shared, so its other owners see the change at once. It must be made before the
    // save.
    RoleAndGfState->GfLock = false;
    Game().GameDataManager->SaveSetToJson();
}

// DataName is static and so usable before the base exists. The leading number is the table row,
// from 0 here to 7 for GhostFace, and has to follow the table's order.
AngleFace::AngleFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {0, DataName, "role_name_angel", "AngelPanel"}, std::make_unique<WingSkill>()) {}

BallonFace::BallonFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {1, DataName, "role_name_ballon", "BallonPanel"}, std::make_unique<BallonSkill>()) {}

LockFace::LockFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {2, DataName, "role_name_lockMan", "LockPanel"}, std::make_unique<GetkeySkill>()) {}

EyeFace::EyeFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {3, DataName, "role_name_eye", "ProphetPanel"}, std::make_unique<ProphetEye>()) {}

BoomberFace::BoomberFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {4, DataName, "role_name_bomber", "BomberPanel"}, std::make_unique<BigBoomber>()) {}

ToothFace::ToothFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {5, DataName, "role_name_tooth", "ToothPanel"}, std::make_unique<ToothSkill>()) {}

SellerFace::SellerFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {6, DataName, "role_name_seller", "SellerPanel"}, std::make_unique<GetBoombSkill>()) {}

GhostFace::GhostFace(std::shared_ptr<JsonRole> state)
    : RoleFace(std::move(state), {7, DataName, "role_name_ghost", "GhostPanel"}, std::make_unique<FadeInSkill>()) {}

}  // namespace Tessimar
