/*
 * Carries an item from its appearance on a cell to its use or loss. The constructor builds the
 * parts and claims the cell, and SetItemSprite must follow, as it makes the renderer that UseItem
 * relies on. GetItem starts the use when the role takes the item; the effect itself, RealUseItem,
 * comes only after the growing animation. Items with a lasting effect hang it on
 * AttachAttackGameObject, which flickers at the end of its time and is then destroyed.
 */
#include "items/item.h"

#include "common/style/widgets.h"
#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/save/game_data_manager.h"
#include "items/item_tools.h"
#include "items/kinds/attack_items.h"
#include "player/movement/move_ctrl.h"
#include "player/stats/counters.h"
#include "player/stats/money_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "world/cells/floor.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float HoverHeight = 0.06f;
constexpr float AppearTime = 0.4f;
constexpr float GrowTime = 0.6f, GrownScale = 3;

Handle<SpriteRenderer> AddPart(ObjectRef item, std::string name, Sprite sprite, Vec3 localPosition) {
    const ObjectRef part = GameObject::Create(std::move(name), item);
    part->SetLocalPosition(localPosition);
    return part->Add<SpriteRenderer>(sprite);
}

}  // namespace

Item::Item(Tessimar::Point point, Handle<Tessimar::Rome> rome, bool isHaveEnterBlockBehaviour)
    : G(GameObject::Create("item", rome->RomeGameObject)), Point(point), Rome(rome) {
    G->SetPosition(CellPosition(rome, point) + Vec3(0, HoverHeight, 0));
    ShadowSpriteRenderer = AddPart(G, "shadow", "shadow", {0, -0.15f, 2});
    ShadowSpriteRenderer->Object->SetLocalScale({0.8f, 0.8f, 1});
    AnimaSpriteRenderer = AddPart(G, "animation", {}, {0, 0, -1});
    AnimationGameObject = AnimaSpriteRenderer->Object;
    AnimationGameObject->Add<Animator>("Shake");

    // A point off the grid leaves Block empty, and EmptyCell and FreeCell later do nothing for
    // such an item.
    if (!rome->GetMap()->Contains(point)) return;
    Block = rome->BlockAt(point);
    // Without the behaviour the item still knows its block, but it neither claims the cell nor
    // joins the list of unused items.
    if (!isHaveEnterBlockBehaviour) return;
    Block->SetBehaviour<HaveItemEnterBehaviour>();
    rome->GetMap()->ClaimCell(point);
    // The level-up choice makes its item in the corner wall, where it is no floor item.
    if (point.X > 0 && point.Y > 0) rome->UnUseItemList.push_back(this);
}

void Item::SetItemSprite(const std::string& spriteName) {
    if (!G) return;
    ItemName = spriteName;
    Sprite = spriteName;
    ItemSpriteRenderer = G->Add<SpriteRenderer>(Sprite);
    for (const auto& renderer : {ItemSpriteRenderer, ShadowSpriteRenderer, AnimaSpriteRenderer})
        renderer->Material = Game().TweenBloodBallMaterial;
    G->SetLocalScale(0);
    // ActiveHaveItem waits for the full size, so an item isn't activated from here while it is
    // still popping up.
    G->Tweens().Scale(1, AppearTime).Ease(Ease::OutBack).OnComplete([this] { ActiveHaveItem(); });
}

void Item::GetItem() {
    if (!IsActive) return;
    // Shown before the price is checked, so the player can read about an item that is still too
    // dear.
    DisplayInfoBar();
    // Having just enough will do: at a cost of 5, 4 diamonds are refused and 5 pass. Nothing is
    // deducted at this point.
    if (Game().MoneySystem->MoneyNum() < UseItemCostDiamondNum) {
        DisplayNeedMoreDiamondText();
        return;
    }
    AudioManager::GetInstance().PlaySound(Game().RoleGameObject->Get<MoveCtrl>()->aFxGetSth, "sfx_get_item");
    UseItem();
    // Runs when the growing has only begun, so it comes before RealUseItem.
    if (AfterUseItemDoAction) AfterUseItemDoAction();
    FreeCell();
    Unlist();
}

void Item::DisplayInfoBar() {
    const auto row = Game().GameDataManager->GetJsonItemByName(ItemName);
    // The fallback of -1 counts as off, so the bar stays hidden when the setting is missing, as it
    // does for an item with no row.
    if (!row || GameConfigManager::GetInstance().GetFloatConfigDataViaId("IsDisplayItemInfoOnTop", -1) < 0) return;
    Game().GameSceneUiCtrl->DisplayItemInfo(fmt::format("<{}>---{}", Localization::Translate(row->GetItemNameTermId()),
                                                        Localization::Translate(row->GetItemInfoTermId())),
                                            this);
}

void Item::UseItem() {
    // Emptied at once, not after the growth, so the role can't take the item again by stepping on
    // the cell in the meantime.
    EmptyCell();
    ItemSpriteRenderer->Material = Game().DefaultSpriteMaterial;
    ShadowSpriteRenderer->SetEnabled(false);
    G->SetZ(ItemDepth);
    G->Tweens().Scale(GrownScale, GrowTime).OnComplete([this] { RealUseItem(); });
}

void Item::EatByMonster() {
    KillItem();
    Unlist();
}

// Leaves the item in UnUseItemList; EatByMonster takes it off afterwards, and any other caller has
// to see to that itself.
void Item::KillItem() {
    EmptyCell();
    FreeCell();
    RemoveObject();
}

// The grid is asked again, since the cell that the item was made on may have been replaced since.
void Item::EmptyCell() {
    if (!Block) return;
    const Handle<Tessimar::Block> cell = Rome->BlockAt(Point);
    cell->SetBehaviour<EmptyEnterBehaviour>();
    cell->Item = {};
    cell->IsHaveItem = false;
}

void Item::FreeCell() {
    // Emptying a cell and giving it back to the map are separate steps: with the flag off, the
    // cell has no item but isn't freed for others.
    if (Block && IsAddToRealEmptyListAfterGetThis) Rome->GetMap()->FreeCell(Point);
}

void Item::Unlist() {
    std::erase(Rome->UnUseItemList, Handle<Item>(this));
}

void Item::RemoveObject() {
    MyTools::KillGameObject(G);
}

void Item::LingerAndRemoveObject() {
    // Fade and timer take the same time, so the object goes just as its sprite has vanished.
    ItemSpriteRenderer->Tweens().Fade(0, GrowTime);
    G->After(GrowTime, Removing(G));
}

void Item::ShakeAndDestroyAttackGameObject(float liveTime, float perShakeTime) {
    // The timer belongs to the attached object, so it ends with it. Bonus time comes before the
    // flicker: 10 s with a bonus of 5 flickers from 15 s on.
    AttachAttackGameObject->After(liveTime + Carried().GoodItemLastTimeAdding, [this, perShakeTime] {
        ForShake(AttachAttackGameObject->Get<SpriteRenderer>(), perShakeTime);
    });
}

void Item::ForShake(Handle<SpriteRenderer> renderer, float perShakeTime) {
    // One loop goes to red and back to white, 4 times perShakeTime: 0.4 s for 0.1.
    Sequence(AttachAttackGameObject)
        .Append(renderer->Tweens().Tint(Colors::Red, 2 * perShakeTime))
        .Append(renderer->Tweens().Tint(Colors::White, 2 * perShakeTime))
        .Loops(ShakeNum)
        .OnComplete([this] { DestroyAttackGameObject(); });
}

void Item::DestroyAttackGameObject() {
    if (!AttachAttackGameObject) return;
    // The handle is cleared before the removal, so a second call returns at the top and the
    // freezing isn't restored twice.
    StopAndRemove(std::exchange(AttachAttackGameObject, {}));
    if (ItemName == SnowManItem::ItemDataName) Carried().RestoreCanFrozen();
}

ObjectRef Item::GenerateGameObject(const std::string& name, Vec3 position, ObjectRef parent) {
    return MyTools::CreateGameObject(MyTools::PathOfItemPrefab + name, position, parent);
}

// Over the role, or under it where it would rise under a bar of the interface, which would hide it; within the room's
// sides, however near a side wall the role stands.
void Item::DisplayNeedMoreDiamondText() {
    constexpr float Rise = 0.2f, RiseTime = 0.5f;
    constexpr Vec2 Padding{0.04f, 0.02f};
    const Vec2 role = RolePosition();
    const ObjectRef text = MyTools::CreateGameObject("Font/moreDiamondText", Vec3(role, ItemDepth - 2));
    text->Get<Text>()->SetTerm("not_enough_diamond");
    Style::FitPlate(text, Padding);
    const Vec2 half = text->Get<SpriteRenderer>()->DrawnSize / 2.0f;
    // The whole path is tested, plate included: with half a height of 0.1, from 0.1 to 0.5 above
    // the role. A bar in that band turns both the start and the movement downward.
    const float way = PassesUnderABar(role.y + Rise - half.y, role.y + 2 * Rise + half.y) ? -1 : 1;
    const Bounds room = Game().NowRome->Area();
    // Clamped only in a room wider than the plate, because std::clamp needs its lower bound not to
    // exceed the upper one.
    const float x = room.Size().x > 2 * half.x ? std::clamp(role.x, room.Min.x + half.x, room.Max.x - half.x) : role.x;
    const Vec3 start(x, role.y + way * Rise, ItemDepth - 2);
    // The text was first placed on the role, as its size, which decides this position, is known
    // only after FitPlate.
    text->SetPosition(start);
    Sequence(text)
        .Append(text->Tweens().Scale(1, 0.01f))
        .Append(text->Tweens().MoveY(start.y + way * Rise, RiseTime))
        .OnComplete(Removing(text));
}

void Item::DisplayUseBeiDongItem(Engine::Sprite sprite) {
    const ObjectRef flash = GameObject::Create("heartPumpDisplay");
    flash->SetPosition({Vec2(RolePosition()), ItemDepth});
    // Fades over the same time as it grows, so it is invisible when removed. The cubic ease keeps
    // it clear to see at first.
    flash->Add<SpriteRenderer>(sprite)->Tweens().Fade(0, GrowTime).Ease(Ease::InCubic);
    flash->Tweens().Scale(GrownScale, GrowTime).OnComplete(Removing(flash));
}

void Item::AddUnlockTimes(const std::string& dataName) {
    const ItemConfigData* config = FindRow(GameConfigManager::GetInstance().ItemConfigDataDic, dataName);
    const auto row = Game().GameDataManager->GetJsonItemByName(dataName);
    // An item lacking either its config or its saved row is not counted.
    if (!config || !row) return;
    // Equality, not at least, so the unlock comes once: with Unlocktimes at 3, the third call
    // unlocks and the fourth only counts.
    if (++row->UnlockTimes == config->Unlocktimes) Game().GameDataManager->UnlockOneItem(dataName);
}

}  // namespace Tessimar
