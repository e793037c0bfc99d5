/*
 * Builds the player's part of the game scene: the camera's components, the on-screen controls, and
 * the screens on which the player picks and arranges them. Beyond binding the bomb and
 * skill-switch buttons it handles no presses; that falls to the components it adds. A control and
 * its preview both come from AddControlPicture and one ControlKinds entry, so their size and
 * picture agree. Many pieces start at scale zero and wait unseen. BuildControlSettings has to make
 * the quick buttons before the first choice, which is handed their CtrlSetting.
 */
#include "player/layout.h"

#include "common/style/widgets.h"
#include "core/save/settings_data.h"
#include "player/controls/cross_ctrl.h"
#include "player/controls/ctrl_setting.h"
#include "player/movement/camera.h"
#include "player/roles/bomb.h"
#include "player/roles/skill.h"
#include "scenes/ui/event_components.h"

namespace Tessimar {

namespace {

using Style::AddImage;
using Style::AddLabel;

// The controls and their previews are all measured from the middle of the screen's bottom edge.
Place AtBottom(Vec2 position, Vec2 size) {
    return {position, size, Anchor::Bottom};
}

ObjectRef AddControlPicture(ObjectRef parent, const char* name, const ControlKind& kind) {
    const auto picture = AddImage(parent, name, AtBottom({0, 0}, Vec2(kind.Size)), kind.Picture);
    picture->CatchesPointer = true;
    return picture->Object;
}

// Keys reach these through their own bindings, so the focus passes them by.
Handle<Button> AddPlayButton(ObjectRef parent, std::string name, const Place& place, Sprite picture) {
    const auto button = Style::AddImageButton(parent, std::move(name), place, picture);
    button->Navigation.Kind = Navigation::Mode::None;
    return button;
}

// A picture on a plate, which is pressed as a whole, and a badge that counts the uses left.
Handle<Button> AddActionButton(ObjectRef plate, const std::string& name, const std::string& badge, Sprite picture) {
    const float size = plate->Rect()->Size().x;
    const auto button = AddPlayButton(plate, name, {{0, 2}, Vec2(size * 0.68f)}, picture);
    button->PressedScale = 0.8f;
    // The button's own picture is smaller than the plate. This clear child stretches its reach to
    // the plate's full width, so that a press near the rim counts too.
    AddImage(button->Object, "Reach", {{0, 0}, Vec2(size)}, {}, Colors::Clear)->CatchesPointer = true;

    // The count keeps to the square inside the round badge, and shrinks to it when it has three digits.
    constexpr float badgeSize = 24, countSize = badgeSize * 0.7f;
    // The square inside a circle 24 across has sides of about 17, and countSize is 16.8.
    // BuildSkillButton looks this image up by its name, the badge's name plus Back.
    AddImage(plate, badge + "Back", {Vec2(size * 0.33f), Vec2(badgeSize)}, "ctrl_badge");
    AddLabel(plate, badge, {Vec2(size * 0.33f), Vec2(countSize)}, "",
             Style::Tinted(Style::Sized(Style::Body, 13), Palette::Ink));
    return button;
}

// The touch area reaches 14 units past the pad on each side, so a thumb that slips over the rim
// still steers. CrossCtrl sits on that area, which catches the pointer, and not on the pad.
void BuildCrossPad(ObjectRef pad) {
    AddImage(pad, "PressLight", Place::Fill(), "empty");
    const auto touchArea = AddImage(pad, "TouchCtrl", Place::Fill(-14), {}, Colors::Clear);
    touchArea->CatchesPointer = true;
    touchArea->Object->Add<CrossCtrl>();
}

void BuildDirectionButton(ObjectRef button) {
    AddImage(button, button->Name() + "Back", Place::Fill(), "empty");
    button->Add<ClickEventComponent>();
}

void BuildBombButton(ObjectRef plate) {
    const auto button = AddActionButton(plate, "BoomberButton", "BoomberText", "hud_bomb");
    // The component is added once, as the lambda is made; each click then only calls it through
    // the stored handle.
    button->OnClick.Add([bombs = button->Object->Add<BoomberButton>()] { bombs->Skill(); });
}

void BuildSkillButton(ObjectRef plate) {
    AddActionButton(plate, "FirstSkillButton", "FirstSkillText", "empty");
    // Only the badge's Image is switched off. The count is the badge's sibling and not its child,
    // so the label stays as it is.
    plate->RequireChild("FirstSkillTextBack")->Get<Image>()->SetEnabled(false);
    plate->Add<FirstSkillButtonCtrl>();

    const auto next = AddPlayButton(plate, "SwitchSkillButton", {{-54, 40}, {44, 44}}, "ctrl_switch");
    next->OnClick.Add([skills = next->Object->Add<SwitchSkillCtrl>()] { skills->SwitchSkill(); });
    next->Object->SetLocalScale(0);
    // Shown, it would skip any level.
    AddPlayButton(plate, "NextFloorButton", Place::Fill(), "icon_stairs")->Object->SetLocalScale(0);
}

// A tile with a picture over a caption; the child "Chosen" rings it.
Handle<Button> AddTile(ObjectRef parent, std::string name, const Place& place, Sprite icon, const char* term) {
    // Siblings draw in the order they are added. The gold card goes in first and is 2.5 units
    // larger on each side, so that only its rim shows around the face once it is active.
    const ObjectRef tile = AddRect(parent, std::move(name), place);
    Style::AddCard(tile, "Chosen", Place::Fill(-2.5f), Palette::Gold)->Object->SetActive(false);
    Style::AddCard(tile, "Face", Place::Fill(), Palette::Violet)->CatchesPointer = true;
    // The icon is a square 24 units less than the tile's height, raised by 8 to make room for the
    // caption. On a tile 64 high it is 40 across and covers heights 20 to 60, above a caption
    // centred at 12.
    AddImage(tile, "Icon", {{0, 8}, Vec2(place.Size.y - 24)}, icon);
    AddLabel(tile, "Text", Place::Row(12, 18, 0), term, Style::Sized(Style::Body, 14));
    return tile->Add<Button>();
}

Handle<Button> AddSchemeTile(ObjectRef parent, const char* name, const Place& place, int scheme) {
    return AddTile(parent, name, place, SchemeKinds[scheme].Icon, SchemeKinds[scheme].Term);
}

// They pop in with the pause panel, all four at one size.
Handle<CtrlSetting> BuildQuickButtons(ObjectRef canvas) {
    constexpr Vec2 TileSize{80, 64};
    const auto slot = [](int index) { return AtBottom({-123 + 80 * index, 44}, TileSize); };
    for (int scheme = 0; scheme < ControlScheme::Count; ++scheme)
        AddSchemeTile(canvas, SchemeKinds[scheme].QuickButton, slot(scheme), scheme)->Object->SetLocalScale(0);
    const auto open =
        AddTile(canvas, "CtrlSettingButton", AtBottom({123, 44}, TileSize), "ctrl_arrange", "ctrl_arrange");
    open->Object->SetLocalScale(0);
    return open->Object->Add<CtrlSetting>();
}

void BuildSettingsTools(ObjectRef panel) {
    for (int scheme = 0; scheme < ControlScheme::Count; ++scheme)
        AddSchemeTile(panel, SchemeKinds[scheme].PanelButton, AtBottom({-124 + 78 * scheme, 280}, {72, 54}), scheme);
    Style::AddButton(panel, "ExitAndSaveCtrlSetting", AtBottom({118, 280}, {86, 50}), "ctrl_save",
                     Style::ButtonKind::Main);
    Style::AddButton(panel, "CtrlSettingResetButton", AtBottom({118, 222}, {86, 46}), "ctrl_reset");

    // The slider's row keeps 7 units between neighbours: the minus button ends at -118, the slider
    // runs from -111 to 17, and the plus button starts at 24.
    Style::AddIconButton(panel, "MinusSliderButton", AtBottom({-140, 222}, {44, 44}), "ctrl_smaller");
    Style::AddIconButton(panel, "AddSliderButton", AtBottom({46, 222}, {44, 44}), "ctrl_larger");
    const auto slider = Style::AddSlider(panel, "ScaleSlider", AtBottom({-47, 222}, {128, 44}));
    slider->MinValue = ControlReach::SmallestScale;
    slider->MaxValue = ControlReach::LargestScale;
    slider->SetValue(1);
    AddLabel(panel, "Hint", Place::Row(186, 20, 0), "ctrl_drag_hint", Style::Note);
}

// Open, it lies on the screen's bottom edge, so that each preview is exactly where its control will be.
void BuildSettingsPanel(ObjectRef canvas) {
    constexpr float Height = CtrlSetting::PanelHeight, LimitY = ControlReach::HighestY;
    // The panel starts just below the screen, with its top on the bottom edge; opening it means
    // raising it by its full Height.
    const ObjectRef panel = AddRect(canvas, "CtrlSettingPanel", Place::Row(-Height / 2, Height, 0));
    // It reaches two interface heights past the panel on every side and so keeps presses from what
    // lies behind. It goes in first, under the tools and previews, which must still get theirs.
    AddImage(panel, "Blocker", Place::Fill(-2 * InterfaceHeight), {}, Colors::Clear)->CatchesPointer = true;
    AddImage(panel, "Face", Place::Fill(), {}, Palette::Night);
    AddImage(panel, "Tools", Place::Row((Height + LimitY) / 2, Height - LimitY, 0), {}, Color::Hex(0x2B2145));
    AddImage(panel, "Line", Place::Row(0, 3, 1), {}, Palette::Lavender);
    AddImage(panel, "CtrlAreaLimitLine", Place::Row(LimitY, 2, 0), {}, Palette::Violet);
    BuildSettingsTools(panel);

    // The previews come after the tools and so draw over them. The two icons below are put on
    // previews that this loop has made, so they must follow it.
    for (const ControlKind& kind : ControlKinds)
        AddControlPicture(panel, kind.PreviewName, kind)->Add<CtrlImagePointEventComponent>();
    AddImage(panel->RequireChild("CtrlSetBoomber"), "Icon", Place::Fill(11), "hud_bomb");
    AddImage(panel->RequireChild("CtrlSetFirstSkill"), "Icon", Place::Fill(14), "hud_diamond");
    panel->SetLocalScale(0);
}

ObjectRef AddDemo(ObjectRef panel, const char* name, Sprite backdrop, const char* animation, const char* hint) {
    const ObjectRef demo = AddRect(panel, name, {{0, 72}, {260, 160}});
    AddImage(demo, "Backdrop", {{0, 14}, {120, 120}}, backdrop);
    const auto finger = AddImage(demo, "Finger", {{3, -10}, {56, 56}}, "ctrl_finger");
    // The finger moves on unscaled time, so the demo goes on even while the game's time stands
    // still.
    finger->Object->Add<Animator>(animation)->IsUnscaled = true;
    AddLabel(demo, "Hint", Place::Row(10, 22, 0), hint);
    return demo;
}

void BuildFirstChoice(ObjectRef canvas, Handle<CtrlSetting> settings) {
    // The background is the panel's sibling, added before it so as to lie beneath. Scaling the
    // panel does not touch it, which is why FirstCtrlSet is handed it separately.
    const ObjectRef background = Style::AddBlocker(canvas, "FirstCtrlSetBg", Palette::Night.WithAlpha(0))->Object;
    background->SetLocalScale(0);
    const ObjectRef panel = Style::AddPanel(canvas, "FirstCtrlSet", {{0, 0}, {310, 440}});
    AddLabel(panel, "Title", Place::Row(-38, 34, 1, 16), "ctrl_choose", Style::Sized(Style::Title, 24));
    AddLabel(panel, "Keys", Place::Row(-116, 40, 0.5f, 18), "ctrl_keys_hint", Style::Sized(Style::Note, 13));

    const auto choice = panel->Add<FirstCtrlSet>();
    choice->CtrlSetting = settings;
    choice->Background = background;
    choice->OneHandDemo = AddDemo(panel, "OneHandDemo", "ctrl_cross", "Ui/PadDemo", "ctrl_pad_hint");
    choice->SlideDemo = AddDemo(panel, "SlideDemo", "ctrl_swipes", "Ui/SlideDemo", "ctrl_slide_hint");
    choice->CtrlButton1 = AddSchemeTile(panel, "CtrlButton1", {{-66, -54}, {116, 66}}, ControlScheme::OneHand);
    choice->CtrlButton2 = AddSchemeTile(panel, "CtrlButton2", {{66, -54}, {116, 66}}, ControlScheme::Slide);
    choice->ConfirmButton =
        Style::AddButton(panel, "ConfirmButton", {{0, -174}, {220, 50}}, "ctrl_confirm", Style::ButtonKind::Main);
    panel->SetLocalScale(0);
}

}  // namespace

void AddCameraComponents(ObjectRef camera) {
    camera->Add<CameraLerpFollow>();
    camera->Add<CameraSetColor>();
}

void BuildControls(ObjectRef canvas) {
    const ObjectRef slidePad = Style::AddBlocker(canvas, "SlideCtrl", Colors::Clear)->Object;
    slidePad->Add<TestSlideCtrl>();
    // The slide pad covers the whole canvas. As the first sibling it lies under everything else
    // there, so the buttons take their presses first and it gets the rest.
    slidePad->SetAsFirstSibling();

    // Entry i builds ControlKinds[i], so both tables must keep one order: the cross pad, four
    // directions, the bomb, the skill. If ControlCount grew without a new entry here, the last
    // pointer would be null and the loop would call it.
    static constexpr void (*Builders[ControlCount])(ObjectRef) = {
        BuildCrossPad,        BuildDirectionButton, BuildDirectionButton, BuildDirectionButton,
        BuildDirectionButton, BuildBombButton,      BuildSkillButton,
    };
    for (int i = 0; i < ControlCount; ++i)
        Builders[i](AddControlPicture(canvas, ControlKinds[i].Name, ControlKinds[i]));
}

void BuildControlSettings(ObjectRef canvas) {
    const Handle<CtrlSetting> settings = BuildQuickButtons(canvas);
    BuildSettingsPanel(canvas);
    BuildFirstChoice(canvas, settings);
}

}  // namespace Tessimar
