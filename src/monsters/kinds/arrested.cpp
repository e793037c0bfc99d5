/*
 * Builds the caged monster's object by hand, a bare sprite renderer on its starting cell at Depth,
 * and hands it over through AdoptGameObject.
 */
#include "monsters/kinds/arrested.h"

#include "world/grid/block.h"

namespace Tessimar {
namespace {

constexpr float TimePerCell = 0.7f;

}  // namespace

ArrestedMonster::ArrestedMonster(const MonsterSite& site) : StepWalker("arrested", site, TimePerCell) {
    const ObjectRef object = Engine::GameObject::Create("ArrestedMonster", site.Parent);
    object->SetPosition(Vec3(Vec2(NowBlock()->Position()), Depth));
    object->Add<Engine::SpriteRenderer>();
    AdoptGameObject(object);
}

}  // namespace Tessimar
