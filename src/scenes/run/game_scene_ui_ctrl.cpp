/*
 * Drives the interface of a run: it stops and restarts time around the pause panel and the
 * pop-ups, slides the usual controls out to make way for the brick game's, and carries out the
 * ways of leaving the run. OnStart looks up the scene's pieces first, because the later steps use
 * them. Two flags hold time still, isCenter for the pause panel and _isPanelOverGame for the
 * pop-ups, and RestoreTime sets the scale back to 1 when both are false. Each closing path
 * therefore clears its flag before RestoreTime runs. The pause state is mirrored in
 * Game().IsUiCenter for code outside this class.
 */
#include "scenes/run/game_scene_ui_ctrl.h"

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/game_set_manager.h"
#include "core/tools/my_scene_manager.h"
#include "core/tools/state_machine.h"
#include "core/tools/vector_tool.h"
#include "engine/process_state.h"
#include "items/item.h"
#include "items/last_item_manager.h"
#include "items/passive_prop_pool.h"
#include "monsters/bosses/boss_intro.h"
#include "player/controls/cross_ctrl.h"
#include "player/movement/move_ctrl.h"
#include "player/movement/role_speed_system.h"
#include "player/stats/heart_system.h"
#include "scenes/ui/event_components.h"
#include "scenes/ui/irregular_screen_fit_manager.h"
#include "scenes/ui/scene_parts.h"
#include "world/rooms/bricks/russia_brick_move_ctrl.h"
#include "world/rooms/rome.h"

namespace Tessimar {
namespace {

constexpr float InfoBarHoldTime = 1.2f, InfoBarFadeTime = 0.3f;

// What the item's picture, the margins and the right corner leave of the bar's width is the text's. The life
// countdown stands in that corner while it runs.
constexpr float InfoBarTextInset = 158;
// Above the top edge: the counters rest at the negative heights -48 and -55, so a positive height
// takes them off the screen.
constexpr float HiddenCounterY = 25;
// BrickCtrlIn slides the controls to the negated height, 95, and BrickCtrlOut back to -95; x stays
// at -6 throughout.
constexpr Vec2 HiddenBrickControls{-6, -95};

// Texts and pictures take separate heights because they rest at different ones; when hidden, both
// go to HiddenCounterY.
void SlideCounters(float textY, float pictureY) {
    const DataManager& game = Game();
    for (const auto& text : {game.DiamondNumText, game.BloodBallNumText, game.BombNumText})
        text->Object->Tweens().AnchoredMoveY(textY, GameSceneUiCtrl::UiMoveTime);
    for (const auto& picture :
         {game.DiamondImageRectTransform, game.BloodImageRectTransform, game.BombImageRectTransform})
        picture->Tweens().AnchoredMoveY(pictureY, GameSceneUiCtrl::UiMoveTime);
}

// The board is looked up once and its handle is copied into each action, so "RussiaBrick/BigBrick"
// must exist by the time the controls are first called in.
Handle<RectTransform> CreateBrickControls() {
    const ObjectRef controls = Instantiate("Ui/BrickCtrl", GameObject::Require("Canvas"));
    controls->Rect()->SetAnchoredPosition(HiddenBrickControls);
    controls->SetSiblingIndex(GameObject::Require("PauseButton")->SiblingIndex() + 1);

    const auto board = Named<russiaBrickMoveCtrl>("RussiaBrick/BigBrick");
    OnClick("BrickCtrlRotate", [board] { board->RotateBrick(); });
    OnClick("BrickCtrlExit", [board] { board->GameOver(); });
    Named<ClickEventComponent>("BrickCtrlLeft")->RegisterDownAction([board] { board->MoveLeftBrick(); });
    Named<ClickEventComponent>("BrickCtrlRight")->RegisterDownAction([board] { board->MoveRightBrick(); });
    // Down needs both edges of the press: the brick speeds up while the button is held and goes
    // back to its usual speed on release. Left and right act on the press, rotate and exit on a
    // click.
    const auto down = Named<ClickEventComponent>("BrickCtrlDown");
    down->RegisterDownAction([board] { board->DownSpeedUp(); });
    down->RegisterUpAction([board] { board->DownSpeedReback(); });
    return controls->Rect();
}

// Opening and closing share this description, so both animate the same background, canvas group
// and companion button. The jump runs in real time because OpenPausePanel sets the time scale to 0
// before it starts; in game time it would stand still.
VectorTool::PanelJump PauseJump(ObjectRef panel, ObjectRef companion) {
    return {.Background = Game().PausePanelBackgroundGameObject,
            .BackgroundImage = Game().PausePanelBackgroundImage,
            .Group = Game().PauseUiCanvasGroup,
            .NormalScale = IrregularScreenFitManager::GetPanelScale(panel),
            .IsRealTime = true,
            .BackgroundAlpha = 1,
            .Companion = companion};
}

}  // namespace

void GameSceneUiCtrl::OnCreate() {
    // UiMoveTime is static, so the configured value also reaches the static methods that slide the
    // controls. The default is the fallback for the lookup.
    UiMoveTime = GameConfigManager::GetInstance().GetFloatConfigDataViaId("UiMoveTime", DefaultUiMoveTime);
}

void GameSceneUiCtrl::OnStart() {
    DataManager& game = Game();
    game.GameSceneUiCtrl = this;
    FindPieces();
    ShowAudioSettings();
    // The item list is read after its state has been set for this level. The icons belong to the
    // scene, so the pause panel is filled anew from the list on each start.
    game.LastItemManager->InitStatePerLevel();
    for (const auto& row : game.LastItemManager->AllItemJsonList) AddOnePanelItem(row);

    OnClick("PauseButton", [this] { PauseGame(); });
    OnClick("Play", [this] { PlayGame(); });
    OnClick("Back", [this] { ReStart(); });
    OnClick("Main", GoMain);

    // Hidden by scale, not deactivated. The zero is not lost information: PauseJump takes the size
    // to grow to from IrregularScreenFitManager.
    _pauseUI->SetLocalScale(0);
    _ctrlSettingButtonGameObject->SetLocalScale(0);
    if (const ObjectRef notice = GameObject::Find("NextFloorNotice")) notice->SetActive(false);
    FitToScreen();
}

void GameSceneUiCtrl::OnUpdate() {
    // Set before the pool is asked, so that CanOpenOverGame already counts the level as under way
    // during the first update.
    _isLevelUnderWay = true;
    if (const Handle<PassivePropPool> pool = Game().PassivePropPool) pool->OpenWaitingOffer();
}

bool GameSceneUiCtrl::CanOpenOverGame() const {
    const Handle<Rome> room = Game().NowRome;
    // The test for an empty room stands before IsCurtainShut, which reads through the handle.
    return _isLevelUnderWay && !Scenes::IsLoading() && room && !room->IsCurtainShut && !isCenter && !_isPanelOverGame &&
           !IsBossIntroPlaying();
}

void GameSceneUiCtrl::FindPieces() {
    CanvasGameObject = GameObject::Require("Canvas");
    ItemText = Named<Text>("ItemText");
    // Looked up with Find because the scene may lack it; AddOnePanelItem checks the handle before
    // use.
    itemPanelGameObject = GameObject::Find("Items");
    _pauseUI = GameObject::Require("PauseUI");
    Game().PauseUiCanvasGroup = _pauseUI->Get<CanvasGroup>();
    uiAudioSource = Instantiate("Audio/AudioPlayer")->Get<AudioSource>();
    _ctrlSettingButtonGameObject = GameObject::Require("CtrlSettingButton");
    _itemInfoPanelGameObject = GameObject::Require("ItemInfoUpPanel");
    _newItemPanelGameObject = GameObject::Require("newItemPanel");
    _newItemPanelBgImageGameObject = GameObject::Require("newItemBg");
    _passivePropPanelGameObject = GameObject::Require("PassivePropPanel");
}

void GameSceneUiCtrl::ShowAudioSettings() {
    const GameSetRootobject& settings = Game().Settings();
    // The settings hold steps, the toggles just on or off: a step of 0 shows as off, 3 as on. They
    // are set silently so that showing a saved value does not count as the player changing it, and
    // IsInitMusicButton is raised once all three are in place.
    for (const auto& [name, step] :
         {std::pair{"music", settings.Music}, {"sound", settings.Sound}, {"light", settings.Light}})
        if (const ObjectRef toggle = GameObject::Find(name)) toggle->Get<Toggle>()->SetOnSilently(step != 0);
    Game().IsInitMusicButton = true;
}

void GameSceneUiCtrl::FitToScreen() {
    const float width = CanvasGameObject->Rect()->Size().x;
    const float scale = IrregularScreenFitManager::GetPanelScale(CanvasGameObject);
    _pauseUI->Rect()->SetWidth(width);
    for (const char* page : {"Count", "ReLife"}) GameObject::Require(page)->SetLocalScale({scale, scale, 1});
    IrregularScreenFitManager::Instance().SetUpGameObjectPosition(_itemInfoPanelGameObject);
    _itemInfoPanelGameObject->Rect()->SetWidth(width);
    // On a canvas 1200 units wide the text gets 1200 - 158 = 1042.
    GameObject::Require("ItemInfoUpPanelText")->Rect()->SetWidth(width - InfoBarTextInset);
}

void GameSceneUiCtrl::SetIsCenter(bool value) {
    // Written even when the value has not changed, so the shared flag is brought back in line with
    // the request. The return below then keeps the panel's animation and the time scale from being
    // started over.
    Game().IsUiCenter = value;
    if (value == isCenter) return;
    isCenter = value;
    // While paused the background takes the pointer, so touches do not fall through to the game
    // behind it.
    Game().PausePanelBackgroundImage->CatchesPointer = value;
    if (value)
        OpenPausePanel();
    else
        ClosePausePanel();
}

void GameSceneUiCtrl::OpenPausePanel() {
    Time::SetScale(0);
    VectorTool::JumpPanelOpen(_pauseUI, PauseJump(_pauseUI, _ctrlSettingButtonGameObject));
}

void GameSceneUiCtrl::ClosePausePanel() {
    VectorTool::PanelJump jump = PauseJump(_pauseUI, _ctrlSettingButtonGameObject);
    // Time waits for the end of the animation. By then SetIsCenter has cleared isCenter; if the
    // player has paused again meanwhile, it is true once more and RestoreTime leaves time stopped.
    jump.OnComplete = [this] { RestoreTime(); };
    VectorTool::JumpPanelClose(_pauseUI, jump);
}

// Panels can overlap, and one can reopen while it closes: time runs only when none is left.
void GameSceneUiCtrl::RestoreTime() const {
    if (!isCenter && !_isPanelOverGame) Time::SetScale(1);
}

void GameSceneUiCtrl::PauseGame() {
    SetIsCenter(true);
    AudioManager::GetInstance().PlaySound(uiAudioSource, "sfx_pause");
    AudioManager::GetInstance().PauseMusic();
    if (NoLastItemNoticeGameObject) NoLastItemNoticeGameObject->SetActive(PanelItemList.empty());
    // The hint stays until an icon is entered, when DisplayPanelItemTextInfo replaces it with that
    // item's name and description.
    ItemText->SetTerm(PanelItemList.empty() ? "pause_keys_hint" : "pause_item_hint");
}

void GameSceneUiCtrl::PlayGame() {
    SetIsCenter(false);
    PlayButtonSound();
    AudioManager::GetInstance().UnPauseMusic();
}

// RealDie writes the saves and clears the carried items.
bool GameSceneUiCtrl::LeaveRun() {
    // An empty HeartSystem means that the run is already over. ReStart and GoMain then return
    // before they load a scene, so a second press during the exit does not end the run twice.
    if (!Game().HeartSystem) return false;
    Game().HeartSystem->RealDie();
    Game().IsUiCenter = false;
    return true;
}

void GameSceneUiCtrl::ReStart() {
    // From the home scene there is no run to leave, so the same button leads on to the menu.
    if (Scenes::ActiveName() == SceneName::Home) return GoMain();
    if (!LeaveRun()) return;
    PlayButtonSound();
    MySceneManager::LoadScene(SceneName::Home, DataManager::BeforeLoadSceneDo);
}

void GameSceneUiCtrl::GoMain() {
    DataManager& game = Game();
    // Outside "Game" no RealDie takes place, so the saving and the clearing of carried items are
    // done here. Inside it LeaveRun sees to both, and if it refuses, nothing is loaded.
    if (Scenes::ActiveName() != SceneName::Game) {
        game.GameDataManager->SaveSetToJson();
        game.GameSetManager->SaveSetToJson();
        game.LastItemManager->ClearAllItemAndInit();
    } else if (!LeaveRun()) {
        return;
    }
    PlayButtonSound();
    AudioManager::GetInstance().StopMusic();
    MySceneManager::LoadScene(SceneName::Menu, DataManager::BeforeLoadSceneDo);
}

void GameSceneUiCtrl::NormalCtrlOut() {
    DataManager& game = Game();
    game.RoleSpeedSystem->StopRoleMove();
    game.CrossCtrl->HideAllCtrls();
    game.HeartSystem->HeartBarOut();
    // Carried items are locked together with the movement controls; NormalCtrlIn unlocks them.
    game.LastItemManager->CanMove = false;
    MoveCtrl::Fsm->ChangeState(MoveActionState::Ready);
    SlideCounters(HiddenCounterY, HiddenCounterY);
}

void GameSceneUiCtrl::NormalCtrlIn() {
    DataManager& game = Game();
    game.CrossCtrl->CallOutAllCtrls();
    game.HeartSystem->HeartBarIn();
    // The resting heights are measured from an edge without a notch. With a notch of 30 units the
    // texts come to rest at -55 - 30 = -85 and the pictures at -48 - 30 = -78.
    const float notch = IrregularScreenFitManager::Instance().UpNotchUiCanvasHeight;
    SlideCounters(CounterTextY - notch, CounterPictureY - notch);
    game.LastItemManager->CanMove = true;
    game.RoleSpeedSystem->StopRoleMove();
}

void GameSceneUiCtrl::BrickCtrlIn() {
    if (!_brickCtrlreRectTransform) _brickCtrlreRectTransform = CreateBrickControls();
    _brickCtrlreRectTransform->Tweens().AnchoredMoveY(-HiddenBrickControls.y, UiMoveTime);
}

void GameSceneUiCtrl::BrickCtrlOut() {
    // Nothing to slide out if the brick controls have not been created in this scene.
    if (_brickCtrlreRectTransform) _brickCtrlreRectTransform->Tweens().AnchoredMoveY(HiddenBrickControls.y, UiMoveTime);
}

void GameSceneUiCtrl::AddOnePanelItem(const std::shared_ptr<JsonItem>& jsonItem) {
    const auto& sprites = Game().LastItemManager->ItemSpriteDictionary;
    // The sprite is checked for first because at() throws on a missing id.
    if (!itemPanelGameObject || !sprites.contains(jsonItem->Id)) return;
    const ObjectRef icon = Instantiate("panelItemImage", itemPanelGameObject);
    icon->Get<Image>()->Sprite = sprites.at(jsonItem->Id);
    const auto listener = icon->Add<MyPannelItemEventerLisener>();
    listener->JsonItem = jsonItem;
    listener->onEnter = [this](const auto& row) { DisplayPanelItemTextInfo(row); };
    PanelItemList.push_back(icon);
}

void GameSceneUiCtrl::DisplayPanelItemTextInfo(const std::shared_ptr<JsonItem>& jsonItem) {
    // Both terms are translated here and joined as "name--description", so the result is set as
    // plain content, not as a term.
    ItemText->SetContent(Localization::Translate(jsonItem->GetItemNameTermId()) + "--" +
                         Localization::Translate(jsonItem->GetItemInfoTermId()));
}

void GameSceneUiCtrl::DisplayItemInfo(const std::string& text, Handle<Item> item) {
    const auto group = _itemInfoPanelGameObject->Get<CanvasGroup>();
    // A fade left from the previous item must end first, or it would go on dimming the bar under
    // the new text. Each call thus starts a full showing: 1.2 seconds held, 0.3 fading, gone after
    // 1.5. The item must not be empty, since its sprite is read.
    group->Tweens().Kill();
    _itemInfoPanelGameObject->RequireChild("ItemInfoUpPanelText")->Get<Text>()->SetContent(text);
    _itemInfoPanelGameObject->RequireChild("ItemInfoUpPanelImage")->Get<Image>()->Sprite = item->Sprite;
    group->Alpha = 1;
    group->Fade(0, InfoBarFadeTime).Delay(InfoBarHoldTime);
}

// Does not check whether a panel may open: that is for the caller, through CanOpenOverGame. The
// flag is raised first, so a pause panel that finishes closing meanwhile does not restart time.
void GameSceneUiCtrl::OpenOverGame(ObjectRef panel) {
    _isPanelOverGame = true;
    Time::SetScale(0);
    Game().RoleSpeedSystem->StopRoleMove();
    OpenPopUp(panel, _newItemPanelBgImageGameObject, true);
}

void GameSceneUiCtrl::PassivePropPanelComeOut(Handle<PassivePropPanelData>) {
    if (const Handle<Rome> room = Game().NowRome) room->FreeseRome();
    OpenOverGame(_passivePropPanelGameObject);
}

void GameSceneUiCtrl::PassivePropPanelComeIn(Handle<PassivePropPanelData>) {
    // Here time is released as soon as the panel starts to close, unless the pause panel is up,
    // while the room stays frozen until the panel has gone. The room is looked up again at that
    // moment, as it may have changed or vanished.
    _isPanelOverGame = false;
    RestoreTime();
    ClosePopUp(_passivePropPanelGameObject, _newItemPanelBgImageGameObject, false, [] {
        if (const Handle<Rome> room = Game().NowRome) room->RestoreRome();
    });
}

// The panel words the item itself, from its terms.
void GameSceneUiCtrl::NewItemPanelOut(const std::string& /*name*/, const std::string& /*info*/, Handle<Item> item,
                                      int itemIndex) {
    // Kept for NewItemPanelHideIn, which uses it as the index into the saved progress, so it must
    // be valid there.
    _centerDisplayItemIndex = itemIndex;
    FreshNewItemPanel(item);
    OpenOverGame(_newItemPanelGameObject);
}

void GameSceneUiCtrl::FreshNewItemPanel(Handle<Item> item) {
    // The item must have a row under its ItemName, because the row is read without a check.
    const auto row = Game().GameDataManager->GetJsonItemByName(item->ItemName);
    Named<Image>("newItemImage")->Sprite = item->Sprite;
    Named<Text>("newItemNameTMP")->SetTerm(row->GetItemNameTermId());
    Named<Text>("newItemInfoTMP")->SetTerm(row->GetItemInfoTermId());
}

void GameSceneUiCtrl::NewItemPanelHideIn(bool isDisplayThisItemNextTime) {
    _isPanelOverGame = false;
    // Unlike the passive prop panel, this one keeps time stopped until it has closed.
    ClosePopUp(_newItemPanelGameObject, _newItemPanelBgImageGameObject, true, [this] { RestoreTime(); });
    // When the item may be announced again, nothing changes and nothing is saved. Otherwise, with
    // index 3, entry 3 of the progress loses its Notice and the progress is written at once.
    if (isDisplayThisItemNextTime) return;
    Game().Progress().JsonItem.at(_centerDisplayItemIndex)->Notice = false;
    Game().GameDataManager->SaveSetToJson();
}

namespace {

// OnCreate overwrites this static with the configured value, which would otherwise outlast the
// controller.
const Engine::ProcessState::Restores restores(GameSceneUiCtrl::UiMoveTime);

}  // namespace

}  // namespace Tessimar
