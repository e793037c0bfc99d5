// An item lies on a cell until the role steps on it, grows for a moment and then has its kind's effect. The class-wide
// functions make items, by id or by a draw from one of the weighted tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "world/grid/point.h"

namespace Tessimar {

class Block;
class Rome;
struct JsonItem;

class Item : public Tracked {
public:
    using Table = std::vector<std::shared_ptr<JsonItem>>;

    // How often a weapon blinks before it goes.
    static constexpr int ShakeNum = 8;

    // Runs at the pick-up, before the effect.
    Action AfterUseItemDoAction;
    // Diamonds the role must hold to take the item.
    int UseItemCostDiamondNum = 0;
    // In a shop.
    int Price = 5;
    ObjectRef G;
    // The weapon of an attack item.
    ObjectRef AttachAttackGameObject;
    ObjectRef AnimationGameObject;
    // False while the item is still appearing.
    bool IsActive = false;
    Tessimar::Point Point;
    Handle<Tessimar::Rome> Rome;
    std::string ItemName;
    Handle<Tessimar::Block> Block;
    Engine::Sprite Sprite;
    // False on a shop's shelf, which never becomes a free cell.
    bool IsAddToRealEmptyListAfterGetThis = true;
    Handle<SpriteRenderer> ItemSpriteRenderer, ShadowSpriteRenderer, AnimaSpriteRenderer;

    // The pick-up. Refused while the item is appearing, or for want of diamonds.
    void GetItem();
    // Empties the cell and starts the growth that ends in the effect.
    void UseItem();
    virtual void RealUseItem() = 0;

    // Removal with no effect. KillItem leaves the room's list of floor items to its caller.
    void EatByMonster();
    void KillItem();

    // A weapon works for `liveTime` and the watch's bonus, blinks, and goes.
    void ShakeAndDestroyAttackGameObject(float liveTime, float perShakeTime);
    void DestroyAttackGameObject();

    // An object from the items' template folder.
    static ObjectRef GenerateGameObject(const std::string& name, Vec3 position, ObjectRef parent = {});
    static void DisplayNeedMoreDiamondText();
    // Flashes a carried item's picture over the role as it acts.
    static void DisplayUseBeiDongItem(Engine::Sprite sprite);
    // Counts one event toward unlocking that kind.
    static void AddUnlockTimes(const std::string& dataName);

    // These make an item and put it on its cell. A draw from an empty table makes nothing and gives none.
    static Handle<Item> CreateOneItemByName(const std::string& name, Tessimar::Point point,
                                            Handle<Tessimar::Rome> rome);
    // The shelf keeps its own enter behaviour.
    static Handle<Item> CreateOneStoreItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
    static Handle<Item> CreateOneFreshOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
    static Handle<Item> CreateOneItemByStarFromTable(Tessimar::Point point, Handle<Tessimar::Rome> rome,
                                                     const Table& table);
    // One broken wall in four holds something.
    static void CreateBlockOutRandomItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
    // These two use a free cell near the point.
    static void CreateMonsterOutRandomItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
    static void CreateBigChestOutItem(Tessimar::Point point, Handle<Tessimar::Rome> rome);
    static void CreateOneRandomKey();

protected:
    Item(Tessimar::Point point, Handle<Tessimar::Rome> rome, bool isHaveEnterBlockBehaviour);

    // Shows the item and lets it appear.
    void SetItemSprite(const std::string& spriteName);
    void RemoveObject();
    // Leaves the grown picture up a little longer.
    void LingerAndRemoveObject();

private:
    void ActiveHaveItem() { IsActive = true; }
    void DisplayInfoBar();
    void EmptyCell();
    void FreeCell();
    void Unlist();
    void ForShake(Handle<SpriteRenderer> renderer, float perShakeTime);
};

// An item id as a template argument.
template <std::size_t Size>
struct ItemId {
    char Text[Size]{};

    constexpr ItemId(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) Text[i] = text[i];
    }
};

// Gives a kind its id, which also names its sprite, its rows and its texts, and its price in a shop.
template <ItemId Id, int ShopPrice, class Family = Item>
class ItemKind : public Family {
public:
    static constexpr const char* ItemDataName = Id.Text;

    ItemKind(Tessimar::Point point, Handle<Tessimar::Rome> rome, bool isHaveEnter) : Family(point, rome, isHaveEnter) {
        this->SetItemSprite(ItemDataName);
        this->Price = ShopPrice;
    }
};

}  // namespace Tessimar
