// The seller and his three shelves. Standing on a shelf turns the skill button into the button that buys its item.
#pragma once

#include "world/grid/block.h"

namespace Tessimar {

class Seller : public Tracked {
public:
    // Sets up the desk and the offer.
    explicit Seller(Handle<Tessimar::Rome> store);

    const Handle<Tessimar::Rome> Rome;
    ObjectRef SellerManGameObject;

    // From left to right.
    std::vector<Handle<Item>> SellerItemList;
    std::vector<Handle<Text>> TextMeshList;
    int StoreNotBuyNum = 0;

    // His present is on the shelf; and it has been taken, so he leaves before the next visit.
    bool IsFreeItem = false, CanGo = false;

    // Puts the present on the middle shelf.
    void SellOut();
    void Discount();

private:
    void ChangeOneBlockToBuySthBlock(Point shelf);
    void Stock(Point shelf, Handle<Text> priceText);
};

class HaveStoreItemEnterBehaviour : public EnterBlockBehaviour {
public:
    HaveStoreItemEnterBehaviour(Handle<Tessimar::Seller> seller, Handle<Text> priceText, bool isSellOut)
        : Seller(seller), TextMesh(priceText), IsSellOut(isSellOut) {}

    const Handle<Tessimar::Seller> Seller;
    const Handle<Text> TextMesh;

    // This is the seller's present.
    const bool IsSellOut;

    void EnterBlock(Handle<Block> block) override;

    // For when the button has charged `nowPrice` diamonds.
    void BuyItem(Handle<Block> block, int nowPrice);

    static void ShowStoreItemInfo(const Item& item);
    static void CloseStoreItemInfo();
};

void BuildSeller(ObjectRef object);
void BuildPriceText(ObjectRef object);

}  // namespace Tessimar
