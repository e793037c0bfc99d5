// Every item, monster and achievement that starts locked can be earned by playing, with the shipped tables: for each
// one, the test does what a player does that counts toward it, as often as its table asks, and sees it turn new.
#include <functional>
#include <set>

#include "core/config/game_config_manager.h"
#include "items/item_fixture.h"
#include "items/kinds/pickups.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "monsters/kinds/eye.h"
#include "player/roles/skill.h"
#include "player/stats/combo_system.h"
#include "world/cells/doors.h"
#include "world/grid/block.h"
#include "world/rooms/bricks/russia_brick_move_ctrl.h"

namespace Tessimar {
namespace {

using Action = std::function<void()>;

struct Way {
    const char* Id;
    Action Once;
};

class Earning : public ItemTest {
protected:
    static const GameConfigManager& Tables() { return GameConfigManager::GetInstance(); }

    // Repeats what counts toward the row until it is earned, and no more often than its table asks.
    template <typename Row>
    static void Earn(const std::shared_ptr<Row>& row, int times, const Action& once) {
        ASSERT_TRUE(row);
        SCOPED_TRACE(row->Id);
        ASSERT_EQ(row->LockState, LockState::Lock);
        for (int i = 0; i < times && row->LockState == LockState::Lock; ++i) {
            once();
            Tidy();
        }
        EXPECT_EQ(row->LockState, LockState::NoSee) << "after " << row->UnlockTimes << " of " << times;
    }

    // What one way leaves lying about would soon fill the room.
    static void Tidy() {
        if (!Room()) return;
        for (const auto& item : std::vector(Room()->UnUseItemList)) item->EatByMonster();
    }

    static std::set<std::string> LockedAtFirst(const auto& rows, const auto& table) {
        std::set<std::string> ids;
        for (const auto& row : rows) {
            const auto& config = table.at(row->Id);
            if (config.LIFESTATE == LifeState::Alive && config.LOCKSTATE == LockState::Lock) ids.insert(row->Id);
        }
        return ids;
    }

    static std::set<std::string> IdsOf(const std::vector<Way>& ways) {
        std::set<std::string> ids;
        for (const Way& way : ways) ids.insert(way.Id);
        return ids;
    }

    void Cast() { Run("set diamonds 30\nwait 0.5\ntap FirstSkillButton\nwait 0.2"); }

    // A death in a run of its own, counted when the tomb has stood its time.
    void DieInARun() {
        Start();
        Run("set immortal off");
        Die();
        Wait(2.2f);
    }

    // The last heart is lost to an ordinary hit.
    void FallToAHit() { Run("set blood 1\nwait 1.2\nhurt\nwait 0.5"); }

    void KillOne(const std::string& monster) {
        Run("place monster " + monster);
        const Handle<Monster> placed = LivingMonsters().back();
        // A snail's first blow only takes its shell.
        for (int blow = 0; blow < 2 && placed->isAlive; ++blow) placed->Die();
        Wait(0.2f);
        Run("remove monsters");
    }

    // Walks through the door that "start door=..." laid open.
    void EnterSideRoom(Handle<Block> door) {
        const Handle<Rome> main = Room();
        const Vec2 out = door->GetDoorDirection();
        const Point step((out.y > 0) - (out.y < 0), (out.x > 0) - (out.x < 0));
        Teleport({door->IndexY - step.Y, door->IndexX - step.X});
        const char* key = step.Y > 0 ? "Up" : step.Y < 0 ? "Down" : step.X > 0 ? "Right" : "Left";
        Run(fmt::format("wait 0.5\nkey {0} down\nwait 1\nkey {0} up\nwait 2", key));
        ASSERT_NE(Room(), main);
    }

    // Balls eaten back and forth between two neighbouring cells, until the combo pays.
    static void EatACombo() {
        const Handle<Block> here = Room()->NowOnBlock, there = Room()->BlockAt(RoleCell() + Steps::Right);
        for (int i = 0; i < Game().MaxMainNum; ++i) Game().ComboSystem->AddBall(1, i % 2 ? there : here);
    }

    // An eye beside the role turns its beam on it for a while.
    void StareAtTheRole() {
        Run("place monster eye");
        const Handle<Monster> eye = LivingMonsters().back();
        eye->Stun(1000);
        eye->GameObject->SetPosition(RolePosition() + Vec3(CellPitch, 0, 0));
        eye->EyeLaserCtrl->SetLaserDirection({-1, 0});
        Wait(1);
        Run("remove monsters");
    }

    // Where the falling piece would come to rest after these turns and moves, and how good that is: a cleared
    // bottom row first, then a full bottom row, few holes and a low stack.
    static float Rate(BrickBoard board, int turns, int moves) {
        for (int turn = 0; turn < turns; ++turn)
            if (!board.Rotate()) return -1e9f;
        for (int move = 0; move < std::abs(moves); ++move)
            if (!board.Shift(moves > 0 ? Steps::Right : Steps::Left)) return -1e9f;
        while (board.CheckCanMoveDown()) board.Box = board.ShadowBox = board.Box + Steps::Down;
        const BrickBoard::Landing landing = board.Land();
        if (landing.IsTooHigh) return -1e9f;
        float rating = landing.HasClearedBlood ? 1e6f : 0;
        for (int x = 0; x < BrickBoard::Columns; ++x) {
            bool isCovered = false;
            for (int y = BrickBoard::Rows - 1; y >= 0; --y) {
                if (board.Cells(y, x)) {
                    isCovered = true;
                    rating -= static_cast<float>(y);
                } else if (isCovered) {
                    rating -= 40;
                }
            }
            if (board.Cells(0, x)) rating += 10;
        }
        return rating;
    }

    // A player of the falling blocks: for each piece, the best of every turn and move, by the pad's keys.
    void PlayTheFallingBlocks(int points) {
        Start("door=brick");
        EnterSideRoom(Room()->DoorOfChallengeBlock);
        const auto game = FindComponents<russiaBrickMoveCtrl>().front();
        game->OpenCtrl();
        for (int piece = 0; piece < 200 && !game->isOver && game->ScoreNum() < points; ++piece) {
            int bestTurns = 0, bestMoves = 0;
            float best = -1e9f;
            for (int turns = 0; turns < 4; ++turns)
                for (int moves = -BrickBoard::Columns; moves <= BrickBoard::Columns; ++moves)
                    if (const float rating = Rate(game->Board, turns, moves); rating > best)
                        std::tie(best, bestTurns, bestMoves) = std::tuple(rating, turns, moves);
            for (int turn = 0; turn < bestTurns; ++turn) Run("key Up");
            for (int move = 0; move < std::abs(bestMoves); ++move) Run(bestMoves > 0 ? "key Right" : "key Left");
            Run("key Down down");
            // Down until the next piece shows at the top.
            const auto isAtTop = [&] { return game->Board.Box.Y == BrickBoard::Origin.Y; };
            for (int frame = 0; frame < 600 && isAtTop() && !game->isOver; ++frame) Step(1);
            for (int frame = 0; frame < 600 && !isAtTop() && !game->isOver; ++frame) Step(1);
            Run("key Down up");
        }
        // Then it lets the pieces pile up to the top.
        for (int frame = 0; frame < 6000 && !game->isOver; ++frame) Step(1);
        EXPECT_TRUE(game->isOver);
    }

    // The seller's revenge in a boss room, ended as a won last round ends it.
    void BeatTheSellerAtCards() {
        Run("start boss=duel");
        Room()->MonstersBehaviour->BossMonster->Die();
        Wait(7);
        ASSERT_TRUE(Game().IsSellerDie);
    }

    // Until the seller has sold out; a visit ends early when what he sold leads on to the next level.
    void BuyTheStoreEmpty() {
        const int& sales = Data().GetJsonItemByName("discount")->UnlockTimes;
        constexpr int MostVisits = 5;
        for (int visit = 0, before = sales; visit < MostVisits && sales == before; ++visit) {
            Start("door=store");
            EnterSideRoom(Room()->DoorOfStoreBlock);
            Run("set diamonds 999\nwait 0.5");
            std::vector<Handle<Block>> shelves;
            for (const auto& block : Grid().Blocks)
                if (block && block->Item) shelves.push_back(block);
            ASSERT_FALSE(shelves.empty());
            // Standing on a shelf turns the skill button into the price, and pressing it buys.
            for (const Handle<Block>& shelf : shelves) {
                if (!shelf) break;
                shelf->Enter();
                Run("wait 0.2\ntap FirstSkillButton\nwait 0.8");
            }
        }
    }
};

TEST_F(Earning, EveryLockedItemByWhatCountsTowardIt) {
    Start();
    Run("set immortal on");
    const std::vector<Way> ways = {
        {"crown", [&] { Use("oneDiamond"); }},
        {"diamondBag", [&] { Use("prismDiamond"); }},
        {"blackCard", [&] { Use("crown"); }},
        {"starFall", [&] { Use("star"); }},
        {"fateCoin", [&] { Use("dice"); }},
        {"bookFlash", [&] { Use("battery"); }},
        {"bookBalloon", [&] { Use("balloon"); }},
        {"minusOne", [&] { EatACombo(); }},
        {"bloodCard", [&] { Run("wait 3.1\nhurt"); }},
        {"showerHead", [&] { StandOn(CellTag::Fire); }},
        {"ironShoe", [&] { StandOn(CellTag::RaisedThorn); }},
        {"snowHat", [&] { Game().RoleGameObject->Get<MoveCtrl>()->Frozen(0.1f); }},
        {"staticPill", [&] { Game().RoleGameObject->Get<MoveCtrl>()->Mess(0.1f); }},
        {"poisonPill", [&] { Game().RoleGameObject->Get<MoveCtrl>()->Poison(0.1f); }},
        {"piggyBank",
         [&] {
             Run(fmt::format("set diamonds 5\nplace monster money {} {}\nwait 0.2\nremove monsters\nwait 3.1",
                             RoleCell().Y, RoleCell().X));
         }},
        {"glass", [&] { StareAtTheRole(); }},
        {"bookDragon", [&] { KillOne("dragon"); }},
        {"breakHeart", [&] { DieInARun(); }},
        {"scareMask", [&] { DieInARun(); }},
        {"cross", [&] { DieInARun(); }},
        {"poker", [&] { BeatTheSellerAtCards(); }},
        {"bookFlower",
         [&] {
             Run("start boss=flower");
             Room()->MonstersBehaviour->BossMonster->Die();
             Wait(4);
         }},
        {"discount", [&] { BuyTheStoreEmpty(); }},
    };
    EXPECT_EQ(IdsOf(ways), LockedAtFirst(Game().Progress().JsonItem, Tables().ItemConfigDataDic));

    for (const Way& way : ways) {
        const auto row = Data().GetJsonItemByName(way.Id);
        Earn(row, Tables().ItemConfigDataDic.at(way.Id).Unlocktimes, way.Once);
    }
    EXPECT_FALSE(Data().CheckAchievementLock("allItem"));
    EXPECT_FALSE(Data().CheckAchievementLock("boXue"));
}

}  // namespace
}  // namespace Tessimar

namespace Tessimar {
namespace {

TEST_F(Earning, EveryMonsterKindByItsKillsAndBothMonsterBadgesOnTheWay) {
    Start();
    Run("set immortal on");
    const auto locked = LockedAtFirst(Game().Progress().JsonMonster, Tables().MonsterConfigDataDic);
    EXPECT_EQ(locked.size(), Tables().ConfigAliveMonsterList.size());
    std::size_t earned = 0;
    for (const auto& row : std::vector(Game().Progress().JsonMonster)) {
        if (!locked.contains(row->Id)) continue;
        EXPECT_EQ(Data().CheckAchievementLock("allMonster"), true);
        Earn(row, Tables().MonsterConfigDataDic.at(row->Id).Unlocktimes, [&] { KillOne(row->Id); });
        EXPECT_FALSE(Data().CheckAchievementLock("firstMonster"));
        ++earned;
    }
    EXPECT_EQ(earned, locked.size());
    EXPECT_FALSE(Data().CheckAchievementLock("allMonster"));
}

TEST_F(Earning, EveryAchievementByWhatCountsTowardIt) {
    Start();
    // A new run, and these items taken in it.
    const auto run = [&](std::vector<std::string> items) {
        return [this, items = std::move(items)] {
            Start();
            Run("set immortal on");
            for (const std::string& item : items) Use(item);
        };
    };
    const std::vector<Way> ways = {
        {"snowFight", run({"snowMan"})},
        {"saw_A", run({"saw"})},
        {"fishKing", run({"fishCome"})},
        {"fuWong", run({"blackCard"})},
        {"winner", run({"bow", "wing", "blackCard"})},
        {"die20", [&] { DieInARun(); }},
        {"loveBalloon",
         [&] {
             run({"bookBalloon"})();
             Cast();
         }},
        {"flash",
         [&] {
             run({"bookFlash"})();
             Cast();
         }},
        {"dragonMaster",
         [&] {
             run({"bookDragon"})();
             Cast();
             AddStillMonster(RoleCell());
             Wait(1);
         }},
        {"firstSaveByCross",
         [&] {
             run({"cross"})();
             Run("set immortal off");
             FallToAHit();
         }},
        {"xv",
         [&] {
             run({"chiZaoPill"})();
             Run("set immortal off");
             Wait(ChiZaoPillItem::lastLifeTime + 1);
         }},
        {"shoot",
         [&] {
             run({"shootGun"})();
             for (int kill = 0; kill < 3; ++kill) {
                 const Handle<Monster> monster = AddStillMonster(FreeCell());
                 Made("shootGun")->SetPosition(monster->GameObject->Position());
                 Wait(2.5f);
             }
         }},
        {"cat",
         [&] {
             Start("door=thorn");
             EnterSideRoom(Room()->DoorOfChallengeBlock);
             Run("set immortal off");
             Die();
             Wait(2.2f);
         }},
        {"structMaster", [&] { PlayTheFallingBlocks(7); }},
        {"duWang", [&] { BeatTheSellerAtCards(); }},
        {"christmas",
         [&] {
             Start("door=snow");
             Run("set immortal on");
             EnterSideRoom(Room()->DoorOfChallengeBlock);
             // Cleared: every ball eaten, and then every snowman down, with no ball left to hatch an egg on.
             for (int ball = 0; ball < 500 && !Grid().BloodBlocksList.empty(); ++ball)
                 Grid().BloodBlocksList.front()->Enter();
             for (const Handle<Monster>& monster : LivingMonsters()) monster->Die();
             Wait(2);
         }},
    };
    // Earned in the tests above, by the items and monsters that they count.
    const std::set<std::string> countedByUnlocks = {"firstMonster", "allMonster", "allItem", "boXue"};
    std::set<std::string> all = IdsOf(ways);
    all.insert(countedByUnlocks.begin(), countedByUnlocks.end());
    EXPECT_EQ(all, LockedAtFirst(Game().Progress().JsonAchievement, Tables().AchievementConfigDataDic));

    for (const Way& way : ways) {
        Earn(Data().GetAchievementViaName(way.Id), Tables().AchievementConfigDataDic.at(way.Id).Unlocktimes, way.Once);
    }
}

}  // namespace
}  // namespace Tessimar
