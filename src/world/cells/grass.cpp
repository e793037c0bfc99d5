/*
 * Builds a cell that blocks passage yet holds a role that enters it. GrassCtrl, with checks at
 * least 0.05 seconds apart, shifts the tuft's depth by where the role stands.
 */
#include "world/cells/grass.h"

#include <cmath>

#include "core/data_manager.h"
#include "world/cells/floor.h"

namespace Tessimar {
namespace {

constexpr float UpZ = -3.1f, DownZ = 0;
constexpr float FreshCdTime = 0.05f;

}  // namespace

GrassBlock::GrassBlock(const CellSite& site) : Block(site, "Block/GrassBlock", Passage::Blocked, DownZ) {
    BlockInfo = GrassBlockInfo;
    SetBehaviour<GrassBlockEnterBehaviour>();
}

void GrassBlockEnterBehaviour::EnterBlock(Handle<Block>) {
    HoldRole();
}

void GrassCtrl::OnUpdate() {
    _ticker += Time::Delta();
    if (_ticker < FreshCdTime) return;
    _ticker = 0;

    const ObjectRef role = Game().RoleGameObject;
    if (!role) return;
    const Vec3 toRole = role->Position() - Object->Position();
    // Beyond half a cell sideways the old depth stays. A role higher up gives -3.1, a level or
    // lower one 0.
    if (std::abs(toRole.x) <= CellPitch / 2) Object->SetZ(toRole.y > 0 ? UpZ : DownZ);
}

void BuildGrass(ObjectRef object) {
    object->Add<SpriteRenderer>("grassTuft");
    object->Add<Animator>("Block/Grass");
    object->Add<GrassCtrl>();
}

}  // namespace Tessimar
