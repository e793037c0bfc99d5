/*
 * Builds the home scene's objects in code: the camera, the tab pages, the tab bar, the shop and
 * the pop-ups. HomeGate and Gallery find these objects by name, so the strings here are a contract
 * with them. Labels and pictures whose content depends on the player start empty and are filled
 * when the scene starts or a panel opens. HomeGate is added last, when everything that it looks up
 * exists.
 */
#include "common/style/widgets.h"
#include "platform/store/star_store_ctrl.h"
#include "player/controls/input_components.h"
#include "player/movement/camera.h"
#include "scenes/home/home_gate.h"
#include "scenes/home/story_overlay.h"
#include "scenes/ui/navigation.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

using namespace Style;

// A page starts out of sight to the right: at 832 with a width of 360, its left edge is 652 from
// the centre. HomeGate slides it in when its tab is shown.
ObjectRef AddPage(ObjectRef canvas, std::string name) {
    return AddRect(canvas, std::move(name), {{HomeGate::PageSlideDistance, 0}, {360, 640}});
}

void BuildRolePage(ObjectRef canvas) {
    const ObjectRef page = AddPage(canvas, "RoleInfoFrame");
    AddImage(page, "Stage", {{0, 76}, Vec2(200)}, "home_stage");
    // An empty handle with no size of its own. Its scale enlarges the whole ring, so a card of 36
    // at its own scale of 1 is drawn 54 wide.
    AddRect(page, "idleRolesHandle", {{0, 0}, Vec2(0)})->SetLocalScale(1.5f);
    // HomeGate restarts this animator by the object's name when a role is unlocked.
    AddImage(page, "UnlockEf", {{0, 80}, Vec2(96)}, "icon_lock")->Object->Add<Animator>("Ui/UnlockEf");

    AddLabel(page, "RoleName", {{0, -38}, {200, 34}}, "", Sized(Outlined, 28));
    AddLabel(page, "hpTMP", {{0, -68}, {200, 26}}, "", Sized(Body, 20));

    // The left button brings the card on the left to the front, which turns the ring to the right.
    AddIconButton(page, "RoleLeftButton", {{-136, -46}, Vec2(52)}, "icon_left")->Object->Add<MoveRoleButtonCtrl>(false);
    AddIconButton(page, "RoleRightButton", {{136, -46}, Vec2(52)}, "icon_right")->Object->Add<MoveRoleButtonCtrl>(true);

    const ObjectRef skill = AddCard(page, "SkillCard", {{0, -130}, {324, 84}})->Object;
    // The picture spans 12 to 68 from the card's left edge, and the text beside it 78 to 314 of
    // 324, so a wider picture would run into the words.
    AddImage(skill, "SkillImage", {{40, 0}, Vec2(56), Anchor::Left}, "empty");
    AddLabel(skill, "roleInfoTMP", {{34, 0}, {236, 76}}, "", Aligned(Sized(Body, 14), Align::Left));

    // The caption is left empty and renamed, because HomeGate looks up "BeginButtonText" and sets
    // its words for the chosen role.
    const auto begin = AddButton(page, "BeginRoleButton", {{0, -212}, MainButtonSize}, "", ButtonKind::Main);
    const auto caption = begin->Object->GetInChildren<Text>();
    caption->Object->SetName("BeginButtonText");
    caption->Style.Size = 22;
}

// `kind` is "Item", "Monster" or "Achievement". The window grows with its page.
void BuildGalleryPage(ObjectRef canvas, const std::string& kind, const char* titleTerm, const char* hintTerm,
                      float cellSize) {
    const ObjectRef page = AddPage(canvas, kind + "InfoFrame");
    // The anchors span the page, so a negative size is a margin: a page of 360 by 640 gets a
    // window of 340 by 496, and the grid inside it 320 by 412.
    const ObjectRef window = AddPanel(page, "Window", {{0, 2}, {-20, -144}, {0, 0}, Anchor::Center, {1, 1}});
    AddLabel(window, "Title", Place::Row(-30, 32, 1, 20), titleTerm, Sized(Title, 24));
    AddLabel(window, "Hint", Place::Row(-56, 20, 1, 16), hintTerm, Sized(Note, 13));
    const Place grid{{0, -28}, {-20, -84}, {0, 0}, Anchor::Center, {1, 1}};
    // Gallery::Build looks for "ScrollView" followed by the kind, and fills its content with
    // tiles.
    AddScrollGrid(window, "ScrollView" + kind, kind + "Content", grid, cellSize)->Bar->SetName(kind + "Scrollbar");
}

void BuildTabs(ObjectRef canvas) {
    struct Tab {
        const char *Name, *Icon, *Term;
    };
    constexpr Tab tabs[] = {{"RoleButton", "icon_roles", "tab_roles"},
                            {"ItemButton", "icon_items", "tab_items"},
                            {"MonsterButton", "icon_monsters", "tab_monsters"},
                            {"AchievementButton", "icon_trophy", "tab_achievements"}};
    // Four tabs take a quarter of the bar each, with left edges at 0, 0.25, 0.5 and 0.75. On a bar
    // 360 wide that is 90, less 6 for the gap. As shares they follow when HomeGate widens the bar.
    constexpr float share = 1.0f / std::size(tabs);
    const ObjectRef bar = AddRect(canvas, "DownButtons", {{0, 34}, {360, 60}, Anchor::Bottom});
    float left = 0;
    for (const Tab& tab : tabs) {
        const Place place{{0, 0}, {-6, 0}, {left, 0}, Anchor::Center, {share, 1}};
        const ObjectRef button = AddImageButton(bar, tab.Name, place, "home_tab")->Object;
        AddImage(button, "Rim", Place::Fill(), "home_tab_rim");
        AddImage(button, "Icon", {{0, 10}, Vec2(32)}, tab.Icon);
        AddLabel(button, "Text", Place::Row(-15, 16), tab.Term, Sized(Body, 12));
        // Comparing addresses singles out the first tab, roles, which has no gallery and so no
        // mark. The other names, such as "ItemButtonNotice", are those that Gallery::Build
        // requires.
        if (&tab != tabs)
            AddImage(button, fmt::format("{}Notice", tab.Name), {{-10, -6}, Vec2(22), Anchor::TopRight}, "icon_notice")
                ->Object->Add<Animator>("Ui/Pulse");
        left += share;
    }
}

// The portrait, the sentence and the trial caption are set whenever the panel opens. The trial
// button's label is renamed so that it can be found apart from the other buttons' "Text".
void BuildUnlockPanel(ObjectRef canvas) {
    const ObjectRef root = AddRect(canvas, "UnlockRolePanel");
    AddDimmer(root, "UnlockRoleBack");
    const ObjectRef panel = AddPopUp(root, "RealUnlockRolePanel", {{0, 0}, {310, 350}});
    AddImage(panel, "UnlockRolePortrait", {{0, 104}, Vec2(110)}, "empty");
    AddLabel(panel, "UnlockRoleText", {{0, 12}, {270, 66}}, "", Sized(Body, 18));
    AddButton(panel, "ConfirmBuyButton", {{0, -62}, {260, MainButtonSize.y}}, "unlock_role", ButtonKind::Main);
    AddButton(panel, "FreeToUseButton", {{0, -126}, {260, HalfButtonSize.y}}, "")
        ->Object->RequireChild("Text")
        ->SetName("FreeToUseText");
    AddIconButton(panel, "CloseUnlockRolePanel", {{-34, -34}, RoundButtonSize, Anchor::TopRight}, "icon_close");
}

void BuildInfoPanel(ObjectRef canvas) {
    const auto background = AddDimmer(canvas, "jumpPanelBg")->Add<Button>();
    // This button covers the screen, so it must not shrink when pressed, and the keys must not be
    // able to land on it.
    background->PressedScale = 1;
    background->Navigation.Kind = Navigation::Mode::None;

    // A finger anywhere shuts the panel; its button is there for the keys.
    const ObjectRef panel = AddPopUp(canvas, "jumpInfoPanel", {{0, 0}, {300, 370}});
    // Lets a touch on the panel fall through to the background, whose click shuts it.
    panel->Get<Image>()->CatchesPointer = false;
    AddCard(panel, "PictureTile", {{0, 98}, Vec2(128)}, Palette::Violet);
    AddImage(panel, "panelObjectImage", {{0, 98}, Vec2(108)}, "empty");
    AddLabel(panel, "nameTMP", {{0, 8}, {260, 32}}, "", Tinted(Sized(Title, 22), Palette::Gold));
    AddLabel(panel, "infoTMP", {{0, -56}, {260, 92}}, "", Sized(Body, 15));
    // Raises the background's click instead of closing by itself, so the handler that HomeGate
    // binds to "jumpPanelBg" serves both ways.
    AddButton(panel, "jumpInfoClose", {{0, -140}, {160, HalfButtonSize.y}}, "confirm", ButtonKind::Main)
        ->OnClick.Add([background] { background->OnClick.Raise(); });
}

}  // namespace

void BuildHomeScene() {
    const ObjectRef camera = AddMainCamera();
    camera->Add<CameraSetColor>();
    GameObject::Create("UiNavigationManager")->Add<UiNavigationManager>();

    const ObjectRef canvas = AddCanvas("Canvas");
    // Gets no size here; HomeGate sets it to that of the screen.
    AddImage(canvas, "RolePlayBackground", {}, {}, Palette::Night);
    AddBackdrop(canvas, "home_backdrop");
    BuildRolePage(canvas);
    BuildGalleryPage(canvas, "Item", "tab_items", "gallery_items_hint", 56);
    BuildGalleryPage(canvas, "Monster", "tab_monsters", "gallery_monsters_hint", 71);
    BuildGalleryPage(canvas, "Achievement", "tab_achievements", "gallery_achievements_hint", 71);
    BuildTabs(canvas);
    AddIconButton(canvas, "BackButton", {{32, -32}, RoundButtonSize, Anchor::TopLeft}, "icon_back");
    BuildStarShop(AddCanvas("CanvasStar", 1));

    const ObjectRef panels = AddCanvas("CanvasInfoPanel", 2);
    BuildUnlockPanel(panels);
    BuildInfoPanel(panels);
    BuildStoryOverlay(panels);
    // Its OnStart requires many of the objects above by name, so it goes on after them.
    camera->Add<HomeGate>();
}

// A card hangs from its place, so the large one in front reaches down to the stage and clear of those behind.
void BuildRoleCard(ObjectRef object) {
    // The pivot lies at 0.8 of the height, so of 36 units 28.8 hang below the card's place and 7.2
    // rise above it.
    object->Add<RectTransform>(Place{{0, 0}, Vec2(36), Anchor::Center, {0.5f, 0.8f}});
    object->Add<Image>("empty");
    object->Add<Animator>("RolePanelUI");
    // HomeGate switches the child "lock" on and off with the role's saved state. Centred 11 from
    // the middle and 12 wide, it reaches 17, just inside the card's half width of 18.
    AddImage(object, "lock", {{11, -11}, Vec2(12)}, "icon_lock");
}

}  // namespace Tessimar
