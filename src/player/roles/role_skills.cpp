/*
 * Each skill hands its button picture, icon, texts and price to the base, and supplies an effect.
 * Active skills put it in ChildSkill, which runs on a paid cast. The two passive ones have an
 * empty ChildSkill and a price of 0, and act while being registered to the button. Effects that
 * last are ended by timers on scene objects or by flags kept in LastItemManager.
 */
#include "player/roles/role_skills.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "items/kinds/attack_items.h"
#include "items/kinds/passive_items.h"
#include "items/last_item_manager.h"
#include "player/stats/combo_system.h"
#include "world/grid/display_road_system.h"
#include "world/rooms/rome.h"

namespace Tessimar {

namespace {

// The roles' rows of the price table.
enum PriceRow { WingRow, BalloonRow, KeyRow, SawRow, BombRow, FadeInRow };

constexpr float SawTime = 2;
constexpr float FadeTime = 8, FadedAlpha = 0.2f, BlinkTime = 0.3f;
constexpr int Blinks = 3;

// Three rounds of red and white at 0.3 s each take 1.8 s. IsFadeIn is cleared only when they are
// over, so the role stays faded, as far as the flag goes, while it blinks.
void BlinkAndReappear() {
    const Handle<SpriteRenderer> role = Game().RoleSpriteRenderer;
    Sequence(role->Object)
        .Append(role->Tweens().Tint(Colors::Red, BlinkTime))
        .Append(role->Tweens().Tint(Colors::White, BlinkTime))
        .Loops(Blinks)
        .OnComplete([role] {
            role->Tint = Colors::White;
            Game().LastItemManager->IsFadeIn = false;
        });
}

}  // namespace

WingSkill::WingSkill()
    : Skill({"FlySkillButton", "WhiteFeather", "skill_name_wing", "skill_info_wing"}, GetPriceOfSkills(WingRow)) {}

void WingSkill::ChildSkill() {
    if (Game().LastItemManager->isFlying) return;
    WingItem::Skill();
    // Blocks further casts; InitSkills and RegisterBookSkillToFirstSkillButton open the button
    // again.
    CanCastSkill = false;
}

BallonSkill::BallonSkill()
    : Skill({"BalloonSkillButton", "balloon", "skill_name_balloon", "skill_info_balloon"},
            GetPriceOfSkills(BalloonRow)) {}

void BallonSkill::ChildSkill() {
    LastItemManager& carried = *Game().LastItemManager;
    carried.SetBalloonNum(carried.BalloonNum() + 1);
    Item::AddUnlockTimes("bookBalloon");
}

GetkeySkill::GetkeySkill()
    : Skill({"KeySkillButton", "GetKey", "skill_name_getKey", "skill_info_getKey"}, GetPriceOfSkills(KeyRow)) {}

void GetkeySkill::ChildSkill() {
    Item::CreateOneRandomKey();
}

ProphetEye::ProphetEye() : Skill({"EyeSkillButton", "BtoK", "skill_name_prophetEye", "skill_info_prophetEye"}, 0) {}

void ProphetEye::RegisterToButton() {
    // The base call still comes first, to put this skill's picture and its empty effect on the
    // button. InitSkills registers the skill, so the passive effect is applied anew with each
    // call.
    Skill::RegisterToButton();
    ProphetEyeItem::Skill();
    Game().MainRome->GetMap()->DisplayRoadSystem->Active();
}

BigBoomber::BigBoomber()
    : Skill({"C3H5N3O9SkillButton", "C3H5N3O9", "skill_name_bigBoomb", "skill_info_bigBoomb"}, 0) {}

void BigBoomber::RegisterToButton() {
    Skill::RegisterToButton();
    C3H5N3O9::Skill();
}

ToothSkill::ToothSkill()
    : Skill({"SawSkillButton", "2ndLamb", "skill_name_tooth", "skill_info_tooth"}, GetPriceOfSkills(SawRow)) {}

void ToothSkill::ChildSkill() {
    // Casting is closed for the two seconds that the saw exists. The timer belongs to the saw, and
    // its callback reopens casting before removing it.
    CanCastSkill = false;
    const ObjectRef saw = Item::GenerateGameObject("saw", Game().RoleGameObject->Position());
    saw->After(SawTime, [this, saw] {
        CanCastSkill = true;
        MyTools::KillGameObject(saw);
    });
}

GetBoombSkill::GetBoombSkill()
    : Skill({"BuyBombSkillButton", "MoneyTalks", "skill_name_getBoomb", "skill_info_getBoomb"},
            GetPriceOfSkills(BombRow)) {}

void GetBoombSkill::ChildSkill() {
    Game().ComboSystem->AddBomb(1);
}

FadeInSkill::FadeInSkill()
    : Skill({"GhostSkillButton", "Hiding", "skill_name_fade", "skill_info_fade"}, GetPriceOfSkills(FadeInRow)) {}

void FadeInSkill::ChildSkill() {
    Game().LastItemManager->IsFadeIn = true;
    Game().RoleSpriteRenderer->Tint = Colors::White.WithAlpha(FadedAlpha);
    // Tied to the role's object: 8 s faded, then 1.8 s of blinking, about 9.8 s in all.
    Game().RoleGameObject->After(FadeTime, BlinkAndReappear);
}

}  // namespace Tessimar
