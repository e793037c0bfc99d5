// GameDataManager's three factories. They are apart from the rest, since only they need to know every kind.

#include "core/save/game_data_manager.h"
#include "items/item_kinds.h"
#include "monsters/core/monster_kinds.h"
#include "player/roles/role_face.h"

namespace Tessimar {
namespace {

template <class... Faces>
std::map<std::string, RoleFaceDelegate> RoleFactory() {
    return {
        {Faces::DataName, [](std::shared_ptr<JsonRole> row) { return std::make_unique<Faces>(std::move(row)); }}...};
}

}  // namespace

void GameDataManager::BuildFactories() {
    for (const ItemKindEntry& kind : AllItemKinds()) ItemCreateDictionary[kind.Id] = kind.Create;

    for (const MonsterKind* kind : MonsterKinds()) {
        MonsterCreateDictionary[kind->Id] = [kind](int y, int x, ObjectRef parent, Handle<Map> map, Handle<Rome> rome) {
            return kind->Create({y, x, parent, map, rome});
        };
    }

    RoleFaceCreateDictionary =
        RoleFactory<AngleFace, BallonFace, LockFace, EyeFace, BoomberFace, ToothFace, SellerFace, GhostFace>();
}

}  // namespace Tessimar
