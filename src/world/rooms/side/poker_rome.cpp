#include "world/rooms/side/poker_rome.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"

namespace Tessimar {

PokerRome::PokerRome(Handle<Rome> backRome) {
    UseMap<SellerBossRomeMap>();
    Attach(backRome, Steps::Up);
    UseSpawner<ZeroMonsterRomeMonster>();
    NotBuiltYet("the poker room's card duel");
    AfterInRomeDoSth.Add([this] { DoSth(); });
    CreateFloorPanel();
}

void PokerRome::DoSth() {
    AudioManager::GetInstance().PlayMusic("BGM_store");
    Game().IsSeePokerBoss = true;
}

}  // namespace Tessimar
