/*
 * Sends a flying key to each door the used item fits; the door opens when its key arrives, not
 * when the item is used. Doors the room lacks are null and are passed over.
 */
#include "items/kinds/keys.h"

#include "core/audio_manager.h"
#include "items/item_tools.h"
#include "world/cells/doors.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float KeySpeed = 3;

void OpenDoor(Handle<SideDoorBlock> door, ObjectRef key) {
    door->OpenThisDoor();
    PlaySfx("sfx_chime");
    MyTools::KillGameObject(key);
}

}  // namespace

void KeyItem::RealUseItem() {
    const std::pair<const char*, Handle<SideDoorBlock>> locks[] = {
        {KeyBloodBallItem::ItemDataName, Rome->DoorOfZaoXingBlock},
        {KeyStoreItem::ItemDataName, Rome->DoorOfStoreBlock},
        {KeyChallengeItem::ItemDataName, Rome->DoorOfChallengeBlock},
    };
    // The ring matches each row, so it sends up to three keys, each drawn as that door's own key.
    for (const auto& [key, door] : locks)
        if (door && (ItemName == key || ItemName == KeyRandomItem::ItemDataName)) FlyKeyTo(door, key);
    // Last, because FlyKeyTo reads the item's position.
    RemoveObject();
}

void KeyItem::FlyKeyTo(Handle<SideDoorBlock> door, Engine::Sprite sprite) const {
    const Vec3 start = G->Position(), end(Vec2(door->Position()), start.z);
    const ObjectRef key = MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "KeyMoving", start, Rome->RomeGameObject);
    key->Get<SpriteRenderer>()->Sprite = sprite;
    // Speed is constant, so 6 units take 2 seconds.
    key->Tweens().Move(end, glm::distance(start, end) / KeySpeed).OnComplete([door, key] { OpenDoor(door, key); });
}

}  // namespace Tessimar
