// The interface of a run: the pause panel with the carried items, the item bar, the panels that stop time, and the
// swap of the usual controls for those of a mini game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

class Item;
class PassivePropPanelData;
struct JsonItem;

class GameSceneUiCtrl final : public Component {
public:
    // Seconds that the counters and controls take to slide, unless the game's configuration says otherwise.
    static constexpr float DefaultUiMoveTime = 0.7f;
    static inline float UiMoveTime = DefaultUiMoveTime;

    // Where the counters rest, below the top edge.
    static constexpr float CounterPictureY = -48, CounterTextY = -55;

    ObjectRef CanvasGameObject, itemPanelGameObject;
    Handle<Text> ItemText;

    // Icon i shows entry i of LastItemManager::AllItemJsonList.
    std::vector<ObjectRef> PanelItemList;

    // Optional: shown on the pause panel while nothing is carried.
    ObjectRef NoLastItemNoticeGameObject;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // Whether a panel may open over the game now: the level runs, so that every piece of its scene has started, no
    // scene is on its way, the room's curtain is open, a boss's entrance is over, and neither the pause panel nor
    // another panel covers the game.
    bool CanOpenOverGame() const;

    // Whether the pause panel is up. Time stops at once, and runs again when the panel has closed.
    bool IsCenter() const { return isCenter; }
    void SetIsCenter(bool value);
    void PauseGame();
    void PlayGame();

    // Leave for the home scene and for the menu. Neither earns stars.
    void ReStart();
    static void GoMain();

    // What every way out of a run does. False, and nothing is done, when the run has been left already.
    static bool LeaveRun();

    static void NormalCtrlOut();
    static void NormalCtrlIn();
    static void BrickCtrlIn();
    static void BrickCtrlOut();

    void AddOnePanelItem(const std::shared_ptr<JsonItem>& jsonItem);
    void FreshItemSpirte() {}
    void DisplayPanelItemTextInfo(const std::shared_ptr<JsonItem>& jsonItem);
    void DisplayItemInfo(const std::string& text, Handle<Item> item);

    void PassivePropPanelComeOut(Handle<PassivePropPanelData> data = {});
    void PassivePropPanelComeIn(Handle<PassivePropPanelData> data = {});

    void NewItemPanelOut(const std::string& name, const std::string& info, Handle<Item> item, int itemIndex);
    void FreshNewItemPanel(Handle<Item> item);
    void NewItemPanelHideIn(bool isDisplayThisItemNextTime);

private:
    void FindPieces();
    void ShowAudioSettings();
    void FitToScreen();
    void OpenPausePanel();
    void ClosePausePanel();
    void OpenOverGame(ObjectRef panel);
    void RestoreTime() const;

    // Gone with each scene, and made again on first use.
    static inline Handle<RectTransform> _brickCtrlreRectTransform;

    bool isCenter = false, _isPanelOverGame = false;
    // The scene's first frame has come: everything in it has started.
    bool _isLevelUnderWay = false;
    ObjectRef _pauseUI, _ctrlSettingButtonGameObject, _itemInfoPanelGameObject;
    ObjectRef _newItemPanelGameObject, _newItemPanelBgImageGameObject, _passivePropPanelGameObject;
    Handle<AudioSource> uiAudioSource;
    int _centerDisplayItemIndex = 0;
};

}  // namespace Tessimar
