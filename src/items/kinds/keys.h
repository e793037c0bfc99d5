// Keys fly to the room's side doors and open them: three fit one door each, and the ring fits all.
#pragma once

#include "items/item.h"

namespace Tessimar {

class SideDoorBlock;

class KeyItem : public Item {
public:
    void RealUseItem() override;

protected:
    using Item::Item;

private:
    void FlyKeyTo(Handle<SideDoorBlock> door, Engine::Sprite sprite) const;
};

using KeyBloodBallItem = ItemKind<"keyBloodBall", 3, KeyItem>;
using KeyStoreItem = ItemKind<"keyStore", 3, KeyItem>;
using KeyChallengeItem = ItemKind<"keyChallenge", 3, KeyItem>;
using KeyRandomItem = ItemKind<"keyRandom", 3, KeyItem>;

}  // namespace Tessimar
