#include "world/rooms/side/store_rome.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "world/rooms/scenery.h"
#include "world/rooms/side/seller.h"

namespace Tessimar {
namespace {

constexpr int StoreColumns = 9, StoreRows = 11;
constexpr float SecondFlashDelay = 0.5f, PokerDoorDelay = 2;

struct StoreRomeMap : MapBehaviour {
    explicit StoreRomeMap(Handle<Rome> rome) { BuildWalled(rome, CellCode::Wall, StoreColumns, StoreRows); }
};

void FlashDiscount() {
    if (Game().RoleGameObject) Item::DisplayUseBeiDongItem("discount");
}

}  // namespace

StoreRome::StoreRome(Handle<Rome> backRome) {
    IsStoreRome = true;
    UseMap<StoreRomeMap>();
    Attach(backRome, Steps::Up);
    UseSpawner<ZeroMonsterRomeMonster>();
    CreateFloorPanel();
    AfterInRomeDoSth.Add([] { AudioManager::GetInstance().PlayMusic("BGM_store"); });
    if (Game().IsSellerDie) return;
    AfterInRomeDoSth.Add([this] { DoSth(); });
    Furnish();
}

void StoreRome::Furnish() {
    for (const int column : {2, StoreColumns - 3}) {
        AddDecoration("storeJars", {StoreRows - 1, column})->SetZ(Block::DoorPositionZ);
        AddDecoration("storeSacks", {0, column})->SetZ(Block::DoorPositionZ);
    }
    AddSign(RomeGameObject, CellOffset({StoreRows - 3, StoreColumns / 2}, 0), (StoreColumns - 3) * CellPitch,
            "store_sign", 0.105f);
}

void StoreRome::DoSth() {
    if (isNewRome) {
        Seller = MakeForScene<Tessimar::Seller>(this);
        if (Game().LastItemManager->IsHaveDiscount) ApplyDiscount();
    } else if (Seller->CanGo && !isSellerManGo) {
        SellerManGo();
        RomeGameObject->After(PokerDoorDelay, [this] { OpenPokerDoor(); });
    }
}

void StoreRome::ApplyDiscount() {
    Game().LastItemManager->DelOnePanelListItem(Game().GameDataManager->GetJsonItemByName("discount"));
    FlashDiscount();
    MyTools::DelayDoSth(SecondFlashDelay, FlashDiscount);
    Seller->Discount();
}

void StoreRome::SellerManGo() {
    isSellerManGo = true;
    MyTools::KillGameObject(Seller->SellerManGameObject);
    RomeGameObject->RequireChild("store_sign")->Get<Text>()->SetTerm("store_sign_gone");
}

void StoreRome::OpenPokerDoor() {
    const Handle<Map> map = GetMap();
    const Handle<Block> door = MakeForScene<DoorOfPokerBlock>(map->SiteAt({StoreRows - 1, map->Centre().X}));
    Block::ChangeBlock(door);
    map->FreshPartStoneDisplay(door->GetFreshStoneBlocks());
    Instantiate("Partical/Dust", door->Position());
    if (IsActive) PlaySfx("sfx_movement_dooropen");
}

}  // namespace Tessimar
