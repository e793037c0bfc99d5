/*
 * Holds the game's shared services and the state of the current run, and keeps the counters on
 * screen in step with their values. GetInstance first puts the object in place, then
 * CreateServices fills it, so code that runs in between may find a service still null. The setters
 * clamp a value, store it and then update the labels that exist at that moment. For the player's
 * role, FirstReadAndCreateRoleFaceData builds the choices, and CreateAndInitRole makes the scene
 * object that the chosen one sets up shortly after.
 */
#include "core/data_manager.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/config/read_only_data_manager.h"
#include "core/config/shipped_data.h"
#include "core/level_data.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"
#include "items/last_item_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "player/roles/bomb.h"
#include "player/roles/role_face.h"
#include "player/stats/heart_system.h"
#include "player/stats/money_system.h"
#include "scenes/run/gate.h"
#include "world/generation/rate_pool.h"
#include "world/grid/stone_resource.h"

namespace Tessimar {
namespace {

constexpr float CounterRevealTime = 0.5f;
constexpr float RoleSetUpDelay = 0.5f;
constexpr float RoleEntranceDelay = 0.8f;

std::vector<Color> Rainbow() {
    constexpr float Alpha = 200.0f / 255;
    std::vector<Color> colors;
    for (const std::uint32_t rgb : {0xFF0000, 0xFF9F00, 0xFFEF00, 0x42DD2C, 0x32E3C2, 0x3269E3, 0xE332E1})
        colors.push_back(Color::Hex(rgb, Alpha));
    return colors;
}

// Zero and negative counts give an empty text, so a badge never reads "0".
std::string BadgeText(int count) {
    return count > 0 ? std::to_string(count) : "";
}

}  // namespace

// Static, and null until CreateServices fills it.
std::unique_ptr<StoneResource> DataManager::StoneResource;

DataManager::DataManager() : ColorList(Rainbow()) {}

// Defaulted here because unique_ptr needs the complete service types to delete them, and the
// includes above supply those.
DataManager::~DataManager() = default;

DataManager& DataManager::GetInstance() {
    // The services ask for the instance while they are being made, so it is in place before them.
    static Engine::ProcessState::Lazy<DataManager> instance;
    return instance.Get([] { return new DataManager; }, [](auto& made) { made.CreateServices(); });
}

void DataManager::CreateServices() {
    constexpr const char* ToolsObjectName = "MyToolsGameObject";
    // The tools object outlives scene changes, so one may already be there; making another without
    // looking would leave two.
    ObjectRef tools = GameObject::Find(ToolsObjectName);
    if (!tools) {
        tools = GameObject::Create(ToolsObjectName);
        tools->KeepAcrossScenes();
    }
    MyTools = tools->GetOrAdd<Tessimar::MyTools>();
    AtlasLoader = std::make_unique<Tessimar::AtlasLoader>();
    StoneResource = std::make_unique<Tessimar::StoneResource>();
    GameDataManager = std::make_unique<Tessimar::GameDataManager>();
    ReadOnlyDataManager = std::make_unique<Tessimar::ReadOnlyDataManager>();
    LastItemManager = std::make_unique<Tessimar::LastItemManager>();
    HeartSystem = MakeForRun<Tessimar::HeartSystem>();
    MoneySystem = std::make_unique<Tessimar::MoneySystem>(0);
    AudioManager::GetInstance();
    ProbabilityTool = std::make_unique<Tessimar::ProbabilityTool>();
}

void DataManager::BeforeLoadSceneDo() {
    Tweens::KillAll();
}

GameSetRootobject& DataManager::Settings() const {
    // CreateServices does not make the settings manager, so this can be null long after the other
    // services exist.
    if (!GameSetManager) throw std::logic_error("the settings are asked for before the menu has read them");
    return GameSetManager->GameSetRootobject;
}

GameDataJsonRootobject& DataManager::Progress() const {
    return GameDataManager->GameDataJsonRootobject;
}

// This and the three getters below go straight to the cached tables. Going through
// GameConfigManager would also read the save files on its first use.
const MonsterConfig& DataManager::GetMonsterConfig() const {
    return ShippedData::Table<MonsterConfig>();
}

const LevelDifficulty& DataManager::GetLevelDifficultyConfig() const {
    return ShippedData::Table<LevelDifficulty>();
}

const RoleConfig& DataManager::GetRoleConfig() const {
    return ShippedData::Table<RoleConfig>();
}

const RoleSkillConfig& DataManager::GetRoleSkillConfig() const {
    return ShippedData::Table<RoleSkillConfig>();
}

void DataManager::SetLevelNum(int level) {
    _levelNum = level;
    // Before the files have been read, a save would write an empty root over the player's progress.
    if (!IsInitJsonData || level <= Progress().HighLevel) return;
    // With a record of 7, level 7 has returned above, while level 8 is stored, logged and saved at
    // once.
    Progress().HighLevel = level;
    SdkManager::Instance().logEvent("level_progress", "high_level", level);
    GameDataManager->SaveSetToJson();
}

void DataManager::SetAllBloodCount(int count) {
    _allBloodCount = std::max(count, 0);

    // A count of 30 shows as "30/100" under a limit of 100, and as "30/Max" when there is no level
    // data or the limit is negative.
    const int limit = LevelData ? LevelData->GetNowMaxBloodNumber() : -1;
    const std::string shown = std::to_string(_allBloodCount) + (limit >= 0 ? "/" + std::to_string(limit) : "/Max");
    for (const Handle<Text>& text : {BloodBallNumText, BloodNumDisplayBedRomeTextMesh})
        if (text) text->SetContent(shown);

    // The order of the tests matters: Settings() throws until the settings are read, so a count of
    // 0, or a counter already shown, has to end the check before it.
    if (count != 0 && !IsTutorialDispalyBloodBall && !Settings().TutorialPassed) RevealBallCounter();
    if (LevelData) LevelData->UpdateBloodNum(_allBloodCount);
}

// Without a gate the flag stays unset, so a later call of SetAllBloodCount tries again.
void DataManager::RevealBallCounter() {
    if (!Gate) return;
    for (const ObjectRef& part : {Gate->BloodballNumberGameObject, Gate->BloodPnGameObject})
        part->Tweens().Scale(Gate->BloodballNumbervector3, CounterRevealTime);
    IsTutorialDispalyBloodBall = true;
}

// Only the lower bound is kept here; ChangeBoom applies the role's maximum before it calls this.
void DataManager::SetBoomberNum(int count) {
    _boomberNum = std::max(count, 0);
    if (NowRoleFace && BombNumText) BombNumText->SetContent(fmt::format("{}/{}", _boomberNum, NowRoleFace->MaxBombNum));
}

void DataManager::ChangeBoom(int change) {
    // Needs a chosen role. With a maximum of 5, 4 bombs and a change of 3 give 5, while 1 bomb and
    // a change of -2 give -1, which SetBoomberNum raises to 0. The badge below therefore takes the
    // stored number, not the sum.
    SetBoomberNum(std::min(_boomberNum + change, NowRoleFace->MaxBombNum));
    SetBoomberNumText(_boomberNum);
    FireBoomber::CheckIsHaveBomb(_boomberNum);
}

void DataManager::SetBoomberNumText(int count) {
    _bombBadgeText.Named("BoomberText")->Get<Text>()->SetContent(BadgeText(_boomberNum));
    _bombBadge.Named("BoomberTextBack")->SetActive(count > 0);
}

void DataManager::SetSkillNumText(int count) {
    _skillBadgeText.Named("FirstSkillText")->Get<Text>()->SetContent(BadgeText(count));
    _skillBadge.Named("FirstSkillTextBack")->Get<Image>()->SetEnabled(count > 0);
}

void DataManager::FirstReadAndCreateRoleFaceData() {
    const GameConfigManager& config = GameConfigManager::GetInstance();
    // Copied as text before the lists are cleared, since clearing _roles destroys the old faces,
    // the chosen one among them. The loop then points NowRoleFace at the new face with the same
    // id.
    const std::string chosen = NowRoleFace ? NowRoleFace->ThisDataName : "";
    RoleFaceList.clear();
    _roles.clear();
    for (const RoleConfigData& row : config.ConfigAliveRoleList) {
        // Both lookups throw if a live role lacks a creator or a saved row. CheckConfig gives each
        // row that is not dead a saved one.
        _roles.push_back(GameDataManager->RoleFaceCreateDictionary.at(row.Id)(config.JsonRoleDic.at(row.Id)));
        RoleFaceList.emplace_back(_roles.back().get());
        if (row.Id == chosen) NowRoleFace = RoleFaceList.back();
    }
}

void DataManager::CreateAndInitRole(bool isSetEmptyRoleFace) {
    if (isSetEmptyRoleFace) _roleFace = ChoiceRoleFace::Empty;
    RoleGameObject = Tessimar::MyTools::CreateGameObject("Role", Vec3(0));
    // NowRoleFace is read when the delay ends, not now, so a role chosen in the meantime is the
    // one set up.
    RoleGameObject->After(RoleSetUpDelay, [this] { NowRoleFace->SceneInit(); });
    RoleSpriteRenderer = RoleGameObject->Get<SpriteRenderer>();
}

void DataManager::RealComfirmRoleButtonFunction() {
    LastItemManager->ClearAllItemAndInit();
}

void DataManager::ChangeRoleAnimator(const std::string& path) {
    if (!RoleGameObject) return;
    const Handle<Animator> animator = RoleGameObject->Get<Animator>();
    animator->SetController(path);
    RoleSpriteRenderer->Sprite = {};
    // The lambda copies the handle, because the local one is gone by the time it runs.
    TargetTweens(animator).After(RoleEntranceDelay, [animator] { animator->Play("OutFlash"); });
}

void DataManager::TrainHeadItem(float lastTime) {
    trainbodyList.emplace();
    RoleGameObject->Get<Animator>()->Play("trainHead");
    // Comes before the timer is set, so that it cannot stop the new one.
    RoleGameObject->Tweens().Kill();
    RoleGameObject->After(lastTime, [this] { endTestTrainHeadItem(); });
}

void DataManager::endTestTrainHeadItem() {
    if (trainbodyList)
        for (const ObjectRef& car : *trainbodyList) Tessimar::MyTools::KillGameObject(car);
    // An empty optional means that no ride is on, so a second call finds no cars to destroy and
    // merely plays "idle" again.
    trainbodyList.reset();
    RoleGameObject->Get<Animator>()->Play("idle");
}

// Clearing the flags lets an unfinished tutorial reveal its controls and counters anew. Once it is
// passed, they stay as they are.
void DataManager::InitTutorialDisplayUiState() {
    if (Settings().TutorialPassed) return;
    IsTutorialDisplayDiamond = false;
    IstutorialDispalyBomb = false;
    IstutorialDispalyFirstSkill = false;
    IsTutorialDispalyBloodBall = false;
    IsTutorialDispalyCrossCtrl = false;
}

// Each loop relies on the unlock call taking an entry out of the list it tests; if one stayed in,
// the loop would not end.
void DataManager::UnlockAllContent() {
    while (!GameDataManager->LockedItemList.empty()) GameDataManager->UnlockOneRandomItem();
    while (!GameDataManager->LockedMonsterunlockList.empty()) GameDataManager->UnlockOneRandomLockedMonster();
    while (!GameDataManager->LockedAchievementList.empty()) GameDataManager->UnlockOneRandomAchievement();
}

// Looks the object up on first use and again whenever the kept reference has become empty. The
// name counts only during a lookup, so one RememberedObject must be asked for the same name each
// time.
ObjectRef DataManager::RememberedObject::Named(const char* name) {
    if (!_object) _object = GameObject::Require(name);
    return _object;
}

namespace {

// These are static fields, which a new DataManager would not reset by itself.
const Engine::ProcessState::Restores restores(DataManager::BigbloodRate, DataManager::SmallBloodBallDeltaNum,
                                              DataManager::RoleBeginPoint);

}  // namespace

}  // namespace Tessimar
