/*
 * Carries a boss from its construction to the end of its death. Die starts a chain that then runs
 * by itself: one second of swelling, 2.2 seconds of light, and RealDie, which clears the arena,
 * removes the boss and sees to what it leaves. The kinds join in through OnDying, ClearArena and
 * AfterDeath, the last of which comes once the exit and the drops have been dealt with.
 */
#include "monsters/bosses/boss.h"

#include "core/audio_manager.h"
#include "core/tools/my_tools.h"
#include "world/cells/exit.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr const char* LightPath = "Ef/_Prefab/bossDieEf";
// The light stands still for 1.2 seconds and is removed at 2.2, so it turns for one second and
// stops short of a full turn.
constexpr float SwellTime = 1, LightTime = 2.2f, LightTurnDelay = 1.2f, LightTurnTime = 1.2f;
constexpr Vec3 LightOffset{0, 0, -0.1f};

void BuildDeathLight(ObjectRef object) {
    object->Add<SpriteRenderer>("boss_death_light")->Material.Look = Material::Effect::Additive;
    object->Add<Animator>("Monster/Anima/DeathLight");
}

}  // namespace

Boss::Boss(const BossKind& kind, const MonsterSite& site)
    : StepWalker(kind.Id, site, kind.PerBlockTime), _dyingScale(kind.DyingScale) {
    Boss_leave_ItemName = kind.Trophy;
    BossBeginEfSprite = kind.Portrait;
    IsBossMonster = kind.IsBossMonster;
    DieLeaveItemAction.Add([this] { NormalDieLeaveItem(); });
    GenerateGameObject(kind.Template, site.Parent);
}

// Lowers the displayed number only. The kind keeps its own count and calls Die itself, as the
// flower does.
void Boss::LoseBarPoint() {
    SetDisplayBloodNum(DisplayBloodNum() - 1);
    AudioManager::GetInstance().PlaySound(afxDieLive, "sfx_boss_hurt");
    MyTools::CreateGameObject("Partical/RedBoomParti", GameObject->Position() + LightOffset);
}

Handle<Block> Boss::LayOnCell(Point cell, Engine::Sprite sprite) {
    const Handle<Block> block = Map->Blocks[cell];
    block->GetSpriteRenderer()->Sprite = sprite;
    block->Object->SetActive(true);
    block->SetCode(CellCode::BossCell);
    Map->ClaimCell(cell);
    return block;
}

void Boss::Die() {
    if (_isDying) return;
    _isDying = true;
    IsAutoMoveToTarget = false;
    // Before the swelling starts, so that a kind may kill its tweens here without killing that
    // one.
    OnDying();
    PlayBossDieEf();
    if (Animator) Animator->SetEnabled(false);
}

// The swelling does not belong to the boss's object, so that a room's freeze cannot hold up the death.
void Boss::PlayBossDieEf() {
    GameObject->Tweens().Kill();
    GameObject->Tweens().Scale(_dyingScale, SwellTime).Target(afxDieLive).OnComplete([this] { CreateLightEf(); });
}

void Boss::CreateLightEf() {
    const ObjectRef light = MyTools::CreateGameObject(LightPath, GameObject->Position() + LightOffset);
    light->Tweens().Rotate(359, LightTurnTime).Delay(LightTurnDelay).Ease(Ease::Linear).Loops(Endless);
    light->After(LightTime, [this, light] { RealDie(light); });
}

void Boss::RealDie(ObjectRef lightEfGameObject) {
    MyTools::KillGameObject(lightEfGameObject);
    // On an object of its own, so the sound does not hang on the boss's, which is about to vanish.
    AudioManager::GetInstance().PlayNewSound(Engine::GameObject::Create("boss die"), "sfx_boss_die");
    ClearArena();
    CreateAnimationBoom();
    Vanish();
    MoveToDeadList();
    PlaceExit();
    DieLeaveItemAction.Raise();
    Rome->MonstersBehaviour->BossDieLeaveBigChest(NowPoint());
    AfterDeath();
}

void Boss::PlaceExit() {
    if (Rome->IsBossRome) return PlaceExitAtCentre();
    if (Rome->BackDoorBlock) return;
    const Point cell = MyTools::GetOneRandomElement(Map->realEmptyPointsList, true);
    Block::ChangeBlock(MakeForScene<NextFloorBlock>(Map->SiteAt(cell)));
}

void Boss::PlaceExitAtCentre() {
    Map->ClaimCell(Map->Centre());
    Map->PlaceExit();
}

void RegisterBossTemplates() {
    RegisterTemplates({{LightPath, BuildDeathLight}});
}

}  // namespace Tessimar
