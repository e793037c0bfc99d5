/*
 * Makes a picked-up book the role's skill and holds the effects that casting those skills has. At
 * the pick-up, BookItem looks its id up in BookSkills, turns the row found there into a price and
 * switches the skill to the book. The cast functions are static and work on the current room and
 * role, so they need no item object, which is gone by then.
 */
#include "items/kinds/books.h"

#include "core/audio_manager.h"
#include "core/object_pool.h"
#include "core/save/game_data_manager.h"
#include "items/item_tools.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/skill.h"
#include "player/stats/heart_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// Each entry holds the book's id, the row its price is looked up by, and the function that casts
// it.
constexpr BookSkill BookSkills[] = {
    {BookBallonItem::ItemDataName, 1, BookBallonItem::BallonSkill},
    {BookFlowerItem::ItemDataName, 6, BookFlowerItem::CastBookFlowerSkill},
    {BookFlashItem::ItemDataName, 7, BookFlashItem::FlashSkill},
    {BookDragonItem::ItemDataName, 8, BookDragonItem::DragonSkill},
    {BookShoeItem::ItemDataName, 9, BookShoeItem::ShoeSkill},
};

// The text completes the name of the shot's template, and the vector is its direction in cells.
// Diagonals are longer than 1, which the flight time allows for.
constexpr std::pair<const char*, Vec2> FlowerRays[] = {
    {"Up", {0, 1}},  {"Down", {0, -1}}, {"Right", {1, 0}}, {"Left", {-1, 0}},
    {"LU", {-1, 1}}, {"RU", {1, 1}},    {"LD", {-1, -1}},  {"RD", {1, -1}},
};
constexpr float FlowerRange = 17, FlowerPerBlockTime = 0.1f, FlowerDelayTime = 0.1f;

constexpr int BoltsPerCast = 3;
constexpr float BoltTime = 1;

// Walls count too.
std::vector<Point> GetAroundCanFlashBlock(Point centre, const Map& map) {
    // Collects the up to eight neighbours inside the map without the centre: all eight in the
    // middle, but three around a corner cell. Point takes Y before X.
    std::vector<Point> around;
    for (int y = centre.Y - 1; y <= centre.Y + 1; ++y)
        for (int x = centre.X - 1; x <= centre.X + 1; ++x)
            if (Point(y, x) != centre && map.Contains({y, x})) around.emplace_back(y, x);
    return around;
}

Point RoleCell() {
    return Game().RoleGameObject->Get<MoveCtrl>()->NowPoint();
}

}  // namespace

// Compares the text, not the pointers. The result points into the static table and is null for an
// id that isn't a book's.
const BookSkill* FindBookSkill(const std::string& id) {
    for (const BookSkill& book : BookSkills)
        if (id == book.Id) return &book;
    return nullptr;
}

void BookItem::RealUseItem() {
    RemoveObject();
    Carried().AddOneItem(Game().GameDataManager->GetJsonItemByName(ItemName), false);
    // The result is used without a null test, so every class that relies on this method needs an
    // entry in BookSkills.
    const int cost = Skill::GetPriceOfSkills(FindBookSkill(ItemName)->PriceRow);
    Carried().SwitchSkillToBook(std::make_shared<NowSkillStruct>(NowSkillStruct{ItemName, cost}));
}

void BookBallonItem::BallonSkill() {
    Carried().SetBalloonNum(Carried().BalloonNum() + 1);
    JsonAchievement::AddUnlockTimes("loveBalloon");
}

void BookShoeItem::ShoeSkill() {
    const Handle<Tessimar::Rome> rome = Game().NowRome;
    // This is a copy, so the erasures below leave the room's own list of free cells alone.
    std::vector<Tessimar::Point> cells = rome->GetMap()->realEmptyPointsList;
    std::erase(cells, Tessimar::Point(0, 0));
    // Without its own cell in the list, the role can't be sent to where it already stands.
    std::erase(cells, RoleCell());
    if (cells.empty()) return;
    // Only the place in the room changes; the role keeps its depth.
    Game().RoleGameObject->SetPosition(CellPosition(rome, MyTools::GetOneRandomElement(cells), RolePosition().z));
    Game().RoleSpeedSystem->StopRoleMove();
    // The flash shows the player where the role has landed.
    DisplayUseBeiDongItem(ItemDataName);
    PlaySfx("sfx_whoosh");
}

void BookFlowerItem::RealUseItem() {
    // The health is paid at the pick-up, not at each cast.
    Game().HeartSystem->MinusBloodOnleLeaveOne();
    BookItem::RealUseItem();
}

void BookFlowerItem::CastBookFlowerSkill() {
    const Vec3 origin = RolePosition();
    PlaySfx("sfx_shoot");
    for (const auto& [name, direction] : FlowerRays) {
        const ObjectRef shot =
            ObjectPool::GetInstance().GetObeject(std::string("bookFlowerBulite") + name, origin, CurrentRoomObject());
        const Vec2 cells = direction * FlowerRange;
        shot->SetLocalScale({2, 2, 1});
        // Time grows with distance, so all shots fly equally fast. A straight one crosses 17 cells
        // in 1.7 seconds; a diagonal one goes 17 each way, about 24 cells, in about 2.4.
        shot->Tweens()
            .Move(origin + Vec3(cells * CellPitch, 0), glm::length(cells) * FlowerPerBlockTime)
            .Ease(Ease::Linear)
            .Delay(FlowerDelayTime)
            .OnComplete(Removing(shot));
    }
}

void BookFlashItem::FlashSkill() {
    PlaySfx("sfx_zap");
    for (int i = 0; i < BoltsPerCast; ++i) RealCastSkill();
}

void BookFlashItem::RealCastSkill() {
    // Counted for each bolt, so one cast adds three.
    JsonAchievement::AddUnlockTimes("flash");
    const Handle<Tessimar::Rome> rome = Game().NowRome;
    // Each bolt draws its cell independently, so several can strike the same one.
    const auto cell = MyTools::GetOneRandomElement(GetAroundCanFlashBlock(RoleCell(), *rome->GetMap()));
    const ObjectRef bolt = MyTools::CreateGameObject(MyTools::PathOfEfPrefab + "lightning", CellPosition(rome, cell),
                                                     rome->RomeGameObject);
    MyTools::KillGameObject(bolt, BoltTime);
}

// The dragon allows casting again once it is spent.
void BookDragonItem::DragonSkill() {
    // Casting is blocked even when a dragon is already out. In that case the cast adds no second
    // dragon and doesn't count toward the achievement.
    Game().FirstSkill->CanCastSkill = false;
    if (Carried().IsHaveSmallDragon()) return;
    Carried().SetIsHaveSmallDragon(true);
    JsonAchievement::AddUnlockTimes("dragonMaster");
}

}  // namespace Tessimar
