// The seller at his card table: a duel of one card each, played with the buttons of its own panel. In a room with a
// door back (the poker room) he plays for the role's diamonds against the bank that the store filled, and cannot die;
// in a boss room he plays for hearts against a bank as large as the role's blood, and dies when it is spent.
#pragma once

#include <array>

#include "monsters/bosses/boss.h"

namespace Tessimar {

class PokerBoss final : public Boss {
public:
    static constexpr int CardCount = 13;

    // The cell is ignored: the seller always sits behind the middle of his table.
    explicit PokerBoss(const MonsterSite& site);

    // He never walks.
    void MoveToTarget() override {}
    void RepeatMove() override {}
    void Move(ObjectRef, Handle<Block>, float) override {}

    // The panel takes the place of the usual controls, and gives it back.
    void PokerUiIn();
    void PokerUiOut();

    int BossBankNum() const { return bossBankNum; }
    void SetBossBankNum(int value);
    int BossPotNum() const { return bossPotNum; }
    void SetBossPotNum(int value);
    int RolePotNum() const { return rolePotNum; }
    void SetRolePotNum(int value);

    // The left, up and right buttons.
    void Button1Func();
    void Button2Func();
    void Button3Func();

    // What the buttons stand for at the moment; the empty ones do nothing.
    enum class Choice { None, Begin, GiveUp, AddBet, Pass, Open };
    Choice LeftChoice() const { return _left.What; }
    Choice UpChoice() const { return _up.What; }
    Choice RightChoice() const { return _right.What; }

    // A dying seller, an empty bank or an empty role plays no more.
    bool CanBeginRound() const;

    // The cell in front of the table where the role sits down.
    Point BeginPoint() const { return {BeginRow, NowX}; }
    static constexpr int BeginRow = 5;

    // Once the role has passed, opened or given up, the buttons wait for the outcome.
    bool AreButtonsHeld() const { return _areButtonsHeld; }

    bool isMoneyPet = false;
    int perBetNum = 0;
    bool isBeginRound = false, isRoleTurn = false, isRoleWin = false;
    int rolePokerNum = 0, bossPokerNum = 0;
    float halfFlipTime = 0.3f, sendPokerTime = 0.8f;

    ObjectRef RolePokerGameObject, BossPokerGameObject, handGameObject;

private:
    struct Binding {
        PokerBoss::Choice What = PokerBoss::Choice::None;
        Engine::Action Do;
        Handle<Text> Label;
        Handle<Engine::Button> Widget;
    };

    void PlaceExit() override;
    void ClearArena() override;
    void AfterDeath() override;

    void CreateCards();
    void CreateDesk();
    void CreateCtrlBlock();
    void BindButtons();
    void SetPotInfoAndBossBankNum();
    ObjectRef CreateLabel(Vec3 at, const char* name);
    ObjectRef CreateStakeIcon(Vec3 at, const char* name);

    void Bind(Binding& binding, Choice choice);
    void HoldButtons();
    void FreshButtonLooks();
    void Press(Binding& binding);
    void EmptyButtons();
    void ShowBanks(bool isShown);
    void FreshRoleBank();
    std::string Stake(int amount) const;

    // The role's stake: diamonds or blood units.
    int RoleBankNum() const;
    int GetBetFromRoleBank() const;
    int BossBet() const;

    void BeginRound();
    void SendPokerToDesk();
    void FlipPoker(ObjectRef card, int value, Action then);
    void RolePokerAfterFlipDo();
    void AddBet();
    void BossGetTurnFormRole();
    void BossGetTurnFormRound();
    void BossGiveTurnToRole();
    void Think(Action then);
    void RoleOpenPoker();
    void BossOpenPoker();
    void CountRoleAndBossPokerNum();
    void RoleGiveUp();
    void BossGiveUp();
    void PokerBack();
    void AfterPokerBackFreshCtrlBlockState();
    void CountPotAfterEnd(bool roleWon);
    void CountBloodPotAfterEnd(bool roleWon);
    void CountMoneyPotAfterEnd(bool roleWon);
    void MoveHand(Vec3 to, Engine::Sprite sprite);
    void ShowGain(int amount);

    int bossBankNum = 0, bossPotNum = 0, rolePotNum = 0;
    bool _areButtonsHeld = false;
    Binding _left, _up, _right;
    Handle<Text> bossPotTextMesh, rolePotTextMesh, bossBankNumTextMesh, roleBankNumTextMesh;
    ObjectRef bossBankNumGameObject, bossBankPetTypeGameObject, roleBankPetTypeGameObject, roleBankNumGameObject;
    ObjectRef _deskGameObject;
    Handle<RectTransform> _ctrlButtonsRectTransform;
    std::vector<ObjectRef> _shouldDisableGameObjectList;
    std::vector<int> pokerNumList;
    bool _isCheckUnlockPoker = false;
};

// On the floor in front of the table: stepping on it sits the role down to play.
class PokerGameBeginArearCtrl final : public Component {
public:
    Handle<Tessimar::PokerBoss> PokerBoss;

    void OnTriggerEnter(ObjectRef other) override;
};

void RegisterPokerTemplates();

}  // namespace Tessimar
