/*
 * Runs the store from stocking to the seller's farewell present. The constructor builds three
 * shelves, and Stock gives each an item, a price and a HaveStoreItemEnterBehaviour. Stepping on a
 * shelf shows the item and lends the skill button to BuyItem, which hands the item over and counts
 * down StoreNotBuyNum. At zero, SellOut stocks one free item, and buying that sets CanGo.
 */
#include "world/rooms/side/seller.h"

#include "common/style/palette.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/money_system.h"
#include "world/cells/floor.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr int DiscountPrice = 3;
constexpr float DeskY = 1.62f, DeskDepth = 3;
constexpr Vec3 SellerOffset{0, 0.44f, 0}, PriceTagScale{0.5f, 0.5f, 1}, InfoPanelScale{0.5f, 0.5f, 1};
constexpr float PriceTextSize = 0.12f;

// Nothing is dropped on the seller's hat.
constexpr Point HatOffset{2, 0};

}  // namespace

Seller::Seller(Handle<Tessimar::Rome> store) : Rome(store) {
    const Point centre = store->GetMap()->Centre();
    const Vec3 desk(centre.X * CellPitch, DeskY, DeskDepth);
    MyTools::CreateGameObjectOnLocalPosition("desk", desk, store->RomeGameObject)->SetName("DeskGameObject");
    // Goes from left to right, which fixes the order of both lists. SellOut relies on it to find
    // the middle price text.
    for (const Point shelf : {centre + Steps::Left, centre, centre + Steps::Right}) ChangeOneBlockToBuySthBlock(shelf);

    store->GetMap()->ClaimCell(centre + HatOffset);
    SellerManGameObject = MyTools::CreateGameObject("seller", store->GetBlockPositionByPoint(centre) + SellerOffset,
                                                    store->RomeGameObject);
}

// The cell below the shelf becomes the price tag: its own block turns into a small diamond, and
// the price text is created at the same position.
void Seller::ChangeOneBlockToBuySthBlock(Point shelf) {
    const Handle<Block> tag = Rome->BlockAt(shelf + Steps::Down);
    tag->GetSpriteRenderer()->Sprite = "diamondSmallForStore";
    tag->Object->SetLocalScale(PriceTagScale);
    TextMeshList.push_back(
        MyTools::CreateGameObject("Font/PriceText", tag->Position(), Rome->RomeGameObject)->Get<Text>());

    Rome->GetMap()->ClaimCell(shelf);
    Stock(shelf, TextMeshList.back());
}

// When no item can be made, the shelf keeps its old behaviour and is not counted in
// StoreNotBuyNum. Otherwise the count would never reach zero.
void Seller::Stock(Point shelf, Handle<Text> priceText) {
    const Handle<Item> item = Item::CreateOneStoreItem(shelf, Rome);
    if (!item) return;
    item->IsAddToRealEmptyListAfterGetThis = false;
    item->UseItemCostDiamondNum = 0;
    if (IsFreeItem) item->Price = 0;
    priceText->SetContent(std::to_string(item->Price));
    Rome->BlockAt(shelf)->SetBehaviour<HaveStoreItemEnterBehaviour>(this, priceText, IsFreeItem);
    SellerItemList.push_back(item);
    ++StoreNotBuyNum;
}

// Runs once the ordinary items are gone, for example after the count has fallen from 3 to 0.
// IsFreeItem is set before Stock, which reads it for the price and for the shelf's behaviour. With
// three texts, index 3 / 2 = 1 is the middle one.
void Seller::SellOut() {
    SellerManGameObject->Get<SpriteRenderer>()->Sprite = "seller";
    IsFreeItem = true;
    Stock(Rome->GetMap()->Centre(), TextMeshList[TextMeshList.size() / 2]);
    Item::AddUnlockTimes("discount");
}

void Seller::Discount() {
    for (const Handle<Item>& item : SellerItemList) item->Price = DiscountPrice;
    for (const Handle<Text>& text : TextMeshList) text->SetContent(std::to_string(DiscountPrice));
}

// The role stops on every such shelf, even an empty one. The panel and the button change only for
// an active item.
void HaveStoreItemEnterBehaviour::EnterBlock(Handle<Block> block) {
    Game().RoleSpeedSystem->StopRoleMove();
    if (!block->Item || !block->Item->IsActive) return;
    const int price = block->Item->Price;
    ShowStoreItemInfo(*block->Item);

    // The skill button outlives the scene.
    Game().LastItemManager->SwitchSkillToBuySkill(price, [shelf = Handle(this), block, price] {
        if (shelf) shelf->BuyItem(block, price);
    });
}

void HaveStoreItemEnterBehaviour::BuyItem(Handle<Block> block, int nowPrice) {
    CloseStoreItemInfo();
    if (!block || !block->Item) {
        Item::DisplayNeedMoreDiamondText();
        return;
    }
    if (IsSellOut) Seller->CanGo = true;
    // PokerRome later hands this total to its boss as his bank. The present adds 0.
    Game().SellManMoneyNum += nowPrice;
    block->Item->GetItem();
    TextMesh->SetContent(" ");
    Game().LastItemManager->SwitchSkillToOriginSkill();
    block->SetBehaviour<EmptyEnterBehaviour>();
    if (--Seller->StoreNotBuyNum == 0 && !IsSellOut) Seller->SellOut();
}

void HaveStoreItemEnterBehaviour::ShowStoreItemInfo(const Item& item) {
    const auto row = Game().GameDataManager->GetJsonItemByName(item.ItemName);
    const auto show = [](const char* name, std::string text) {
        GameObject::Require(name)->Get<Text>()->SetContent(std::move(text));
    };
    // The panel is shown and hidden by its scale alone, so its parts stay in the scene for Require
    // to find.
    GameObject::Require("StoreItemInfoPanel")->SetLocalScale(InfoPanelScale);
    GameObject::Require("StoreItemSprite")->Get<Picture>()->Sprite = item.Sprite;
    show("StoreItemInfoText", fmt::format("<{}>---{}", Localization::Translate(row->GetItemNameTermId()),
                                          Localization::Translate(row->GetItemInfoTermId())));
    // The diamonds held over the price, warm when the role can't pay it.
    const int held = Game().MoneySystem->MoneyNum();
    show("StoreItemPriceText", fmt::format("{}/{}", held, item.Price));
    // Holding exactly the price is enough: 3/3 shows in the diamond colour, 2/3 in the danger
    // colour.
    const bool canPay = held >= item.Price;
    GameObject::Require("StoreItemPriceText")->Get<Text>()->Tint = canPay ? Palette::Diamond : Palette::Danger;
}

// Uses Find rather than Require, so a scene without the panel is no error here.
void HaveStoreItemEnterBehaviour::CloseStoreItemInfo() {
    if (const ObjectRef panel = GameObject::Find("StoreItemInfoPanel")) panel->SetLocalScale(0);
}

void BuildSeller(ObjectRef object) {
    object->Add<SpriteRenderer>("sellerWaiting");
    object->Add<Animator>("Store/Seller");
}

// It starts at its object's position, so that a picture fits to the left of it.
void BuildPriceText(ObjectRef object) {
    object->Add<Text>(TextStyle{.Size = PriceTextSize, .Tint = Palette::Cream, .Horizontal = Align::Left});
}

}  // namespace Tessimar
