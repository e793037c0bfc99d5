/*
 * Decides what a shot, snowball, lightning bolt, mine or blast does when its collider meets
 * something, going by the other object's tag. Shots and snowballs end on contact, while lightning
 * keeps killing for as long as it touches. A mine turns into a blast through Explode, which then
 * does the harm.
 */
#include "items/components/shots.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "items/item_tools.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/movement/move_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float BlastScale = 5, BlastTime = 0.3f;

bool HasAnyTag(ObjectRef object, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, object->Tag()) != tags.end();
}

// The outer ring of a room never breaks.
void BreakInnerWall(ObjectRef wall) {
    const Handle<Rome> rome = Game().NowRome;
    if (!rome) return;
    // The cell is read from the wall's name, so walls must keep the names they were given.
    const Point cell = MyTools::GetPointByStoneName(wall->Name());
    const Map& map = *rome->GetMap();
    // In a room 9 cells wide, X from 1 to 7 may break, while 0 and 8 belong to the outer ring.
    if (cell.X >= 1 && cell.X <= map.MaxNumX - 2 && cell.Y >= 1 && cell.Y <= map.MaxNumY - 2)
        map.Blocks[cell]->BlockSelfBoom();
}

}  // namespace

void buliteCtrl::OnTriggerEnter(ObjectRef other) {
    if (!HasAnyTag(other, {"monster", "stone", "door", "buliteNotPass", "loverBoss", "puppetBoss", "puppetLimbs",
                           "puppetHeart", "flowerPart"}))
        return;
    if (IsDestroyStone && other->Tag() == CellTag::Stone) BreakInnerWall(other);
    // Tags outside the list returned above, so the shot flies on through them.
    StopAndRemove(Object);
}

void snowBallCtrl::OnTriggerEnter(ObjectRef other) {
    if (!HasAnyTag(other, {"Player", "stone"})) return;
    // Without a heart system the role isn't frozen, but the snowball still bursts.
    if (other->Tag() == "Player" && Game().HeartSystem) other->Get<MoveCtrl>()->Frozen(Carried().FrozenLastTime);
    MyTools::CreateGameObject("Partical/plantBuliteBoomParti", Object->Position())->SetName("parti");
    StopAndRemove(Object);
}

void lightningCtrl::OnTriggerStay(ObjectRef other) {
    if (other->Tag() != "monster") return;
    // Other things may carry the monster tag without a monsterCtrl, hence the test.
    if (const auto ctrl = other->Get<monsterCtrl>()) ctrl->thisMonster->Die();
}

void boomberBuliteCtrl::OnTriggerEnter(ObjectRef other) {
    if (HasAnyTag(other, {"Player", "monster", DeadlyTag, "spiderBody"})) TouchBombBoomSelf(Object);
}

void boomberBuliteCtrl::TouchBombBoomSelf(ObjectRef bomb) {
    // Two contacts can come before the mine is gone; this lets only the first set off a blast.
    if (bomb->IsBeingDestroyed()) return;
    boomCircleCtrl::Explode(bomb->Position(), true);
    bomb->Destroy();
}

void boomCircleCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() == "Player") Hurt();
}

void boomCircleCtrl::Explode(Vec3 position, bool isPlaySound) {
    const ObjectRef blast =
        MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "boomCircle", position, CurrentRoomObject());
    // The blast grows to its full scale in 0.3 s and is removed at that moment.
    blast->Tweens().Scale(BlastScale, BlastTime).OnComplete(Removing(blast));
    if (isPlaySound) AudioManager::GetInstance().PlayNewSound(blast, "sfx_exp_boom");
}

}  // namespace Tessimar
