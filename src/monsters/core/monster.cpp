/*
 * Holds what ordinary monsters and bosses have in common: their place on the grid, their scene
 * object, the mood bubble, the charge and the boss bar. The constructor sets only the place, the
 * pace and the hurt sound. GenerateGameObject or AdoptGameObject must follow before anything that
 * touches GameObject is called. Adoption also links the monster with its monsterCtrl, which drives
 * the states of ordinary kinds.
 */
#include "monsters/core/monster.h"

#include <array>

#include "core/audio_manager.h"
#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "core/tools/state_machine.h"
#include "monsters/core/monster_ctrl.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float speedUpValue = 4;
constexpr Vec3 StretchedSideways{2, 0.5f, 1}, StretchedUpright{0.5f, 2, 1};
constexpr Vec3 BubblePlace{0.21f, 0.21f, -1.2f};
constexpr float BubbleScale = 2;
constexpr float BossBarY = -60;

}  // namespace

std::string_view NameOf(MonsterState state) {
    static constexpr std::array Names{"Init",    "Normal", "Sleep",       "Happy", "Nervous",
                                      "Confuse", "Stop",   "BeforeSkill", "Skill", "AfterSkill"};
    // The names must stand in the order of the enum, since the value is the index: Sleep is 2 and
    // finds the third name. A state without a name makes at() throw.
    return Names.at(static_cast<std::size_t>(state));
}

MonsterSite MonsterSite::At(Point cell, Handle<Tessimar::Rome> rome) {
    // Filled by position, so the row comes before the column, as the struct declares them.
    return {cell.Y, cell.X, rome->RomeGameObject, rome->GetMap(), rome};
}

Monster::Monster(std::string id, const MonsterSite& site, float perBlockTime)
    : Rome(site.Rome),
      Map(site.Map),
      NowX(site.X),
      NowY(site.Y),
      PerBlockTime(perBlockTime),
      RealBlockTime(perBlockTime),
      _id(std::move(id)) {
    // The clip and volume are set once, here; a later change of the sound volume does not reach
    // this source by itself.
    afxDieLive = Engine::GameObject::Create("afx")->Add<AudioSource>();
    afxDieLive->Clip = AudioManager::GetInstance().GetSoundClip("sfx_hurt");
    afxDieLive->SetVolume(AudioManager::GetInstance().SoundVolume());
}

void Monster::GenerateGameObject(const std::string& templatePath, ObjectRef parent) {
    AdoptGameObject(MyTools::CreateGameObject(templatePath, Vec3(Vec2(NowBlock()->Position()), Depth), parent));
}

void Monster::AdoptGameObject(ObjectRef object) {
    GameObject = object;
    SpriteRenderer = object->Get<Engine::SpriteRenderer>();
    if (SpriteRenderer) Sprite = SpriteRenderer->Sprite;
    Animator = object->Get<Engine::Animator>();
    ThisMonsterCtrl = object->Get<monsterCtrl>();
    // Comes last because Init reads the monster back. MonsterConfigData must be set by now, or
    // Init leaves Speed as it is.
    if (ThisMonsterCtrl) ThisMonsterCtrl->Init(Rome, this);
}

Point Monster::NowPoint() const {
    return {NowY, NowX};
}

Handle<Block> Monster::NowBlock() const {
    return Map->Blocks[NowPoint()];
}

bool Monster::IsInCurrentRome() const {
    return Rome == Game().NowRome;
}

Handle<Engine::Animator> Monster::GetAnimator() {
    if (!Animator) Animator = GameObject->GetOrAdd<Engine::Animator>();
    // The Stop state switches the animator off, so asking for it here also turns it on again.
    Animator->SetEnabled(true);
    return Animator;
}

Handle<Engine::SpriteRenderer> Monster::GetExpretionSpriteRender() {
    if (!noWayGameObject) {
        noWayGameObject = MyTools::CreateGameObjectOnLocalPosition("noWay", BubblePlace, GameObject);
        noWayGameObject->SetLocalScale(BubbleScale);
    }
    return noWayGameObject->Get<Engine::SpriteRenderer>();
}

void Monster::TurnRoadToPoint(Point point) {
    TurnRoad = true;
    TurnPoint = point;
}

void Monster::SetSpeedUpBlockNum(int cells) {
    // Zero ends the charge: the skill is closed, and speed and shape are restored. That branch
    // needs a monsterCtrl and a config row, so this is for ordinary kinds.
    _speedUpNum = cells;
    if (cells > 0) {
        Speed = speedUpValue;
        GameObject->SetLocalScale(MoveDirection.x != 0 ? StretchedSideways : StretchedUpright);
        return;
    }
    ThisMonsterCtrl->EndCastSkill();
    Speed = MonsterConfigData->Speed;
    GameObject->SetLocalScale(1);
}

void Monster::CreatBossBloodBar(int beginBloodNum, int maxBloodNum) {
    displayBloodNum = beginBloodNum;
    maxDisplayBloodNum = maxBloodNum;
    RedrawBossBar();
    BossBloodBarGameObject = Engine::GameObject::Require("BossBloodBar");
    const float notch = IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight;
    BossBloodBarGameObject->Rect()->SetAnchoredPosition({0, BossBarY - notch});
}

void Monster::SetDisplayBloodNum(int value) {
    if (value == displayBloodNum) return;
    displayBloodNum = value;
    RedrawBossBar();
}

void Monster::RedrawBossBar() {
    // maxDisplayBloodNum must not be zero. The casts keep the fraction: 5 of 6 fills about 0.83 of
    // the bar, where whole numbers would give 0.
    DisplayBossbarDamage(static_cast<float>(displayBloodNum) / static_cast<float>(maxDisplayBloodNum));
}

void Monster::DisplayBossbarDamage(float percent) {
    // Looked up on first use and then kept. percent is a share from 0 to 1, not a number out of
    // 100.
    if (!BossBloodCrlImage) BossBloodCrlImage = Engine::GameObject::Require("BossBarFront")->Get<Image>();
    BossBloodCrlImage->FillAmount = percent;
}

void Monster::BossHurt() {
    if (iBoss) iBoss->BossHurt();
}

}  // namespace Tessimar
