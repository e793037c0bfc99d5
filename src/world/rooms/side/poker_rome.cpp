#include "world/rooms/side/poker_rome.h"

#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "monsters/bosses/poker.h"

namespace Tessimar {

// The seller finds his own seat.
PokerRomeMonster::PokerRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
    PokerBoss = MakeForRun<Tessimar::PokerBoss>(MonsterSite::At({0, 0}, rome));
    BossMonster = PokerBoss;
    MonstersAliveList.push_back(BossMonster);
}

PokerRome::PokerRome(Handle<Rome> backRome) {
    UseMap<SellerBossRomeMap>();
    Attach(backRome, Steps::Up);
    pokerRomeMonster = UseSpawner<PokerRomeMonster>();
    AfterInRomeDoSth.Add([this] { DoSth(); });
    CreateFloorPanel();
}

// His bank is what he has kept of the store's takings, however often the role comes back.
void PokerRome::DoSth() {
    AudioManager::GetInstance().PlayMusic("BGM_store");
    const Handle<PokerBoss> boss = pokerRomeMonster->PokerBoss;
    if (!boss->isMoneyPet) return;
    boss->SetBossBankNum(Game().SellManMoneyNum);
    Game().IsSeePokerBoss = true;
}

}  // namespace Tessimar
