/*
 * Makes objects go along with the role. AttachAttackCtrl reads the height offset from the role's
 * config row each frame, so a change of role takes effect at once. TestLineTrail samples its
 * target at most once a frame into a ring and then rebuilds its whole mesh from it; OnStart fills
 * the ring first, so that entries not yet recorded lie on the target and not at the origin.
 */
#include "player/movement/attachments.h"

#include <cmath>

#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "player/roles/role_face.h"
#include "world/grid/point.h"

namespace Tessimar {

void AttachAttackCtrl::OnUpdate() {
    const DataManager& game = Game();
    const float height = game.GetRoleConfig().dataArray.at(game.NowRoleFace->Index).Attachitemoffy;
    Object->SetPosition(game.RoleGameObject->Position() + Vec3(0, height, 0));
}

void TestLineTrail::OnStart() {
    PointArray.assign(PointNum, TargetPoint());
}

void TestLineTrail::OnUpdate() {
    _stepTickerTime += Time::Delta();
    if (_stepTickerTime < StepTime) return;
    _stepTickerTime = 0;
    RecordPoint();
    RebuildMesh();
}

// X is rounded up to hundredths.
Vec2 TestLineTrail::TargetPoint() const {
    const Vec3 position = TargeTransform->Position();
    return {std::ceil(position.x * 100) / 100, position.y};
}

void TestLineTrail::RecordPoint() {
    IndexOfNowPoint = (IndexOfNowPoint + 1) % PointNum;
    const Vec2 point = PointArray[IndexOfNowPoint] = TargetPoint();
    BoundaryVector4 = {glm::min(BoundaryVector4.Min, point), glm::max(BoundaryVector4.Max, point)};
}

void TestLineTrail::RebuildMesh() {
    static constexpr Vec2 Corners[] = {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}};
    Mesh mesh;
    for (const Vec2& point : PointArray) {
        for (const Vec2& corner : Corners) {
            // Corners are not shared: each square has six vertices of its own, so the indices
            // simply count up.
            mesh.Triangles.push_back(static_cast<int>(mesh.Vertices.size()));
            mesh.Vertices.push_back({point + (corner - 0.5f) * CellPitch, corner, Colors::White});
        }
    }
    Object->Get<MeshRenderer>()->Mesh = std::move(mesh);
}

}  // namespace Tessimar
