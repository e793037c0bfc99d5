// The store above a main room. Once its seller has sold out and given his present, he moves on to the poker room.
#pragma once

#include "world/rooms/side/side_rome.h"

namespace Tessimar {

class Seller;

class StoreRome : public SideRome {
public:
    explicit StoreRome(Handle<Rome> backRome);

    std::string_view Kind() const override { return "StoreRome"; }

    // Made at the first entry; none once he has been beaten as a boss.
    Handle<Tessimar::Seller> Seller;
    bool isSellerManGo = false;

private:
    void DoSth();
    void ApplyDiscount();
    void SellerManGo();
    void OpenPokerDoor();
    void Furnish();
};

}  // namespace Tessimar
