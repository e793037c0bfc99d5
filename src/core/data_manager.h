// The state of the whole game, where all its parts meet: the services that outlive scenes, the current run, and the
// pieces of the current scene. Nearly every file includes this one, so it only declares the types it holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_table.h"
#include "core/prelude.h"
#include "core/tools/atlas_loader.h"
#include "world/grid/point.h"

namespace Engine::ProcessState {
template <class T>
class Lazy;
}  // namespace Engine::ProcessState

namespace Tessimar {

class Block;
class CameraLerpFollow;
class ComboSystem;
class CrossCtrl;
class DieUiPanel;
class DisPlayRoadGameObjectClass;
class FirstSkillButtonCtrl;
class GameDataManager;
class GameSceneUiCtrl;
class GameSetManager;
class Gate;
class HeartSystem;
class HomeGate;
class LastItemManager;
class LevelData;
class MenuGate;
class MoneySystem;
class Monster;
class MyTools;
class PassivePropPool;
class PlayerCtrl;
class ProbabilityTool;
class ReadOnlyDataManager;
class RoleFace;
class RoleSpeedSystem;
class Rome;
class Skill;
class StarStoreCtrl;
class StoneResource;
struct GameDataJsonRootobject;
struct GameSetRootobject;

enum class ChoiceRoleFace { Empty, Ghost, BallonMan, Prophet, Boomber, Lock, Seller, Angel, Tooth };

class DataManager {
public:
    static constexpr int FinalLevel = 19;
    // The colour filter while the player has chosen no hue: a little less saturated than the art, and a little
    // brighter.
    static constexpr Engine::ColorFilter OrdinaryFilter{.Saturation = 0.75f, .Value = 1.05f};

    static DataManager& GetInstance();

    // The step before every scene change: kills every tween.
    static void BeforeLoadSceneDo();

    // Shorthands for the roots of the settings and progress files.
    GameSetRootobject& Settings() const;
    GameDataJsonRootobject& Progress() const;

    const MonsterConfig& GetMonsterConfig() const;
    const LevelDifficulty& GetLevelDifficultyConfig() const;
    const RoleConfig& GetRoleConfig() const;
    const RoleSkillConfig& GetRoleSkillConfig() const;

    // A level above the highest so far is recorded, reported and saved.
    int LevelNum() const { return _levelNum; }
    void SetLevelNum(int level);

    // The balls eaten in this run. Setting it shows it, and may raise the run's level.
    int AllBloodCount() const { return _allBloodCount; }
    void SetAllBloodCount(int count);

    // The bombs the role carries. ChangeBoom keeps to the role's maximum and refreshes the bomb button too.
    int BoomberNum() const { return _boomberNum; }
    void SetBoomberNum(int count);
    void ChangeBoom(int change);

    // The badges on the bomb and skill buttons.
    void SetBoomberNumText(int count);
    void SetSkillNumText(int count);

    ChoiceRoleFace RoleFace() const { return _roleFace; }
    void FirstReadAndCreateRoleFaceData();
    void CreateAndInitRole(bool isSetEmptyRoleFace);
    void RealComfirmRoleButtonFunction();
    void ChangeRoleAnimator(const std::string& path);
    void TrainHeadItem(float lastTime);
    void endTestTrainHeadItem();

    // The death panel and the shade behind it.
    void UiBackgroundFadeIn();
    void UiBackgroundFadeOut();
    void DiePanelDown();
    void DiePanelLeft();
    void DiePanelUp();
    void DirectCountPanel();
    void CountGameInfo();
    void DisplayCoinNum(int stars);

    // FreshCoinNum works out the stars that the run has won; CountCoinNum also credits and saves them.
    void FreshCoinNum();
    void CountCoinNum();

    // The results of the two rewarded ads. They may arrive in any scene.
    void RoleTrialAdSuccess();
    void RoleTrialAdFail() {}
    void ReliveAdSuccess();
    void ReliveAdFail();

    void InitTutorialDisplayUiState();
    void UnlockAllContent();
    void SetFourBlackCornerPng() {}

    static std::unique_ptr<Tessimar::StoneResource> StoneResource;
    static inline int BigbloodRate = 0;  // the chance, in percent, that a new ball is a big one
    static inline int SmallBloodBallDeltaNum = 1;
    static inline Point RoleBeginPoint;

    // Services that last as long as the process. GameSetManager comes with the menu's first start.
    std::unique_ptr<Tessimar::GameDataManager> GameDataManager;
    std::unique_ptr<Tessimar::GameSetManager> GameSetManager;
    std::unique_ptr<Tessimar::ReadOnlyDataManager> ReadOnlyDataManager;
    std::unique_ptr<Tessimar::LastItemManager> LastItemManager;
    std::unique_ptr<Tessimar::MoneySystem> MoneySystem;
    std::unique_ptr<Tessimar::ProbabilityTool> ProbabilityTool;
    std::unique_ptr<Tessimar::AtlasLoader> AtlasLoader;
    Handle<Tessimar::MyTools> MyTools;

    // Made for each run, and for each level.
    Handle<Tessimar::HeartSystem> HeartSystem;
    Handle<Tessimar::LevelData> LevelData;
    Handle<Tessimar::PassivePropPool> PassivePropPool;
    Handle<Tessimar::ComboSystem> ComboSystem;
    Handle<Tessimar::RoleSpeedSystem> RoleSpeedSystem;

    // The run's counters.
    int FloorNum = 0;
    int KillMonsterNum = 0;
    int CoinNum = 0;          // the stars won, as last worked out
    int SellManMoneyNum = 0;  // the seller's diamonds
    int MaxMainNum = 10;      // handed to each level's combo
    int FinalBossRewardStarNum = 200;

    bool IsKilledFinalBoss = false;  // level 18's boss
    bool IsSeePokerBoss = false;
    bool IsSellerDie = false;
    bool IsReLifed = false;  // the run's one revive is spent
    bool IsReliveByAd = false;
    bool IsDown = false;          // the death panel has dropped
    bool IsLeft = false;          // and has been counted or left
    bool IsLifeUiCenter = false;  // the death panel is on screen
    bool IsUiCenter = false;      // some panel covers the game, so the role stands still
    bool IsOutUi = false;         // the tutorial run has just returned home
    bool IsMovingCamera = false;
    bool IsShakingCamera = false;
    bool IsInitMusicButton = false;
    bool IsInitJsonData = false;  // the save files have been read
    bool IsNoticeUnlockItem = false;
    bool IsNoticeUnlockMonster = false;
    bool IsNoticeUnlockAchievement = false;

    // The parts of the interface that the tutorial has revealed.
    bool IsTutorialDisplayDiamond = false;
    bool IstutorialDispalyBomb = false;
    bool IstutorialDispalyFirstSkill = false;
    bool IsTutorialDispalyBloodBall = false;
    bool IsTutorialDispalyCrossCtrl = false;

    // Rooms.
    Handle<Rome> NowRome;
    Handle<Rome> MainRome;
    std::vector<Point> MapConfigList;  // the sizes of the main rooms still to come
    Handle<Block> LastEnterDoor;

    // The role.
    std::vector<Handle<Tessimar::RoleFace>> RoleFaceList;
    Handle<Tessimar::RoleFace> NowRoleFace;
    int LastRoleIndex = 2;  // not the first card, so that the first visit home chooses a role
    ObjectRef RoleGameObject;
    Handle<SpriteRenderer> RoleSpriteRenderer;
    Handle<Skill> FirstSkill;
    Handle<Skill> SecondSkill;
    std::optional<std::vector<ObjectRef>> trainbodyList;  // there while the role is a train

    // Monsters.
    std::vector<Handle<Monster>> BossList;
    Handle<Monster> CastSkillMonster;

    // Pieces of the current scene, bound anew by each scene.
    Handle<Tessimar::Gate> Gate;
    Handle<Tessimar::HomeGate> HomeGate;
    Handle<Tessimar::MenuGate> MenuGate;
    Handle<Tessimar::DieUiPanel> DieUiPanel;
    Handle<Tessimar::StarStoreCtrl> StarStoreCtrl;
    Handle<Tessimar::GameSceneUiCtrl> GameSceneUiCtrl;
    Handle<Tessimar::CrossCtrl> CrossCtrl;
    Handle<Tessimar::CameraLerpFollow> CameraLerpFollow;
    Handle<Tessimar::FirstSkillButtonCtrl> FirstSkillButtonCtrl;
    Handle<Camera> MainCamera;
    ObjectRef CameraMastGameObject;
    ObjectRef DynamicCavasGameObject;
    ObjectRef NextFloorNoticeGameObject;
    Handle<Text> BloodBallNumText;
    Handle<Text> BombNumText;
    Handle<Text> DiamondNumText;
    Handle<Text> BloodNumDisplayBedRomeTextMesh;
    Handle<Image> UiBombImage;
    Handle<Image> BomberButtonImage;
    Handle<Image> FirstSkillButtonImage;
    Handle<Button> FirstSkillButton;
    Handle<RectTransform> DiamondImageRectTransform;
    Handle<RectTransform> BombImageRectTransform;
    Handle<RectTransform> BloodImageRectTransform;
    Handle<RectTransform> DieUiPanelRectTransform;
    ObjectRef PausePanelBackgroundGameObject;
    Handle<Image> PausePanelBackgroundImage;
    Handle<RectTransform> PausePanelBackgroundRectTransform;
    Handle<CanvasGroup> PauseUiCanvasGroup;
    Material DefaultSpriteMaterial;
    Material TweenBloodBallMaterial{.Look = Material::Effect::Bob};
    Vec2 GameSceneScreenSize{0};

    // Slots that some code reads and nothing fills.
    Sprite BossLeaveItemSprite1;
    Sprite BossLeaveItemSprite2;
    Sprite BossLeaveItemSprite3;
    Handle<Tessimar::DisPlayRoadGameObjectClass> DisPlayRoadGameObjectClass;
    Handle<Button> SecondSkillButton;
    Handle<Image> SecondSkillButtonImage;
    Handle<Tessimar::PlayerCtrl> PlayerCtrl;

    // Each room scales SpeedRate with its camera size, so that all rooms look equally fast.
    float originOrthSize = 2.2f;
    float originSpeedRate = 0.75f;
    float SpeedRate = 0.75f;

    // The camera's colour filter.
    int Hue = 0;
    float Saturation = OrdinaryFilter.Saturation;
    float Value = OrdinaryFilter.Value;

    std::vector<Color> ColorList;  // a rainbow of seven

private:
    // Looked up once in each scene, since an object that has been deactivated can no longer be found by name.
    class RememberedObject {
    public:
        ObjectRef Named(const char* name);

    private:
        ObjectRef _object;
    };

    friend class Engine::ProcessState::Lazy<DataManager>;
    DataManager();
    ~DataManager();

    void CreateServices();
    void RevealBallCounter();
    void ShowWinTitle();

    int _levelNum = 1;
    int _allBloodCount = 0;
    int _boomberNum = 0;
    ChoiceRoleFace _roleFace = ChoiceRoleFace::Empty;
    std::vector<std::unique_ptr<Tessimar::RoleFace>> _roles;
    RememberedObject _bombBadge, _bombBadgeText, _skillBadge, _skillBadgeText, _finalBossLine;
};

// The short way to the game's state.
inline DataManager& Game() {
    return DataManager::GetInstance();
}

}  // namespace Tessimar
