#include "world/rooms/side/side_rome.h"

#include "core/audio_manager.h"
#include "items/item.h"
#include "monsters/core/monster.h"

namespace Tessimar {
namespace {

constexpr int GiftsForClearing = 2;
constexpr float DecorationDepth = 60;

}  // namespace

Handle<Item> SideRome::PlaceItem(const std::string& id) {
    if (GetMap()->realEmptyPointsList.empty()) return {};
    return Item::CreateOneItemByName(id, GetMap()->RandomFreeCell(), this);
}

void SideRome::Attach(Handle<Rome> backRome, Point side, const std::string& look) {
    const Point centre = GetMap()->Centre();
    const Vec2 inLine = CellOffset(backRome->GetMap()->Centre() - centre, 0);
    const bool isBeside = side.X != 0;
    MoveTo(backRome->ActivePosition +
           (isBeside ? Vec2(side.X * PerRomeDistanceH, inLine.y) : Vec2(inLine.x, side.Y * PerRomeDistanceV)));

    const Point door = centre - Point(side.Y * centre.Y, side.X * centre.X);
    CreateBackDoor(backRome, door, look.empty() ? FloorSpriteName(isBeside ? SideWallDoor : TopWallDoor) : look);
}

ObjectRef SideRome::AddDecoration(Sprite picture, Point at) {
    const ObjectRef decoration = GameObject::Create(picture.Name(), RomeGameObject);
    decoration->SetLocalPosition(CellOffset(at, DecorationDepth));
    decoration->Add<SpriteRenderer>(picture);
    return decoration;
}

void SideRome::MoveTo(Vec2 position) {
    ActivePosition = position;
    RomeGameObject->SetPosition({position, 0});
}

void SideRome::CreateBackDoor(Handle<Rome> targetRome, Point at, const std::string& look) {
    const Handle<Map> map = GetMap();
    const bool isInTiledWall = map->BlocksData[at] == CellCode::Wall;
    BackDoorBlock = MakeForScene<DoorOfBackBlock>(map->SiteAt(at));
    BackDoorBlock->SetBehaviour<DoorOfHidenEnterBehaviour>(targetRome);
    BackDoorBlock->SetLook(look);
    Block::ChangeBlock(BackDoorBlock);
    map->ClaimCell(at);
    if (!isInTiledWall) return;
    BackDoorBlock->SetCode(CellCode::Empty);
    map->FreshPartStoneDisplay(BackDoorBlock->GetFreshStoneBlocks());
}

ChallengeRome::ChallengeRome() {
    AfterInRomeDoSth.Add([this] {
        AudioManager::GetInstance().PlayMusic("BGM_challenge");
        if (MonstersBehaviour->MonstersAliveList.empty()) BackDoorBlock->SetIsLocked(false);
    });
}

void ChallengeRome::LockUntilCleared() {
    BackDoorBlock->SetIsLocked(true);
    MonstersBehaviour->MonsterAllDieDoAction.Add([this](Point) {
        BackDoorBlock->SetIsLocked(false);
        PlaySfx("sfx_reward");
        for (int count = 0; count < GiftsForClearing; ++count) PlaceItem("gift");
    });
}

ChallengeMonsters::ChallengeMonsters(Handle<Tessimar::Rome> rome, const std::string& id, int n, Gait gait)
    : MonstersBehaviour(rome) {
    for (int count = 0; count < n; ++count) {
        const Handle<Monster> monster = AddMonster(id, rome->GetMap()->RandomFreeCell());
        if (monster && gait == Gait::Roaming) monster->IsRandom = true;
    }
}

}  // namespace Tessimar
