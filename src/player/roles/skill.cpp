/*
 * One Skill object serves the button: CastSkill checks the permission, the room and the money,
 * takes the price, then runs whatever delegate is set. InitSkills points the game at the current
 * role's skill and resets it, while books overwrite the delegate, price and picture of that same
 * object. CheckCanSkill keeps the button's look in step with the money. The two components at the
 * end handle the switch button and the notice for the exit.
 */
#include "player/roles/skill.h"

#include "core/config/config_rows.h"
#include "core/data_manager.h"
#include "core/tools/state_machine.h"
#include "items/last_item_manager.h"
#include "player/controls/action_button.h"
#include "player/roles/role_face.h"
#include "player/stats/counters.h"
#include "player/stats/money_system.h"
#include "world/cells/exit.h"

namespace Tessimar {

namespace {

constexpr float SwitchTime = 0.15f;
// The buy action and the role's skill are always held; switching takes a book as well.
constexpr std::size_t SkillsToSwitch = 3;

}  // namespace

Skill::Skill(const Kind& kind, int price)
    : SkillButtonSpriteName(kind.ButtonSprite),
      SkillNameTermId(kind.NameTerm),
      SkillInfoTermId(kind.InfoTerm),
      Sprite(kind.Icon),
      UseDiamondNum(price),
      OriginalUseDiamondNum(price) {}

int Skill::GetPriceOfSkills(int index) {
    return Game().GetRoleSkillConfig().dataArray.at(index).Price;
}

void Skill::RegisterToButton() {
    // ChildSkill is virtual, so this one binding serves all kinds. The delegate holds a bare this,
    // so the skill must outlive its use on the button.
    RealCastSkillDelegate = [this] { ChildSkill(); };
    Game().FirstSkillButtonImage->Sprite = SkillButtonSpriteName;
}

void Skill::SecondRegisterToButton(Handle<Button> button) {
    if (!button) return;
    // Old handlers go first; otherwise a second registration would make one press cast, and
    // charge, twice.
    button->OnClick.Clear();
    button->OnClick.Add([this] { CastSkill(); });
    RegisterToButton();
}

void Skill::CastSkill() {
    // There is no room between taking the exit and the next level.
    if (!CanCastSkill || !Game().NowRome) return;
    MoneySystem& money = *Game().MoneySystem;
    // Having exactly the price is enough: 5 diamonds at a price of 5 leave 0. A free skill passes
    // with no money.
    if (money.MoneyNum() < UseDiamondNum) return SkillNeedDiamondEf();
    money.ChangeNum(-UseDiamondNum);
    // A copy, because a purchase puts another effect on the button while it runs.
    if (const SkillDelegate effect = RealCastSkillDelegate) effect();
}

void Skill::SkillNeedDiamondEf() const {
    constexpr float PeakScale = 1.5f;
    // Shows the balance against the price, such as 3/5.
    const std::string text = fmt::format("{} {}/{}", Localization::Translate("not_enough_diamond"),
                                         Game().MoneySystem->MoneyNum(), UseDiamondNum);
    ShowCounterNotice(Game().DiamondImageRectTransform, text, 1, PeakScale);
}

void Skill::InitSkills() {
    DataManager& game = Game();
    const ObjectRef button = GameObject::Require("FirstSkillButton");
    game.FirstSkillButton = button->Get<Button>();
    game.FirstSkillButtonImage = button->Get<Image>();
    game.BomberButtonImage = GameObject::Require("BoomberButton")->Get<Image>();

    // The level's setup needs the button and image handles found above, since registering writes
    // to both.
    Skill& skill = *game.NowRoleFace->Skill;
    skill.SecondRegisterToButton(game.FirstSkillButton);
    game.FirstSkill = &skill;
    // The object survives from level to level and may still carry a book's price.
    skill.UseDiamondNum = skill.OriginalUseDiamondNum;
    game.LastItemManager->SwitchSkillToOriginSkillWithOutTime();
    game.ChangeBoom(0);
    game.MoneySystem->ChangeNum(0);
    // A skill such as WingSkill leaves this false after its cast, so a new level has to set it.
    skill.CanCastSkill = true;
}

void Skill::CheckCanSkill(int nowMoneyNum) {
    DataManager& game = Game();
    // May be called before InitSkills has set up the button; there is nothing to update then.
    if (!game.FirstSkill || !game.FirstSkillButtonImage) return;
    const int price = game.FirstSkill->UseDiamondNum;
    // The number is how many casts the money allows: 17 diamonds at a price of 5 give 3. A price
    // of 0 is left out, as it cannot be divided by.
    if (price != 0) game.SetSkillNumText(nowMoneyNum / price);
    ShowUsable(game.FirstSkillButtonImage, nowMoneyNum >= price);
}

// Lends the role's skill object another effect and price. FirstSkill must already be set, and the
// new price must be stored before CheckCanSkill compares it with the money.
void Skill::RegisterBookSkillToFirstSkillButton(const std::string& skillName, const std::string& skillSpriteName,
                                                SkillDelegate action, int price, float changeTime) {
    const DataManager& game = Game();
    game.FirstSkill->CanCastSkill = true;
    game.FirstSkill->RealCastSkillDelegate = std::move(action);
    game.FirstSkill->UseDiamondNum = price;

    const Handle<Image> picture = game.FirstSkillButtonImage;
    const ObjectTweens tweens = picture->Object->Tweens();
    tweens.Kill();
    // The picture changes at scale 0, where the swap cannot be seen; the delay makes the growth
    // start just then. The lambda copies the sprite name, because the caller's string may be gone
    // by that time.
    tweens.Scale(0, changeTime).OnComplete([picture, skillSpriteName] { picture->Sprite = skillSpriteName; });
    tweens.Scale(1, changeTime).Delay(changeTime);

    game.LastItemManager->ActiveSkill(skillName, -1);
    CheckCanSkill(game.MoneySystem->MoneyNum());
    SetSwitchSkillButtonScale(skillName);
}

void Skill::SetSwitchSkillButtonScale(const std::string& skillName) {
    const LastItemManager& carried = *Game().LastItemManager;
    // Two held skills hide the switch button and three show it, except while the skill is
    // "diamond". Hiding is done by scale, so the object stays active.
    const bool isShown = carried.NowSkillList.size() >= SkillsToSwitch && skillName != "diamond";
    carried.SwitchSkillButtonGameObject->SetLocalScale(isShown ? 1 : 0);
}

void SwitchSkillCtrl::OnStart() {
    Game().LastItemManager->SwitchSkillButtonGameObject = Object;
}

void SwitchSkillCtrl::SwitchSkill() {
    LastItemManager& carried = *Game().LastItemManager;
    // Without a next skill the press does nothing.
    if (const auto next = carried.GetNextSkill()) carried.SwitchSkill(next, {}, SwitchTime);
}

void FirstSkillButtonCtrl::OnStart() {
    GameObject::Require("NextFloorButton")->Get<Button>()->OnClick.Add(NextFloorEnterBehaviour::GoToNextLevel);
    Game().FirstSkillButtonCtrl = this;
    Fsm = StateMachine<FirstSkillButtonState>::Initialize(this);
    // Only NextFloor has handlers here: entering it hides the notice and leaving it brings the
    // notice back. They are attached before the first state change.
    Fsm->On(FirstSkillButtonState::NextFloor)
        .Enter(&FirstSkillButtonCtrl::NextFloor_Enter)
        .Exit(&FirstSkillButtonCtrl::NextFloor_Exit);
    Fsm->ChangeState(FirstSkillButtonState::Init);
}

void FirstSkillButtonCtrl::NextFloor_Enter() {
    // The notice may not exist, hence the test here and on leaving.
    if (const ObjectRef notice = Game().NextFloorNoticeGameObject) notice->SetActive(false);
}

void FirstSkillButtonCtrl::NextFloor_Exit() {
    if (const ObjectRef notice = Game().NextFloorNoticeGameObject) notice->SetActive(true);
}

}  // namespace Tessimar
