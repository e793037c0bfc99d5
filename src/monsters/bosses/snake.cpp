/*
 * Plays a snake in rounds: it eats eggs and grows, then turns wild. CreateEgg opens a round, and
 * while it lasts the segments follow the head cell by cell. When EggBlockList runs empty,
 * EndRoundIfEggsAreGone starts MoveCrazy, in which the head goes for Rome->NowOnBlock and the
 * segments run loose. Timers on the head then kill the segments and, a second later, open the next
 * round or end the snake. movelineList holds the head's recent cells, from which Grow places new
 * segments.
 */
#include "monsters/bosses/snake.h"

#include <algorithm>

#include "common/style/palette.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "world/cells/boss_cells.h"
#include "world/cells/eggs.h"
#include "world/grid/cell_codes.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

// Seconds per cell: while eggs are out, in the wild phase, and for the loose segments of a long snake.
constexpr float LowSpeed = 0.4f, HighSpeed = 0.35f, FrenzySpeed = 0.25f;

constexpr BossKind Snake{.Id = "snake",
                         .Template = "snakeHead",
                         .Trophy = "boss_snake_leave",
                         .Portrait = "贪吃蛇图集_2",
                         .PerBlockTime = LowSpeed,
                         .IsBossMonster = false};
constexpr float HeadRadius = 0.12f;
constexpr Color ScaleGreen = Color::Hex(0x4FE07A);

// Segments lie just behind the head.
constexpr float SegmentDepth = Monster::Depth + 0.1f;

constexpr int AddEggNumPerRound = 2;
constexpr float CrazyTime = 10, CreatEggAfterEatUpWaitTime = 1, MonsterEggTime = 12;
constexpr float FuryRate = 14;
// With k segments, Grow reads the entry k + 2 from the end, so a full trail serves up to 98
// segments before the oldest entry has to do.
constexpr std::size_t LongestTrail = 100;

// From this length on the snake wears the rainbow, and its segments run faster.
constexpr std::size_t LongSnake = 6;

// By the number of rounds still to come.
constexpr const char* Moods[] = {"animaE", "animaD", "animaC", "animaB", "animaA"};

Color Rainbow(std::size_t index) {
    // Wraps round at the end of the list, which must not be empty.
    return Game().ColorList[index % Game().ColorList.size()];
}

void BuildHead(ObjectRef object) {
    BuildCreature(object, "snakeHead", "Snake", "snake", HeadRadius);
    object->Add<Particles>(
        ParticleStyle{.Sprite = "fx_puff", .StartColor = Palette::Danger, .Size = {0.12f, 0.2f}, .Spread = 120});
}

void BuildSegment(ObjectRef object) {
    // A new segment is the tail; Grow gives it the body's picture when the next one comes behind
    // it.
    BuildCreature(object, "snakeTail", "SnakeBody", "snake");
    object->Get<SpriteRenderer>()->Tint = ScaleGreen;
}

}  // namespace

SnakeBody::SnakeBody(const MonsterSite& site) : StepWalker("snakeBody", site, LowSpeed) {
    GenerateGameObject("snakeBody", site.Parent);
    GameObject->SetZ(SegmentDepth);
}

void SnakeBody::MoveOneTime(Handle<Block> targetBlock, float seconds) {
    // The segment counts as being on its old cell until the slide ends, and SnakeBoss::Move relies
    // on that.
    SlideTo(targetBlock, seconds).OnComplete([this, targetBlock] {
        NowX = targetBlock->IndexX;
        NowY = targetBlock->IndexY;
    });
}

void SnakeBody::RunLoose(float perBlockTime) {
    // Drops the slide behind the head, which would otherwise pull against the segment's own walk.
    GameObject->Tweens().Kill();
    PerBlockTime = perBlockTime;
    MoveToTarget();
}

void SnakeBody::Die() {
    if (!isAlive) return;
    CreateAnimationBoom(SpriteRenderer->Tint);
    Vanish();
    MoveToDeadList();
}

// The trail starts with the head's own cell, so Grow finds an entry even before the first step.
SnakeBoss::SnakeBoss(const MonsterSite& site) : Boss(Snake, site), movelineList{NowBlock()} {
    iBoss = this;
    CreateEgg(firstRoundEggNum);
    CreatBossBloodBar(AllRoundNum, AllRoundNum);
}

void SnakeBoss::CreateEgg(int n) {
    nowPerBlockTime = LowSpeed;
    IsRandom = isFollowHead = true;
    // Lets EndRoundIfEggsAreGone act again, once for this round.
    isEatUpEgg = false;
    for (const Point cell : MyTools::GetListRandomElement(Map->realEmptyPointsList, n)) {
        const Handle<Block> block = LayOnCell(cell, "egg");
        block->SetBehaviour<EggEnterBehaviour>();
        Rome->EggBlockList.push_back(block);
    }
}

Point SnakeBoss::ChooseTarget() {
    if (!IsRandom) return Rome->NowOnBlock->GetPoint();
    const Handle<Block> egg = MyTools::GetOneRandomElement(Rome->EggBlockList);
    // No egg is left between the end of the wild phase and the next round, so the head then
    // wanders to free cells.
    return egg ? egg->GetPoint() : Map->RandomFreeCell();
}

void SnakeBoss::Move(ObjectRef seftGameObject, Handle<Block> targetBlock, float perBlockTime) {
    if (!targetBlock) return;
    // The oldest cell goes first, which keeps the trail at 100 entries at most.
    if (movelineList.size() >= LongestTrail) movelineList.erase(movelineList.begin());
    movelineList.push_back(targetBlock);
    if (isFollowHead) {
        // Each segment heads for the cell its leader still stands on, so this has to come before
        // the head's own step. With the head on C, segments on B and A and the target D, the
        // segments go to C and B, and then the head to D.
        Handle<Monster> leader = this;
        for (const Handle<SnakeBody>& segment : snakeBodyList) {
            segment->MoveOneTime(leader->NowBlock(), perBlockTime);
            leader = segment;
        }
    }

    // The role may have taken the last egg.
    EndRoundIfEggsAreGone();
    Boss::Move(seftGameObject, targetBlock, perBlockTime);
}

void SnakeBoss::OnArrive() {
    if (NowBlock()->Code() == CellCode::BossCell) EatEgg(NowBlock());
}

void SnakeBoss::EatEgg(Handle<Block> block) {
    // Grown before the round can end, so that the newest segment runs loose with the others.
    Grow();
    block->GetSpriteRenderer()->Sprite = {};
    block->Object->SetActive(false);
    block->Vacate();
    // Removed before the check below, which looks for an empty list.
    std::erase(Rome->EggBlockList, block);
    AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_pop");
    EndRoundIfEggsAreGone();
}

void SnakeBoss::Grow() {
    if (!snakeBodyList.empty()) {
        SnakeBody& oldTail = *snakeBodyList.back();
        oldTail.SpriteRenderer->Sprite = "snakeBody";
        oldTail.SpriteRenderer->FlipX = oldTail.IsFlip = false;
    }
    // The trail ends with the head's cell and the segments lie on the entries before it. With 10
    // entries and 3 segments they fill 8, 7 and 6, so the new one goes on 10 - 3 - 2 = 5. Signed
    // sizes let a short trail go below 0, where it is held at the oldest entry.
    const auto behindTail = std::max<std::ptrdiff_t>(std::ssize(movelineList) - std::ssize(snakeBodyList) - 2, 0);
    snakeBodyList.push_back(MakeForScene<SnakeBody>(MonsterSite::At(movelineList[behindTail]->GetPoint(), Rome)));

    const std::size_t length = snakeBodyList.size();
    // At exactly 6 segments all are repainted; beyond that the new one alone needs its colour.
    if (length > LongSnake) snakeBodyList.back()->SpriteRenderer->Tint = Rainbow(length);
    if (length != LongSnake) return;
    for (std::size_t i = 0; i < length; ++i) snakeBodyList[i]->SpriteRenderer->Tint = Rainbow(i);
}

void SnakeBoss::EndRoundIfEggsAreGone() {
    // Move asks at every step, so the flag keeps one empty list from ending several rounds.
    if (isEatUpEgg || !Rome->EggBlockList.empty()) return;
    isEatUpEgg = true;
    --roundNum;
    // After the decrement, 0 and -1 share the first mood, and the count must not exceed 4, the
    // last index.
    Animator->Play(Moods[std::max(roundNum, 0)]);
    MoveCrazy();
    GameObject->After(CrazyTime + CreatEggAfterEatUpWaitTime, [this] {
        // A count of 0 still brings one more round; the end of that one makes it -1, and the snake
        // dies.
        if (roundNum < 0) return Die();
        firstRoundEggNum += AddEggNumPerRound;
        CreateEgg(firstRoundEggNum);
    });
}

void SnakeBoss::MoveCrazy() {
    IsRandom = isFollowHead = false;
    nowPerBlockTime = HighSpeed;
    for (const auto& segment : snakeBodyList)
        segment->RunLoose(snakeBodyList.size() >= LongSnake ? FrenzySpeed : HighSpeed);
    // Runs after 10 seconds, one second before the timer for the next round, so new eggs find no
    // old segments.
    GameObject->After(CrazyTime, [this] { KillSnakeBody(); });
    GameObject->Get<Particles>()->Style.Rate = FuryRate;
    AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_warning");
    CreateMonsterEgg();
}

void SnakeBoss::CreateMonsterEgg() {
    const auto egg = MakeForScene<MonsterEggBlock>(Map->SiteAt(NowPoint()));
    Map->ClaimCell(NowPoint());
    // The egg holds its cell until it hatches, so that no fire rune is laid under it.
    if (egg->Code() == CellCode::Empty) egg->SetCode(CellCode::MonsterEgg);
    // Hatches after 12 seconds, one second after the next round's eggs are due.
    egg->ReSetBecomeMonsterUseTime(MonsterEggTime);
    Block::ChangeBlock(egg);
}

// Reached both at the end of the wild phase and from BossHurt, so either one costs a point of the
// bar and all the segments.
void SnakeBoss::KillSnakeBody() {
    LoseBarPoint();
    KillSegments();
    IsRandom = true;
    nowPerBlockTime = LowSpeed;
    GameObject->Get<Particles>()->Style.Rate = 0;
}

void SnakeBoss::KillSegments() {
    // The list is emptied before the first death, so nothing that runs during the deaths finds a
    // dying segment in it.
    for (const auto& segment : std::exchange(snakeBodyList, {})) segment->Die();
}

void SnakeBoss::BossHurt() {
    KillSnakeBody();
}

void SnakeBoss::PlaceExit() {
    // A room that already has a back door gets no second exit.
    if (!Rome->BackDoorBlock) PlaceExitAtCentre();
}

// Its brood goes with it.
void SnakeBoss::AfterDeath() {
    KillSegments();
    // Goes through a copy, since a death may take the monster off the list that is being walked.
    for (const auto& hatchling : std::vector(Rome->MonstersBehaviour->MonstersAliveList))
        hatchling->ThisMonsterCtrl->KillOutright();
}

void RegisterSnakeTemplates() {
    RegisterTemplates({{Snake.Template, BuildHead}, {"snakeBody", BuildSegment}});
}

}  // namespace Tessimar
