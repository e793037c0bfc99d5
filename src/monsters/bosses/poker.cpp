/*
 * Runs a one-card betting duel between the role and a seller who sits behind a table. The
 * constructor sets out the table, cards, labels and button panel, and stepping on the area in
 * front brings the panel in. A round is a chain of tween callbacks: both pots take a first bet,
 * the cards slide out, the role's card turns, and the two sides raise, open or give up. Pots are
 * only figures on the table until the cards are back; then the settlement moves the loser's pot
 * between the banks. What a button does is swapped through its Binding as the round goes on.
 */
#include "monsters/bosses/poker.h"

#include "common/style/widgets.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/tools/my_tools.h"
#include "items/item.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_parts.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "world/rooms/rome.h"
#include "world/rooms/scenery.h"

namespace Tessimar {
namespace {

constexpr BossKind Seller{"seller", "sellerBoss", "boss_poker_leave", "seller", 0, false};
constexpr const char *CardPath = "Boss/Poker/poker", *DeskPath = "Boss/Poker/desk", *HandPath = "Boss/Poker/hand";
constexpr const char *TextPath = "Font/Text", *PanelPath = "Ui/PokerGameCtrlButtons";

// He sits behind the middle of the table; the role sits down in front of it.
constexpr int SeatRow = 9;
constexpr Vec2 SeatRaise{0, 0.07f};
constexpr float SellerDepth = 1.6f, DeskDepth = 1.5f, MatDepth = 1.2f;
constexpr float DeskY = 2.224f;

// In the room's own units.
constexpr Vec3 pokerBeginVector3{2.56f, 2.41f, 0}, bossPokerEndVector3{1.92f, 2.57f, 0};
constexpr Vec3 rolePokerEndVector3{1.92f, 2.2f, 0};
constexpr Vec3 uphandVector3{2.56f, 2.67f, 0}, downhandVector3{2.56f, 2.09f, 0};
constexpr Vec3 bossPotVector3{1.3f, 2.7f, 0}, rolePotVector3{1.3f, 2.08f, 0};
constexpr Vec3 bossbankVector3{2.44f, 3.15f, 0}, roleBankVector3{2.44f, 1.57f, 0};
constexpr Vec3 BankIconOffset{-0.25f, 0, 0}, SignPosition{1.92f, 3.62f, 0};
constexpr Vec2 StakeIconSize{0.16f}, BeginAreaSize{0.2f};
constexpr float LabelSize = 0.13f, SignSize = 0.1f, SignWidth = 2.9f;

constexpr int MoneyBet = 5, BloodBet = 1;
// Out of the cards 1 to 13 he gives up on 1 to 6 and plays on with 7 to 13.
constexpr int HighestFoldingCard = 6;
constexpr float ThinkSpread = 0.1f, BackTime = 0.01f, SitDownTime = 0.3f;

// What the role has won or lost floats up from its bank.
constexpr Vec3 GainStart{0, 0.2f, 0}, GainRise{0, 0.3f, 0};
constexpr float GainTime = 1.2f, GainSize = 0.17f;

// The panel rests below the screen, and rises above its bottom edge.
constexpr float PanelShownY = 65, PanelHiddenY = -65;
constexpr Vec2 PanelPlace{-45, -50}, NarrowPanelPlace{-38, -50};
constexpr float NarrowPanelScale = 0.85f;
// The shown and hidden heights above are half of this height: at 65 the lower edge of the
// full-size panel meets the screen's bottom, at -65 its upper edge does. Change them together.
constexpr Vec2 PanelSize{360, 130};

// The raise names its amount; the picture of the stake stands beside it, and the two are centred on the button.
constexpr Vec2 RaiseIconPlace{30, 0}, RaiseIconSize{22, 22};
constexpr float RaiseIconGap = 6;
constexpr float IdleButtonAlpha = 0.4f, EmptyButtonAlpha = 0.15f;

constexpr const char *DiamondSprite = "Diamond", *HeartSprite = "Heart3";

// The site comes in by value, so only the copy handed to the base class is altered. CreateDesk
// halves the map's width in the same way, which keeps seller and table in one column: a MaxNumX of
// 12 gives 6.
MonsterSite AtTable(MonsterSite site) {
    site.Y = SeatRow;
    site.X = site.Map->MaxNumX / 2;
    return site;
}

// The area's controller gets no boss here; the PokerBoss constructor finds the child by its name
// and fills the handle. Until then the trigger ignores the role.
void BuildSellerBoss(ObjectRef object) {
    object->Add<Engine::SpriteRenderer>("sellerWaiting");
    object->Add<monsterCtrl>();
    const ObjectRef area = GameObject::Create("beginArea", object);
    area->Add<Engine::SpriteRenderer>("pokerSeat");
    area->Add<BoxCollider>(BeginAreaSize);
    area->Add<PokerGameBeginArearCtrl>();
}

void BuildLabel(ObjectRef object) {
    object->Add<Text>(TextStyle{.Size = LabelSize, .Tint = Palette::Cream, .Outline = Palette::Ink, .Wraps = false},
                      "0");
}

void BuildPanel(ObjectRef object) {
    using namespace Style;
    object->Add<RectTransform>(Place{PanelPlace, PanelSize, Anchor::Bottom, {0.375f, 0.5f}});
    AddButton(object, "PokerButton4", {{-130, 33}, {90, 50}}, "poker_back", ButtonKind::Danger);
    AddButton(object, "PokerButton2", {{20, 33}, {170, 50}}, "poker_begin", ButtonKind::Main);
    AddButton(object, "PokerButton1", {{-88, -30}, {150, 50}}, "");
    AddButton(object, "PokerButton3", {{88, -30}, {150, 50}}, "");
    // BindButtons looks a label up as the button's name plus "Text", so the generic child name has
    // to be replaced here.
    for (const char* name : {"PokerButton1", "PokerButton2", "PokerButton3", "PokerButton4"})
        object->RequireChild(name)->RequireChild("Text")->SetName(std::string(name) + "Text");
    // Only this button gets a picture. Bind and FreshButtonLooks look for a child named after the
    // button plus "Icon" and skip the buttons that have none.
    AddImage(object->RequireChild("PokerButton1"), "PokerButton1Icon", {RaiseIconPlace, RaiseIconSize}, "empty")
        ->Object->SetActive(false);
}

// Without the picture, the label has the middle of its button to itself.
void CentreWithIcon(const Handle<Text>& label, const ObjectRef& icon, bool isShown) {
    const Handle<RectTransform> text = label->Object->Rect();
    const float width = isShown ? label->Measure().x : 0;
    // Label, gap and picture are centred as one group. With a label 20 wide the group is 20 + 6 +
    // 22 = 48: the label's middle goes to -14 and the picture's to 10 + 6 + 11 - 14 = 13, so the
    // group reaches from -24 to 24.
    const float shift = isShown ? (RaiseIconGap + RaiseIconSize.x) / 2 : 0;
    text->SetAnchoredPosition({-shift, text->AnchoredPosition().y});
    icon->Rect()->SetAnchoredPosition({width / 2 + RaiseIconGap + RaiseIconSize.x / 2 - shift, RaiseIconPlace.y});
}

}  // namespace

PokerBoss::PokerBoss(const MonsterSite& site) : Boss(Seller, AtTable(site)) {
    const auto lockRow = Game().GameDataManager->GetJsonItemByName("poker");
    // Read once, when the room is built, so PlaceExit later goes by the state before the duel. A
    // missing row counts as not locked.
    _isCheckUnlockPoker = lockRow && lockRow->LockState == LockState::Lock;
    GameObject->SetName("sellerBoss");
    GameObject->SetPosition(Vec3(Vec2(Rome->GetBlockPositionByPoint(NowPoint())) + SeatRaise, SellerDepth));

    for (int value = 1; value <= CardCount; ++value) pokerNumList.push_back(value);
    // The order matters: CreateDesk makes the texts that SetPotInfoAndBossBankNum writes to, and
    // that call sets the kind of stake and the bet size that Bind reads when BindButtons runs
    // last.
    CreateCards();
    CreateDesk();
    CreateCtrlBlock();
    SetPotInfoAndBossBankNum();

    const ObjectRef area = GameObject->RequireChild("beginArea");
    // The area is a child of the seller and would move along with him, so it is put on its cell
    // only after he has been placed.
    area->SetPosition(Vec3(Vec2(Rome->GetBlockPositionByPoint(BeginPoint())), MatDepth));
    area->Get<PokerGameBeginArearCtrl>()->PokerBoss = this;
    BindButtons();
}

void PokerBoss::CreateCards() {
    const auto card = [this] {
        const ObjectRef object =
            MyTools::CreateGameObjectOnLocalPosition(CardPath, pokerBeginVector3, Rome->RomeGameObject);
        // The cards hang on the room, not on the seller, so AfterDeath needs this list to put them
        // away. Whatever else is laid on the table has to be added to it too.
        _shouldDisableGameObjectList.push_back(object);
        return object;
    };
    RolePokerGameObject = card();
    BossPokerGameObject = card();
}

ObjectRef PokerBoss::CreateLabel(Vec3 at, const char* name) {
    const ObjectRef label = MyTools::CreateGameObjectOnLocalPosition(TextPath, at, Rome->RomeGameObject);
    label->SetName(name);
    _shouldDisableGameObjectList.push_back(label);
    return label;
}

// The picture is chosen from the room's back door and not from isMoneyPet, because CreateDesk runs
// before that flag is set.
ObjectRef PokerBoss::CreateStakeIcon(Vec3 at, const char* name) {
    const ObjectRef icon = GameObject::Create(name, Rome->RomeGameObject);
    icon->SetLocalPosition(at + BankIconOffset);
    icon->Add<Engine::SpriteRenderer>(Rome->BackDoorBlock ? DiamondSprite : HeartSprite)->DrawnSize = StakeIconSize;
    _shouldDisableGameObjectList.push_back(icon);
    return icon;
}

void PokerBoss::CreateDesk() {
    const int middle = Map->MaxNumX / 2;
    _deskGameObject = MyTools::CreateGameObjectOnLocalPosition(DeskPath, {middle * CellPitch, DeskY, DeskDepth},
                                                               Rome->RomeGameObject);
    _deskGameObject->SetName("pokerDesk");
    _shouldDisableGameObjectList.push_back(_deskGameObject);
    // Claims the cells to the left and right of the one where the role sits down; the middle cell
    // itself stays unclaimed. With middle 6 these are columns 5 and 7 of BeginRow.
    for (const int column : {middle - 1, middle + 1}) Map->ClaimCell({BeginRow, column});

    handGameObject = MyTools::CreateGameObjectOnLocalPosition(HandPath, downhandVector3, Rome->RomeGameObject);
    handGameObject->SetName("hand");
    _shouldDisableGameObjectList.push_back(handGameObject);

    rolePotTextMesh = CreateLabel(rolePotVector3, "rolePot")->Get<Text>();
    bossPotTextMesh = CreateLabel(bossPotVector3, "bossPot")->Get<Text>();
    bossBankPetTypeGameObject = CreateStakeIcon(bossbankVector3, "bossBankPetType");
    roleBankPetTypeGameObject = CreateStakeIcon(roleBankVector3, "roleBankPetType");
    bossBankNumGameObject = CreateLabel(bossbankVector3, "bossBankNum");
    roleBankNumGameObject = CreateLabel(roleBankVector3, "roleBankNum");
    bossBankNumTextMesh = bossBankNumGameObject->Get<Text>();
    roleBankNumTextMesh = roleBankNumGameObject->Get<Text>();
    ShowBanks(false);

    const char* sign = Rome->BackDoorBlock ? "poker_sign_money" : "poker_sign_blood";
    AddSign(Rome->RomeGameObject, Vec2(SignPosition), SignWidth, sign, SignSize);
    _shouldDisableGameObjectList.push_back(Rome->RomeGameObject->RequireChild(sign));
}

void PokerBoss::CreateCtrlBlock() {
    const ObjectRef panel = Instantiate(PanelPath, GameObject::Require("Canvas"));
    _ctrlButtonsRectTransform = panel->Rect();
    const bool isNarrow = IrregularScreenFitManager::Instance().IsNarrowScreen();
    if (isNarrow) panel->SetLocalScale(NarrowPanelScale);

    // It waits where it goes when the role gets up, wholly below the screen.
    _ctrlButtonsRectTransform->SetAnchoredPosition({(isNarrow ? NarrowPanelPlace : PanelPlace).x, PanelHiddenY});
    panel->SetSiblingIndex(GameObject::Require("PauseButton")->SiblingIndex() + 1);
}

void PokerBoss::BindButtons() {
    // The click handler is attached once and stays. Later changes of meaning only replace the
    // Binding's action, so Bind can be called as often as needed without piling up handlers.
    const auto find = [this](Binding& binding, const std::string& name, Action press) {
        const ObjectRef button = _ctrlButtonsRectTransform->Object->RequireChild(name);
        binding.Widget = button->Get<Button>();
        binding.Label = button->RequireChild(name + "Text")->Get<Text>();
        binding.Widget->OnClick.Add(std::move(press));
    };
    find(_left, "PokerButton1", [this] { Button1Func(); });
    find(_up, "PokerButton2", [this] { Button2Func(); });
    find(_right, "PokerButton3", [this] { Button3Func(); });
    // The way out bypasses Press, so it works even while the other buttons are held.
    _ctrlButtonsRectTransform->Object->RequireChild("PokerButton4")->Get<Button>()->OnClick.Add([this] {
        PokerUiOut();
    });
    Bind(_up, Choice::Begin);
    Bind(_left, Choice::None);
    Bind(_right, Choice::None);
}

void PokerBoss::SetPotInfoAndBossBankNum() {
    // This flag must be set first: SetBossBankNum uses it to decide whether to write the bank back
    // to the game, and Stake uses it to pick the picture.
    isMoneyPet = static_cast<bool>(Rome->BackDoorBlock);
    perBetNum = isMoneyPet ? MoneyBet : BloodBet;
    // In the blood game the bank is the role's blood at this moment. Later heals or wounds of the
    // role do not change it; only settlements do.
    SetBossBankNum(isMoneyPet ? Game().SellManMoneyNum : Game().HeartSystem->GetBloodNum());
    SetBossPotNum(0);
    SetRolePotNum(0);
}

std::string PokerBoss::Stake(int amount) const {
    return fmt::format("<sprite={}>{}", isMoneyPet ? DiamondSprite : HeartSprite, amount);
}

void PokerBoss::SetBossBankNum(int value) {
    bossBankNum = value;
    bossBankNumTextMesh->SetContent(std::to_string(value));
    // The diamond bank lives in the game state, so what he wins or loses is kept outside this
    // object. The blood bank exists only here.
    if (isMoneyPet) Game().SellManMoneyNum = value;
}

void PokerBoss::SetBossPotNum(int value) {
    bossPotNum = value;
    bossPotTextMesh->SetContent(Stake(value));
}

void PokerBoss::SetRolePotNum(int value) {
    rolePotNum = value;
    rolePotTextMesh->SetContent(Stake(value));
}

// Sitting down and getting up.

void PokerBoss::PokerUiIn() {
    GameSceneUiCtrl::NormalCtrlOut();
    _ctrlButtonsRectTransform->Tweens().AnchoredMoveY(PanelShownY, GameSceneUiCtrl::UiMoveTime);
    ShowBanks(true);
    FreshRoleBank();
    // This look stays on when the role gets up, since PokerUiOut does not change it back.
    if (!isMoneyPet) SpriteRenderer->Sprite = "Seller_MonsterState";
}

void PokerBoss::PokerUiOut() {
    GameSceneUiCtrl::NormalCtrlIn();
    _ctrlButtonsRectTransform->Tweens().AnchoredMoveY(PanelHiddenY, GameSceneUiCtrl::UiMoveTime);
    ShowBanks(false);
}

// Covers the two banks only; the pots stay in view while nobody sits at the table.
void PokerBoss::ShowBanks(bool isShown) {
    for (const ObjectRef& object :
         {bossBankNumGameObject, bossBankPetTypeGameObject, roleBankPetTypeGameObject, roleBankNumGameObject})
        object->SetActive(isShown);
}

void PokerBoss::FreshRoleBank() {
    roleBankNumTextMesh->SetContent(std::to_string(RoleBankNum()));
}

// The buttons.

void PokerBoss::Button1Func() {
    Press(_left);
}

void PokerBoss::Button2Func() {
    Press(_up);
}

void PokerBoss::Button3Func() {
    Press(_right);
}

// The role's bank may have changed away from the table too, by a revive or a heal.
void PokerBoss::Press(Binding& binding) {
    FreshRoleBank();
    if (!_areButtonsHeld && binding.Do) binding.Do();
}

void PokerBoss::Bind(Binding& binding, Choice choice) {
    // Indexed by the value of Choice, so the entries must keep the order of that enum. The two
    // empty ones belong to None and AddBet, whose labels are set below without a term.
    static constexpr const char* Terms[] = {"", "poker_begin", "poker_giveUp", "", "poker_pass", "poker_open"};
    const std::map<Choice, void (PokerBoss::*)()> actions = {{Choice::Begin, &PokerBoss::BeginRound},
                                                             {Choice::GiveUp, &PokerBoss::RoleGiveUp},
                                                             {Choice::AddBet, &PokerBoss::AddBet},
                                                             {Choice::Pass, &PokerBoss::BossGetTurnFormRole},
                                                             {Choice::Open, &PokerBoss::RoleOpenPoker}};
    binding.What = choice;
    const auto action = actions.find(choice);
    // None has no entry in the map and leaves an empty action, which Press and FreshButtonLooks
    // both take to mean a dead button.
    binding.Do = action == actions.end() ? Engine::Action()
                                         : Engine::Action([this, method = action->second] { (this->*method)(); });
    if (choice == Choice::AddBet)
        binding.Label->SetContent(fmt::format("+{}", perBetNum));
    else if (choice == Choice::None)
        binding.Label->SetContent("");
    else
        binding.Label->SetTerm(Terms[static_cast<int>(choice)]);
    if (const ObjectRef icon = binding.Widget->Object->Child(binding.Widget->Object->Name() + "Icon")) {
        icon->SetActive(choice == Choice::AddBet);
        icon->Get<Image>()->Sprite = isMoneyPet ? DiamondSprite : HeartSprite;
        // Has to follow the label's new content, because the placing depends on the measured
        // width.
        CentreWithIcon(binding.Label, icon, choice == Choice::AddBet);
    }
    // Binding one button ends the hold for the whole panel, so HoldButtons must come after the
    // last Bind of a step, not before it.
    _areButtonsHeld = false;
    FreshButtonLooks();
}

void PokerBoss::HoldButtons() {
    _areButtonsHeld = true;
    FreshButtonLooks();
}

// A button that does nothing at the moment is dimmed, and one without a choice is only a faint slot, not a blank
// button; both keep the focus, so that keys do not wander off the table.
void PokerBoss::FreshButtonLooks() {
    for (Binding* binding : {&_left, &_up, &_right}) {
        const bool isLive = binding->Do && !_areButtonsHeld;
        const float alpha = isLive ? 1 : binding->What == Choice::None ? EmptyButtonAlpha : IdleButtonAlpha;
        const Handle<Image> image = binding->Widget->Object->Get<Image>();
        image->Tint = image->Tint.WithAlpha(alpha);
        binding->Label->Tint = binding->Label->Tint.WithAlpha(alpha);
        if (const ObjectRef icon = binding->Widget->Object->Child(binding->Widget->Object->Name() + "Icon"))
            icon->Get<Image>()->Tint = Colors::White.WithAlpha(alpha);
    }
}

// Takes the choices away altogether, for the time when cards move or the seller has the first
// word. HoldButtons, by contrast, keeps the labels and only blocks the presses.
void PokerBoss::EmptyButtons() {
    Bind(_up, Choice::None);
    Bind(_left, Choice::None);
    Bind(_right, Choice::None);
}

// The stakes.

int PokerBoss::RoleBankNum() const {
    return isMoneyPet ? Game().MoneySystem->MoneyNum() : Game().HeartSystem->GetBloodNum();
}

// The pot has not been taken from the bank yet, so a raise may use only what the pot does not
// cover. With 12 diamonds the bets run 5, 5, 2 and then 0. Blood goes in one unit at a time until
// the pot equals the bank.
int PokerBoss::GetBetFromRoleBank() const {
    const int bank = RoleBankNum();
    if (rolePotNum >= bank) return 0;
    return isMoneyPet ? std::min(perBetNum, bank - rolePotNum) : std::min(bank, perBetNum);
}

int PokerBoss::BossBet() const {
    return std::min(bossBankNum, perBetNum);
}

bool PokerBoss::CanBeginRound() const {
    if (isMoneyPet) return bossBankNum > 0 && Game().MoneySystem->MoneyNum() > 0;
    return isAlive && !IsDying() && bossBankNum > 0 && Game().HeartSystem->GetBloodNum() > 0;
}

// A round.

void PokerBoss::BeginRound() {
    // The begin button stays bound when a bank is empty; a press then simply starts nothing.
    if (!CanBeginRound()) return;
    SetRolePotNum(rolePotNum + GetBetFromRoleBank());
    SetBossPotNum(bossPotNum + BossBet());
    isBeginRound = true;
    // Flipped for each round that starts, so the first word alternates. As the flag begins as
    // false, the role has it in the first round.
    isRoleTurn = !isRoleTurn;
    const std::vector<int> drawn = MyTools::GetListRandomElement(pokerNumList, 2);
    rolePokerNum = drawn[0];
    bossPokerNum = drawn[1];
    SendPokerToDesk();
}

void PokerBoss::SendPokerToDesk() {
    EmptyButtons();
    PlaySfx("sfx_card");
    BossPokerGameObject->Tweens().LocalMove(bossPokerEndVector3, sendPokerTime).Ease(Ease::Linear);
    // Both cards travel for the same time, but only the role's card carries the round on, so the
    // next step runs once. The seller's card stays face down until somebody opens.
    RolePokerGameObject->Tweens().LocalMove(rolePokerEndVector3, sendPokerTime).Ease(Ease::Linear).OnComplete([this] {
        FlipPoker(RolePokerGameObject, rolePokerNum, [this] { RolePokerAfterFlipDo(); });
    });
}

// Turns the card edge-on, swaps the picture while it cannot be seen, and turns it back. The whole
// flip lasts 2 * halfFlipTime, 0.6 seconds by default, before the given action runs.
void PokerBoss::FlipPoker(ObjectRef card, int value, Action then) {
    card->Tweens().RotateY(90, halfFlipTime).Ease(Ease::Linear).OnComplete([this, card, value, then] {
        card->Get<Engine::SpriteRenderer>()->Sprite = fmt::format("gamePoker{}", value);
        card->Tweens().RotateY(0, halfFlipTime).Ease(Ease::Linear).OnComplete(then);
    });
}

void PokerBoss::MoveHand(Vec3 to, Engine::Sprite sprite) {
    handGameObject->SetLocalPosition(to);
    handGameObject->Get<Engine::SpriteRenderer>()->Sprite = sprite;
}

void PokerBoss::RolePokerAfterFlipDo() {
    if (isRoleTurn) {
        MoveHand(downhandVector3, "hand");
        Bind(_up, Choice::GiveUp);
        Bind(_left, Choice::AddBet);
        // There is no passing yet: AddBet offers it, so a role with the first word must press the
        // raise at least once or give up.
        Bind(_right, Choice::None);
    } else {
        MoveHand(uphandVector3, "hand");
        EmptyButtons();
        BossGetTurnFormRound();
    }
}

// The role may raise again before it passes.
void PokerBoss::AddBet() {
    SetRolePotNum(rolePotNum + GetBetFromRoleBank());
    PlaySfx("sfx_coin");
    // Bound even if the bet came to 0, so a role whose whole bank is in the pot can still go on.
    Bind(_right, Choice::Pass);
}

// The wait is as long as dealing and flipping a card plus a small random part: with the default
// times 0.8 + 0.6 = 1.4, so between 1.5 and 1.6 seconds.
void PokerBoss::Think(Action then) {
    const float thinking = sendPokerTime + 2 * halfFlipTime;
    GameObject->After(Random::Range(thinking + ThinkSpread, thinking + 2 * ThinkSpread), std::move(then));
}

void PokerBoss::BossGetTurnFormRole() {
    HoldButtons();
    MoveHand(uphandVector3, "hand");
    Think([this] {
        // A low card is also opened once his pot has reached his bank. With a 6, a pot of 5 and a
        // bank of 40 he gives up; with a bank of 5 he opens.
        if (bossPokerNum > HighestFoldingCard || bossPotNum >= bossBankNum)
            BossOpenPoker();
        else
            BossGiveUp();
    });
}

void PokerBoss::BossGetTurnFormRound() {
    MoveHand(uphandVector3, "hand");
    Think([this] {
        // When he has the first word a low card is dropped at once, whatever the pots hold. A
        // raise from him therefore means a 7 or higher.
        if (bossPokerNum <= HighestFoldingCard) return BossGiveUp();
        SetBossPotNum(bossPotNum + BossBet());
        PlaySfx("sfx_coin");
        BossGiveTurnToRole();
    });
}

// The left button is still empty from RolePokerAfterFlipDo, so the role can answer his raise only
// by opening or giving up.
void PokerBoss::BossGiveTurnToRole() {
    MoveHand(downhandVector3, "hand");
    Bind(_up, Choice::GiveUp);
    Bind(_right, Choice::Open);
}

void PokerBoss::RoleOpenPoker() {
    HoldButtons();
    // Opening first matches the seller's pot, as far as the role's bank allows: a pot of 5 against
    // 10 with 8 in the bank becomes 8. A pot that is already higher stays.
    if (rolePotNum < bossPotNum) SetRolePotNum(std::min(bossPotNum, RoleBankNum()));
    isBeginRound = false;
    FlipPoker(BossPokerGameObject, bossPokerNum, [this] { CountRoleAndBossPokerNum(); });
}

void PokerBoss::BossOpenPoker() {
    // The same matching from his side: a pot of 5 against the role's 15 with 12 in the bank
    // becomes 12. The buttons are already held by BossGetTurnFormRole.
    if (bossPotNum < rolePotNum) SetBossPotNum(std::min(rolePotNum, bossBankNum));
    isBeginRound = false;
    FlipPoker(BossPokerGameObject, bossPokerNum, [this] { CountRoleAndBossPokerNum(); });
}

void PokerBoss::CountRoleAndBossPokerNum() {
    // Equal numbers would count for the role. The result is stored because the settlement runs
    // only after the cards are back.
    isRoleWin = rolePokerNum >= bossPokerNum;
    PokerBack();
}

void PokerBoss::RoleGiveUp() {
    // Opening clears this flag as well, so a round that is being decided cannot be given up any
    // more.
    if (!isBeginRound) return;
    HoldButtons();
    isBeginRound = false;
    // Passing the hand's own position leaves it where it is and changes only the picture.
    MoveHand(handGameObject->LocalPosition(), "handGiveUp");
    isRoleWin = false;
    PokerBack();
}

void PokerBoss::BossGiveUp() {
    MoveHand(handGameObject->LocalPosition(), "handGiveUp");
    isRoleWin = true;
    PokerBack();
}

void PokerBoss::PokerBack() {
    for (const ObjectRef& card : {RolePokerGameObject, BossPokerGameObject}) {
        // A card may still have a tween on it; that has to end before the card is put back, or it
        // would go on moving the card.
        card->Tweens().Kill();
        card->Get<Engine::SpriteRenderer>()->Sprite = "CardBack";
        card->SetLocalPosition(pokerBeginVector3);
    }
    BossPokerGameObject->Tweens().RotateY(0, BackTime);
    // This very short turn straightens a card and doubles as the delay before the settlement. Only
    // the role's card reports back, so the pots are counted once.
    RolePokerGameObject->Tweens().RotateY(0, BackTime).OnComplete([this] { AfterPokerBackFreshCtrlBlockState(); });
}

void PokerBoss::AfterPokerBackFreshCtrlBlockState() {
    Bind(_up, Choice::Begin);
    Bind(_left, Choice::None);
    Bind(_right, Choice::None);
    // Comes after the buttons are ready for the next round, since a lost blood bank ends here in
    // the seller's death and the panel's leaving.
    CountPotAfterEnd(isRoleWin);
}

// The settlement.

void PokerBoss::CountPotAfterEnd(bool roleWon) {
    PlaySfx(roleWon ? "sfx_reward" : "sfx_thud");
    // Must run before the settlement, which sets both pots to 0. A winning role gains the seller's
    // pot and a losing one pays its own, so the two amounts may differ.
    ShowGain(roleWon ? bossPotNum : -rolePotNum);
    isMoneyPet ? CountMoneyPotAfterEnd(roleWon) : CountBloodPotAfterEnd(roleWon);
}

void PokerBoss::CountBloodPotAfterEnd(bool roleWon) {
    HeartSystem& hearts = *Game().HeartSystem;
    if (roleWon) {
        // Blood is given and taken through the heart system one unit at a time, so a pot of 3
        // makes three calls.
        for (int unit = 0; unit < bossPotNum; ++unit) hearts.AddOneblood();
        SetBossBankNum(bossBankNum - bossPotNum);
    } else {
        for (int unit = 0; unit < rolePotNum; ++unit) hearts.ForceMinusOneHurt();
        SetBossBankNum(bossBankNum + rolePotNum);
    }
    SetBossPotNum(0);
    SetRolePotNum(0);
    // Checked after the bank has paid and the pots are cleared. A bank of 2 that loses a pot of 2
    // ends the seller; in the diamond game an empty bank only stops further rounds.
    if (roleWon && bossBankNum <= 0) {
        Die();
        PokerUiOut();
    }
    FreshRoleBank();
}

void PokerBoss::CountMoneyPotAfterEnd(bool roleWon) {
    MoneySystem& money = *Game().MoneySystem;
    if (roleWon) {
        money.ChangeNum(bossPotNum);
        SetBossBankNum(bossBankNum - bossPotNum);
    } else {
        money.ChangeNum(-rolePotNum);
        SetBossBankNum(bossBankNum + rolePotNum);
    }
    SetBossPotNum(0);
    SetRolePotNum(0);
    FreshRoleBank();
}

void PokerBoss::ShowGain(int amount) {
    const Vec3 from = roleBankVector3 + GainStart;
    const ObjectRef gain = MyTools::CreateGameObjectOnLocalPosition(TextPath, from, Rome->RomeGameObject);
    const Handle<Text> text = gain->Get<Text>();
    text->Style.Size = GainSize;
    // The sign is written apart from the amount, so that it stands before the picture of the stake
    // and not between picture and number.
    text->SetContent(fmt::format("{}{}", amount >= 0 ? "+" : "-", Stake(std::abs(amount))));
    text->Tint = amount >= 0 ? Palette::Gold : Palette::Blood;
    gain->Tweens().LocalMove(from + GainRise, GainTime).Ease(Ease::OutSine);
    text->Tweens().Tint(text->Tint.WithAlpha(0), GainTime).Ease(Ease::InSine);
    // The text is removed after the same time that its rise and fade take, so it goes when it has
    // become invisible.
    MyTools::KillGameObject(gain, GainTime);
}

// The death.

void PokerBoss::ClearArena() {
    Game().IsSellerDie = true;
}

// The exit is always in the middle of the room. Beating the seller also counts towards the card item and earns the
// gambler's achievement.
void PokerBoss::PlaceExit() {
    PlaceExitAtCentre();
    if (_isCheckUnlockPoker) Item::AddUnlockTimes("poker");
    GameDataManager& data = *Game().GameDataManager;
    if (data.CheckAchievementLock("duWang")) data.UnlockOneAchievement("duWang");
}

void PokerBoss::AfterDeath() {
    // The table's things belong to the room and would outlast the seller. The panel is not in this
    // list; it is sent below the screen instead.
    for (const ObjectRef& object : _shouldDisableGameObjectList)
        if (object) object->SetActive(false);
    PokerUiOut();
}

void PokerGameBeginArearCtrl::OnTriggerEnter(ObjectRef other) {
    if (other->Tag() != MonsterTag::Role || !PokerBoss || !PokerBoss->isAlive || PokerBoss->IsDying()) return;
    // The role's own movement is stopped before the tween takes over, so that the two do not pull
    // it different ways.
    Game().RoleSpeedSystem->StopRoleMove();
    const ObjectRef role = Game().RoleGameObject;
    // Takes the place of the area but keeps the role's depth, so sitting down does not change what
    // it is drawn in front of.
    const Vec3 seat(Vec2(Object->Position()), role->Position().z);
    // The handle is copied into the callback and tested again, as the seller may be gone by the
    // time the role has sat down.
    role->Tweens().Move(seat, SitDownTime).OnComplete([boss = PokerBoss] {
        if (boss) boss->PokerUiIn();
    });
}

// The constructor creates its objects by these paths, so the templates have to be registered
// before the first seller is made.
void RegisterPokerTemplates() {
    RegisterTemplates({
        {Seller.Template, BuildSellerBoss},
        {CardPath, [](ObjectRef object) { object->Add<Engine::SpriteRenderer>("CardBack"); }},
        {DeskPath, [](ObjectRef object) { object->Add<Engine::SpriteRenderer>("pokerTable"); }},
        {HandPath, [](ObjectRef object) { object->Add<Engine::SpriteRenderer>("hand"); }},
        {TextPath, BuildLabel},
        {PanelPath, BuildPanel},
    });
}

}  // namespace Tessimar
