/*
 * Builds the scene of a run from code: the camera, the HUD, and above it the panels for death,
 * pause, items, settings and the shop. BuildGameScene sets the order, which matters twice: objects
 * made later are drawn over earlier ones on the same canvas, and some builders need handles that
 * others return. Most texts and pictures start blank and are hidden by scale or alpha until they
 * are needed. The builders at the end each fit out a single object that the caller passes in.
 */
#include "scenes/run/game_layout.h"

#include "common/style/widgets.h"
#include "items/level_up_panel.h"
#include "platform/store/star_store_ctrl.h"
#include "player/layout.h"
#include "player/stats/counters.h"
#include "scenes/run/die_ui_panel.h"
#include "scenes/run/game_scene_ui_ctrl.h"
#include "scenes/run/gate.h"
#include "scenes/run/level_text_ctrl.h"
#include "scenes/ui/circle_image.h"
#include "scenes/ui/debug_panel.h"
#include "scenes/ui/event_components.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

using namespace Style;

// Decides whether BuildGameScene adds the debug and level-skip buttons.
bool IsDevelopmentBuild() {
    return Device::Info().Profile == "dev";
}

void AddCounters(ObjectRef canvas) {
    struct Counter {
        const char *Picture, *Sprite, *Text;
        float X, Width, Scale;
    };
    // The bomb's picture rests at the scale that its reveal and its pulses return to.
    constexpr Counter counters[] = {
        {"DiamondImage", "hud_diamond", "DiamondNumText", 26, 42, 1},
        {"BombPng", "hud_bomb", "BombNumText", 96, 46, 2.2f},
        {"BloodBallPng", "hud_ball", "BloodBallNumText", 170, 84, 1},
    };
    constexpr float pictureSize = 26, textGap = 16;

    // With this pivot a text is level with its picture.
    constexpr Vec2 textPivot{0, 0.25f};
    // The size is divided by the scale that is applied afterwards, so all pictures show at 26: the
    // bomb is laid out at 26 / 2.2 = 11.8 and scaled back up. Changing only one of the two would
    // make it stand out from its neighbours.
    for (const Counter& counter : counters) {
        const Place picture{
            {counter.X, GameSceneUiCtrl::CounterPictureY}, Vec2(pictureSize / counter.Scale), Anchor::TopLeft};
        const ObjectRef image = AddImage(canvas, counter.Picture, picture, counter.Sprite)->Object;
        image->SetLocalScale(counter.Scale);
        image->Add<KeepsNoticesClear>();
        const Place text{
            {counter.X + textGap, GameSceneUiCtrl::CounterTextY}, {counter.Width, 28}, Anchor::TopLeft, textPivot};
        const auto label = AddLabel(canvas, counter.Text, text, "", Aligned(Outlined, Align::Left));
        // A number too long for its box runs on in one line and does not break into a second,
        // which would fall out of level with the picture.
        label->Style.Wraps = false;
        label->Object->Add<KeepsNoticesClear>();
    }
}

// Two labels with the same controller: a small one in the top right corner and a large one near
// the middle of the screen.
void AddLevelLabels(ObjectRef canvas) {
    AddLabel(canvas, "LevelText", {{-12, -58}, {64, 20}, Anchor::TopRight, Anchor::Right}, "",
             Aligned(Note, Align::Right))
        ->Object->Add<LevelTextCtrl>()
        ->Object->Add<KeepsNoticesClear>();
    AddLabel(canvas, "levelInfoText", {{0, 40}, {300, 70}}, "", Sized(Title, 48))->Object->Add<LevelTextCtrl>();
}

// It hangs well below its position, which the bosses set just under the top edge.
void AddBossBar(ObjectRef canvas) {
    // The pivot lies at 1.5 heights, 8 above the bar's top edge, so the bar spans 8 to 24 below
    // its position. At the starting height of 55 it is therefore beyond the top of the screen,
    // besides being scaled to zero.
    const ObjectRef bar = AddRect(canvas, "BossBloodBar", {{0, 55}, {240, 16}, Anchor::Top, {0.5f, 1.5f}});
    AddCard(bar, "BossBarRim", Place::Fill(), Palette::Ink);
    // Back and front have the same inset, so a full front hides the back entirely. The back must
    // be made first to lie beneath it.
    AddImage(bar, "BossBarBack", Place::Fill(4), {}, Palette::Dusk);
    AddImage(bar, "BossBarFront", Place::Fill(4), {}, Palette::Blood);
    AddImage(bar, "BossBarIcon", {{-6, 2}, Vec2(26), Anchor::Left}, "icon_crown");
    bar->Add<KeepsNoticesClear>();
    bar->SetLocalScale(0);
}

void AddExitCountdown(ObjectRef canvas) {
    const auto ring = AddRect(canvas, "ToNextFloorEf", {{0, 0}, Vec2(64)})->Add<CircleImage>();
    ring->Tint = Palette::Gold;
    // Drawn as a ring 6 thick, not as a disc, and empty at the start. With 60 segments each covers
    // 6 degrees, so the countdown's edge moves in small steps.
    ring->fill = false;
    ring->fillPercent = 0;
    ring->thickness = 6;
    ring->segements = 60;
}

// Its card is opaque: it shows over the signs on a room's walls, whose text must not show through.
void AddItemInfoBar(ObjectRef canvas) {
    const ObjectRef bar = AddRect(canvas, "ItemInfoUpPanel", {{0, -96}, {350, 70}, Anchor::Top});
    // The group's alpha fades card, picture and text as one, so no part has to be faded by itself.
    bar->Add<CanvasGroup>()->Alpha = 0;
    bar->Add<KeepsNoticesClear>();
    AddCard(bar, "ItemInfoUpPanelCard", Place::Fill(6), Palette::Ink);
    AddImage(bar, "ItemInfoUpPanelImage", {{38, 0}, Vec2(46), Anchor::Left}, "empty");
    AddLabel(bar, "ItemInfoUpPanelText", {{70, 0}, {266, 54}, Anchor::Left, Anchor::Left}, "",
             Aligned(Sized(Body, 14), Align::Left));
}

// The shop shows it at half scale. Opaque, like the item bar.
void AddStoreItemInfo(ObjectRef canvas) {
    // At half scale the card measures 325 by 75 and its text of 27 looks like 13.5, close to the
    // 14 of the item bar. Sizes in here are thus twice what the player sees.
    const ObjectRef panel =
        AddCard(canvas, "StoreItemInfoPanel", {{0, -108}, {650, 150}, Anchor::Top}, Palette::Ink)->Object;
    AddImage(panel, "StoreItemSprite", {{72, 20}, Vec2(88), Anchor::Left}, "empty");
    AddImage(panel, "StoreItemCoin", {{28, -48}, Vec2(32), Anchor::Left}, "hud_diamond");
    AddLabel(panel, "StoreItemPriceText", {{94, -48}, {96, 40}, Anchor::Left}, "",
             Tinted(Sized(Body, 28), Palette::Diamond));
    // The text begins 151 from the card's left edge, just past the price, which ends at 142.
    // Widening either one needs the other moved.
    AddLabel(panel, "StoreItemInfoText", {{68, 0}, {484, 134}}, "", Aligned(Sized(Body, 27), Align::Left));
    panel->Add<KeepsNoticesClear>();
    panel->SetLocalScale(0);
}

// The calls run from back to front: the vignette lies under everything, and the two information
// bars come last so that they cover the other parts where they overlap.
void BuildHud(ObjectRef canvas) {
    AddVignette(canvas, "Vignetting");
    AddExitCountdown(canvas);
    BuildControls(canvas);
    AddCounters(canvas);
    const auto pause =
        AddIconButton(canvas, "PauseButton", {{-30, -26}, RoundButtonSize, Anchor::TopRight}, "icon_pause");
    // Keeps key and gamepad navigation from moving the focus onto this button; a tap still works.
    pause->Navigation.Kind = Navigation::Mode::None;
    pause->Object->Add<KeepsNoticesClear>();
    AddLevelLabels(canvas);
    AddBossBar(canvas);
    AddStoreItemInfo(canvas);
    AddItemInfoBar(canvas);
}

// Returns the notice that stands in for the items when there are none.
ObjectRef AddCarriedItems(ObjectRef window) {
    const ObjectRef tray = AddCard(window, "ItemTray", {{0, 78}, {288, 156}}, Palette::Night)->Object;
    AddScrollGrid(tray, "ItemScroll", "Items", Place::Fill(4), 44);
    AddLabel(window, "ItemText", {{0, -38}, {284, 66}}, "", Sized(Body, 14));
    // Made after the grid and inside the same tray, so it lies over the empty grid.
    // BuildPausePanel passes it on, and BuildGameScene stores it in the scene's controller.
    return AddLabel(tray, "NoLastItemNotice", Place::Fill(30), "pause_no_items", Note)->Object;
}

// The music and sound toggles call the death panel's methods, so that panel must be built first
// and its handle passed in.
ObjectRef BuildPausePanel(ObjectRef canvas, Handle<DieUiPanel> audioSwitches) {
    const ObjectRef panel = AddRect(canvas, "PauseUI", {{0, 36}, {360, 440}});
    panel->Add<CanvasGroup>();
    const ObjectRef window = AddPanel(panel, "PauseWindow", {{0, 0}, {320, 440}});
    AddLabel(window, "PauseTitle", {{0, 187}, {160, 40}}, "pause_title", Title);
    AddIconToggle(window, "music", {{-120, 186}, RoundButtonSize}, "icon_music")
        ->OnChanged.Add([audioSwitches](bool on) { audioSwitches->OnMusicChange(on); });
    AddIconToggle(window, "sound", {{120, 186}, RoundButtonSize}, "icon_sound")
        ->OnChanged.Add([audioSwitches](bool on) { audioSwitches->OnSoundChange(on); });
    AddButton(window, "Play", {{0, -106}, {260, MainButtonSize.y}}, "pause_resume", ButtonKind::Main);
    AddButton(window, "Back", {{-68, -170}, HalfButtonSize}, "pause_restart");
    AddButton(window, "Main", {{68, -170}, HalfButtonSize}, "pause_menu");
    return AddCarriedItems(window);
}

// Both answers go to the same method, and only the flag tells them apart: true for the confirm
// button, false for the other. Picture, name and description stay blank until an item is put in.
void BuildNewItemPanel(ObjectRef canvas, Handle<GameSceneUiCtrl> ui) {
    const ObjectRef panel = AddPopUp(canvas, "newItemPanel", {{0, 0}, {290, 380}});
    AddLabel(panel, "newItemTitle", {{0, 154}, {250, 36}}, "new_item_title", Title);
    AddImage(panel, "newItemImage", {{0, 88}, Vec2(88)}, "empty");
    AddLabel(panel, "newItemNameTMP", {{0, 26}, {250, 28}}, "", Tinted(Sized(Body, 20), Palette::Gold));
    AddLabel(panel, "newItemInfoTMP", {{0, -24}, {250, 66}}, "", Sized(Body, 14));
    AddButton(panel, "newItemConfirm", {{0, -92}, MainButtonSize}, "confirm", ButtonKind::Main)->OnClick.Add([ui] {
        ui->NewItemPanelHideIn(true);
    });
    AddButton(panel, "newItemForget", {{0, -148}, {MainButtonSize.x, 44}}, "new_item_hide")->OnClick.Add([ui] {
        ui->NewItemPanelHideIn(false);
    });
}

// The level-skip button rides on the pause window, clear above its rim, so that it keeps there whatever the window's
// scale.
void AddDevelopmentButtons(ObjectRef hud, ObjectRef pauseWindow) {
    constexpr float SkipAboveRim = 8;
    AddIconButton(hud, "DebugPanelButton", {{-30, -150}, RoundButtonSize, Anchor::TopRight}, "icon_toolbox")
        ->OnClick.Add(DebugPanel::DisplayDebugPanel);
    // Half the window's height, the gap and half the button put the button's lower edge 8 above
    // the rim: for the window of 440 the centre is at 228 plus half the button. Reading the size
    // from the window keeps this right if its height changes.
    const float skipY = pauseWindow->Rect()->Size().y / 2 + SkipAboveRim + RoundButtonSize.y / 2;
    AddIconButton(pauseWindow, "JumpLevel", {{0, skipY}, RoundButtonSize}, "icon_skip");
}

}  // namespace

void BuildGameScene() {
    const ObjectRef camera = AddMainCamera();
    AddCameraComponents(camera);
    // Three canvases, stacked by their order number: the HUD at the bottom, CanvasDynamic at 1 and
    // the panels at 2.
    const ObjectRef hud = AddCanvas("Canvas");
    BuildHud(hud);
    AddCanvas("CanvasDynamic", 1);

    // Panels have a canvas of their own, so that nothing added to the HUD during a level can cover them.
    const ObjectRef panels = AddCanvas("CanvasStar", 2);
    // Made before the death panels so that it lies behind them. The white tint leaves the sprite's
    // own colours as they are, and its alpha of 0 keeps the veil invisible until it is faded in.
    const auto veil = AddDimmer(panels, "DiePanelBackground")->Get<Image>();
    veil->Sprite = "screen_veil";
    veil->Tint = Colors::White.WithAlpha(0);
    const Handle<DieUiPanel> deathPanel = BuildDeathPanels(panels);
    // Has to exist before the new-item panel, whose buttons call it, and before the pause panel,
    // whose notice it stores.
    const auto ui = GameObject::Create("optionUI")->Add<GameSceneUiCtrl>();
    // Lies behind both the passive-prop panel and the new-item panel, as both are made after it.
    AddDimmer(panels, "newItemBg");
    BuildPassivePropPanel(panels);
    BuildNewItemPanel(panels, ui);
    ui->NoLastItemNoticeGameObject = BuildPausePanel(panels, deathPanel);
    BuildControlSettings(panels);
    BuildStarShop(panels);
    // The last child of the panels' canvas, so that once scaled up it covers all the panels and
    // blocks them.
    AddBlocker(panels, "AfterEnter", Palette::Night)->Object->SetLocalScale(0);
    // Needs the pause window to be there already, since the path is looked up with RequireChild.
    if (IsDevelopmentBuild()) AddDevelopmentButtons(hud, panels->RequireChild("PauseUI/PauseWindow"));

    // Last, so that it starts when everything it wires has started.
    camera->Add<Gate>();
}

// At scale 30 it covers the largest room from its place beside the camera.
void BuildBlindingMask(ObjectRef object) {
    const auto mask = object->Add<SpriteRenderer>("white", Palette::Night.WithAlpha(0));
    // Drawn at one unit, so the object's scale is directly its size in the world. It starts fully
    // transparent.
    mask->DrawnSize = Vec2(1);
    mask->Material.Look = Material::Effect::Shade;
}

void BuildCarriedItemIcon(ObjectRef object) {
    object->Add<RectTransform>(Place{{0, 0}, RoundButtonSize});
    // The image takes taps, and the Selectable beside it lets the icon be focused as well.
    object->Add<Image>()->CatchesPointer = true;
    object->Add<Selectable>();
}

void BuildBrickControls(ObjectRef object) {
    object->Add<RectTransform>(Place{{0, 0}, {320, 150}, Anchor::Bottom});
    constexpr Vec2 large{62};
    // Left, down and right each get a ClickEventComponent besides the button's own click, while
    // rotate and exit have the button alone. The names are how the controls are told apart, so
    // keep them unique.
    AddIconButton(object, "BrickCtrlLeft", {{-118, -4}, large}, "icon_left")->Object->Add<ClickEventComponent>();
    AddIconButton(object, "BrickCtrlDown", {{-58, -46}, large}, "icon_down")->Object->Add<ClickEventComponent>();
    AddIconButton(object, "BrickCtrlRight", {{2, -4}, large}, "icon_right")->Object->Add<ClickEventComponent>();
    AddIconButton(object, "BrickCtrlRotate", {{88, -40}, Vec2(74)}, "icon_rotate", ButtonKind::Main);
    AddIconButton(object, "BrickCtrlExit", {{144, 18}, RoundButtonSize}, "icon_close", ButtonKind::Danger);
}

}  // namespace Tessimar
