// Items that put something into the room that is as dangerous to the role as to the monsters.
#pragma once

#include "items/item.h"

namespace Tessimar {

class BounceBallItem final : public ItemKind<"bounceBall", 1> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BoomberItem final : public ItemKind<"boomber", 5> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
};

class BoomPlaneItem final : public ItemKind<"boomPlane", 3> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;

private:
    void AfterFly();
};

}  // namespace Tessimar
