// The half of MoveCtrl that answers contacts and applies the status effects.
#include "player/movement/move_ctrl.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/tools/my_static_tools.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "items/components/followers.h"
#include "items/item_tools.h"
#include "items/kinds/passive_items.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "scenes/ui/circle_image.h"
#include "world/cells/exit.h"
#include "world/cells/runes.h"
#include "world/grid/cell_codes.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

constexpr std::string_view BossBodyTags[] = {"popBoss", "snake", "thornBoss", "puppetBoss", "puppetLimbs"};
constexpr std::string_view ThiefName = "Monster/_Prefab/MonsterTheif";
constexpr float FlowerHurtPause = 0.8f, MucusSlowTime = 0.3f;
// From the next level on, the room runs on while the circle closes.
constexpr int LastFreezingLevel = 17;
constexpr int DeepestFreeze = 3;
constexpr float MarkDepth = -1;

// The hearts are gone once the player has chosen to leave the run, while the scene still stands.
void LoseHeart() {
    if (const auto hearts = Game().HeartSystem) hearts->MinusOneBlood();
}

// The thief rejoices here, and the piggy bank's unlock count rises, only when a diamond is taken;
// a purse at zero stays there.
void LoseDiamondTo(Handle<monsterCtrl> thief) {
    MoneySystem& money = *Game().MoneySystem;
    if (!Carried().CanMinusMoney || money.MoneyNum() <= 0) return;
    money.ChangeNum(-1);
    thief->thisMonster->Fsm->ChangeState(MonsterState::Happy);
    Item::AddUnlockTimes(PiggyBankItem::ItemDataName);
}

}  // namespace

// The exit is tested ahead of the role's own tag, so a role that an item carries can still leave
// the level. The rest is one chain, in which the first match wins.
void MoveCtrl::OnTriggerEnter(ObjectRef other) {
    const std::string tag = other->Tag();
    if (tag == CellTag::Exit) BeginToNextFloor();
    // An item that carries the role changes its tag, and nothing else reaches it meanwhile.
    if (Object->Tag() != "Player") return;

    if (tag == "girlMonster" && other->Name() == Game().NowRoleFace->GetGfId())
        Item::DisplayUseBeiDongItem("health_single");
    else if (std::ranges::count(BossBodyTags, tag) > 0)
        LoseHeart();
    else if (tag == "flowerBoss" || tag == "flowerPart")
        TouchFlower();
    else if (tag == "monster")
        TouchMonster(other);
    else if (tag == "snailMucus" && !Carried().isFlying)
        Game().RoleSpeedSystem->SpeedDownByPoison(MucusSlowTime);
}

// The boss and its parts share this one switch, so touching several together costs one heart. It
// opens again after 0.8 seconds.
void MoveCtrl::TouchFlower() {
    if (!isOpenDamageForFlowerPart) return;
    isOpenDamageForFlowerPart = false;
    LoseHeart();
    Object->After(FlowerHurtPause, [this] { isOpenDamageForFlowerPart = true; });
}

// A small dragon spares the role only while there are no balloons: it then attacks the monster and
// no heart is lost. Otherwise the heart goes and the monster is forced into its happy state. A
// monster may come without a monsterCtrl, but a thief must have one.
void MoveCtrl::TouchMonster(ObjectRef monster) {
    const auto ctrl = monster->Get<monsterCtrl>();
    if (monster->Name() == ThiefName) LoseDiamondTo(ctrl);
    if (!Game().HeartSystem) return;

    if (!Carried().IsHaveSmallDragon() || Carried().BalloonNum() > 0) {
        LoseHeart();
        if (ctrl) ctrl->ForceStateToHappyState();
    } else if (ctrl) {
        Carried().SmallDragonGameObject->Get<dragonFollowCtrl>()->AttackMonster(ctrl->thisMonster);
    }
}

// Called for as long as the contact lasts, so the heart and the unlock count are asked for on each
// call, not once a visit.
void MoveCtrl::OnTriggerStay(ObjectRef other) {
    if (other->Tag() == CellTag::Fire) {
        LoseHeart();
        Item::AddUnlockTimes(ShowerHeadItem::ItemDataName);
    } else if (other->Tag() == CellTag::RaisedThorn && Carried().CanThornRune && !Carried().isFlying) {
        LoseHeart();
        Item::AddUnlockTimes(IronShoeItem::ItemDataName);
    }
}

// The other object can be gone by the time the contact ends, hence the null test.
void MoveCtrl::OnTriggerExit(ObjectRef other) {
    if (other && other->Tag() == CellTag::Exit) CancelToNextFloor();
}

// As a train, the role ploughs through the inner walls and gains a wagon for each.
void MoveCtrl::OnCollisionEnter(ObjectRef other) {
    DataManager& game = Game();
    if (!game.trainbodyList || !game.NowRome || other->Tag() != CellTag::Stone) return;
    const Point wall = MyTools::GetPointByStoneName(other->Name());
    // Walls on the border stand, or the role could break out of the room.
    if (!game.NowRome->GetMap()->Blocks.IsInterior(wall)) return;
    game.NowRome->BlockAt(wall)->BlockSelfBoom();

    std::vector<ObjectRef>& train = *game.trainbodyList;
    // A new wagon starts on the last one, or on the role when the train is empty. Its distanceNum
    // is the size after it has joined, so the first gets 1 and the third gets 3.
    train.push_back(MyTools::CreateGameObject("trainBody", (train.empty() ? Object : train.back())->Position()));
    train.back()->Get<trainBodyCtrl>()->distanceNum = static_cast<int>(train.size());
}

void MoveCtrl::BeginToNextFloor() {
    const DataManager& game = Game();
    if (!game.NowRome) return;
    if (game.LevelNum() <= LastFreezingLevel) game.NowRome->FreeseRome();

    const Vec2 onCanvas = MyStaticTools::WorldPositionToUiLocalPosion(game.NowRome->GetNextFloorDoorBlock()->Position(),
                                                                      GameObject::Require("Canvas"), game.MainCamera);
    _circleImage->Object->SetLocalPosition({onCanvas, 0});
    // A second entry must not leave two tweens filling the circle, either of which would end the
    // level. The new one takes 1.5 seconds, and CancelToNextFloor can stop it until then.
    _toNextFloorTweener.Kill();
    _toNextFloorTweener =
        Tweens::Value(0, 1, DelayToNextFloorTime, [this](float fill) { _circleImage->UpdateFillCenter(fill); })
            .Ease(Ease::Linear)
            .OnComplete(NextFloorEnterBehaviour::GoToNextLevel);
}

// Leaving the exit in time undoes BeginToNextFloor: the circle is emptied, the countdown dropped
// and the room restored, unless the tomb holds the role.
void MoveCtrl::CancelToNextFloor() {
    if (!Game().NowRome) return;
    _circleImage->UpdateFillCenter(0);
    _toNextFloorTweener.Kill();
    if (!IsInTomb) Game().NowRome->RestoreRome();
    lastPoint = p99;
}

// Freezes overlap by count, each with a timer of its own. Two of 3 seconds, begun a second apart,
// show snowBall1, then snowBall2, fall back to snowBall1 at 3 seconds and to idle at 4, when the
// frozen flag is cleared.
void MoveCtrl::Frozen(float frozenLastTime) {
    if (!Carried().CanFrozen || Carried().IsHaveShield) return;
    ++frozenLastNum;
    PlayFrozenAnimation();
    Carried().SetIsFrozen(true);
    // Not on the role itself, whose timers end when it dies.
    if (!_frozenTimer) _frozenTimer = GameObject::Create("FrozenTimer");
    _frozenTimer->After(frozenLastTime, [this] { CancelFrozen(); });
    Item::AddUnlockTimes(SnowHatItem::ItemDataName);
}

void MoveCtrl::CancelFrozen() {
    --frozenLastNum;
    PlayFrozenAnimation();
    if (frozenLastNum <= 0) Carried().SetIsFrozen(false);
}

void MoveCtrl::PlayFrozenAnimation() {
    Animator->Play(frozenLastNum > 0 ? fmt::format("snowBall{}", std::min(frozenLastNum, DeepestFreeze)) : "idle");
}

void MoveCtrl::Mess(float messLastTime) {
    if (!Carried().CanMess || Carried().IsHaveShield) return;
    ++messLastNum;
    Carried().isMess = true;
    const ObjectRef mark = AddStateMark("monsterMessState");
    // The mark carries the timer and is captured by value, so each spell removes its own picture;
    // isMess falls only with the last.
    mark->After(messLastTime, [this, mark] {
        if (--messLastNum <= 0) Carried().isMess = false;
        MyTools::KillGameObject(mark);
    });
    Game().RoleSpeedSystem->StopRoleMove();
    Item::AddUnlockTimes(StaticPillItem::ItemDataName);
}

// The flag is only raised here. The duration goes to RoleSpeedSystem along with the slowdown.
void MoveCtrl::Poison(float poisonLastTime) {
    if (!Carried().CanPoison || Carried().IsHaveShield) return;
    Carried().isPoison = true;
    Game().RoleSpeedSystem->SpeedDownByPoison(poisonLastTime);
    Item::AddUnlockTimes(PoisonPillItem::ItemDataName);
}

// The fire and the hurt depend on separate flags, so either can come without the other. A cell
// whose code is not Empty, or a shield, stops both.
void MoveCtrl::FireBall() {
    const Handle<Block> block = Game().NowRome->NowOnBlock;
    if (block->Code() != CellCode::Empty || Carried().IsHaveShield) return;
    if (Carried().CanDragonFireCreateFire) FireRuneEnterBehaviour::LayOn(block);
    if (Carried().CanDragonFireDamage) LoseHeart();
}

ObjectRef MoveCtrl::AddStateMark(Sprite picture) {
    const ObjectRef mark = GameObject::Create("mestState", Object);
    mark->SetLocalPosition({0, 0, MarkDepth});
    mark->Add<SpriteRenderer>(picture);
    return mark;
}

}  // namespace Tessimar
