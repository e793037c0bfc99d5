// Skill books. A book puts its skill on the skill button, where it is cast for diamonds like the role's own.
#pragma once

#include "items/item.h"

namespace Tessimar {

struct BookSkill {
    const char* Id;
    // In the table of skill prices.
    int PriceRow;
    void (*Cast)();
};

// Null for an id that is no book's.
const BookSkill* FindBookSkill(const std::string& id);

class BookItem : public Item {
public:
    void RealUseItem() override;

protected:
    using Item::Item;
};

class BookBallonItem final : public ItemKind<"bookBalloon", 5, BookItem> {
public:
    using ItemKind::ItemKind;
    static void BallonSkill();
};

class BookShoeItem final : public ItemKind<"bookShoe", 5, BookItem> {
public:
    using ItemKind::ItemKind;
    static void ShoeSkill();
};

class BookFlowerItem final : public ItemKind<"bookFlower", 15, BookItem> {
public:
    using ItemKind::ItemKind;
    void RealUseItem() override;
    static void CastBookFlowerSkill();
};

class BookFlashItem final : public ItemKind<"bookFlash", 10, BookItem> {
public:
    using ItemKind::ItemKind;
    static void FlashSkill();

private:
    static void RealCastSkill();
};

class BookDragonItem final : public ItemKind<"bookDragon", 10, BookItem> {
public:
    using ItemKind::ItemKind;
    static void DragonSkill();
};

}  // namespace Tessimar
