/*
 * Builds what the player sees after a death: a root with a revive page and a count page side by
 * side, and a separate game-over pop-up. The root carries the DieUiPanel that the buttons call, so
 * it is made before the pages and handed to them. DieUiPanel finds several of these objects again
 * by name, so a name changed here must be changed there too.
 */
#include "common/style/widgets.h"
#include "scenes/run/die_ui_panel.h"
#include "scenes/run/game_layout.h"
#include "scenes/ui/scene_parts.h"

namespace Tessimar {
namespace {

using namespace Style;

// The panel is shown at scale 1.2 and moves 1000 to the left to bring its second page into view.
constexpr float CountPageX = 1000 / 1.2f;
constexpr float WindowWidth = 270;
constexpr Vec2 ChoiceSize{230, 46}, TombSize{120, 96};

// A won run blanks the tomb above the count; this crown then takes its place.
class WinCrown final : public Component {
public:
    explicit WinCrown(Handle<Image> tomb) : _tomb(tomb) {}

    // Asks the tomb's sprite each frame instead of being told of a win. Hiding is done by scale,
    // not by switching the object off, since the crown must go on updating to show itself later.
    void OnUpdate() override { Object->SetLocalScale(_tomb->Sprite.Name() == "empty" ? 1.0f : 0.0f); }

private:
    Handle<Image> _tomb;
};

// Adds to the button's click handlers and replaces none. The choice must be a DieUiPanel method
// without arguments.
void Bind(Handle<Button> button, Handle<DieUiPanel> panel, void (DieUiPanel::*choice)()) {
    button->OnClick.Add([panel, choice] { ((*panel).*choice)(); });
}

void BuildRevivePage(ObjectRef page, Handle<DieUiPanel> panel) {
    // The bar waits behind the window, and slides out from under it.
    const ObjectRef bar =
        AddCard(page, "AdTextHander", {{0, DieUiPanel::NoticeHiddenY}, {246, 38}}, Palette::Violet)->Object;
    // The window spans -105 to 153 in height. At -84 the bar lies between -103 and -65, wholly
    // behind it; at its shown height of -119 it reaches from -138 to -100, and only its top 5 stay
    // covered.
    AddLabel(bar, "AdText", {{0, -2}, {234, 30}}, "", Sized(Body, 12));
    AddImage(page, "ReviveTomb", {{0, 192}, TombSize}, "run_ended");

    const ObjectRef window = AddPanel(page, "ReviveWindow", {{0, 24}, {WindowWidth, 258}});
    AddLabel(window, "ReviveTitle", {{0, 100}, {156, 30}}, "revive_title", Sized(Title, 22));
    AddLabel(window, "ReviveStarsHeld", {{0, 74}, {160, 20}}, "", Note);
    Bind(AddIconButton(window, "DieMainMenuButton", {{-103, 97}, Vec2(42)}, "icon_home"), panel, &DieUiPanel::MainMenu);
    AddIconButton(window, "GiveUpButton", {{103, 97}, Vec2(42)}, "icon_close");

    const auto byStars = AddButton(window, "RelifeByStarButton", {{0, 30}, ChoiceSize}, "", ButtonKind::Main);
    // The caption contains the price, so it is set as finished content from the same constant that
    // RelifeByStar charges.
    byStars->Object->GetInChildren<Text>()->SetContent(TranslateWith("revive_for_stars", DieUiPanel::ReliveUseStarNum));
    Bind(byStars, panel, &DieUiPanel::RelifeByStar);

    const auto byAd = AddButton(window, "RelifeByAdButton", {{0, -26}, ChoiceSize}, "revive_by_ad");
    AddImage(byAd->Object, "ReliveIconImage", {{24, 2}, Vec2(26), Anchor::Left}, "icon_ad");
    // The caption is narrowed and moved right to leave the left end to the icon: it now runs from
    // -74 to 102 on a button that runs from -115 to 115. FreshReliveCardButtonSprite later changes
    // both icon and caption if the player holds a revive card.
    byAd->Object->RequireChild("Text")->Rect()->SetPlacement({{14, 2}, {176, 36}});
    Bind(byAd, panel, &DieUiPanel::RelifeByAd);
    Bind(AddButton(window, "CountButton", {{0, -82}, ChoiceSize}, "revive_count"), panel, &DieUiPanel::Count);
}

// The rows appear in the order of the table, and all start at the same position, because the
// list's VerticalLayout stacks them.
void AddCountRows(ObjectRef list) {
    struct Row {
        const char *Name, *Icon, *Term, *Number;
    };
    constexpr Row rows[] = {
        {"HighLevel", "icon_stairs", "count_level", "HighLevelNumText"},
        {"KillMonster", "icon_monsters", "count_kills", "KillMonsterNumText"},
        {"GetBlood", "hud_ball", "count_balls", "GetBloodNumText"},
        {"FinalBoss", "icon_crown", "count_boss", "FinalBossNumText"},
        {"GetCoin", "icon_star", "count_stars", "GetCoinNumText"},
    };
    for (const Row& row : rows) {
        // Compares addresses to find the last row, so the loop has to take its rows by reference;
        // a copy would never match.
        const bool isTotal = &row == std::end(rows) - 1;
        const Place place{{0, 0}, {ChoiceSize.x, isTotal ? 46 : 30}};
        const ObjectRef line =
            isTotal ? AddCard(list, row.Name, place, Palette::Night)->Object : AddRect(list, row.Name, place);
        AddImage(line, "Icon", {{22, 0}, Vec2(isTotal ? 30 : 24), Anchor::Left}, row.Icon);
        AddLabel(line, "Label", {{42, 0}, {130, 24}, Anchor::Left, Anchor::Left}, row.Term, Aligned(Note, Align::Left));
        const TextStyle style = isTotal ? Tinted(Title, Palette::Gold) : Body;
        AddLabel(line, row.Number, {{-12, 0}, {80, 34}, Anchor::Right, Anchor::Right}, "", Aligned(style, Align::Right))
            ->SetContent("0");
    }
}

void BuildCountPage(ObjectRef page, Handle<DieUiPanel> panel) {
    // The tomb comes first because the crown needs its handle. Both are made before the window,
    // which covers their lowest edge: its top is at 142, while the tomb reaches down to 134.
    const auto tomb = AddImage(page, "GameOverTitleImage", {{0, 182}, TombSize}, "run_ended");
    AddImage(page, "WinCrown", {{0, 174}, Vec2(96)}, "icon_crown")->Object->Add<WinCrown>(tomb);

    const ObjectRef window = AddPanel(page, "CountWindow", {{0, -14}, {WindowWidth, 312}});
    AddLabel(window, "GameOverText", {{0, 126}, {240, 30}}, "count_title", Sized(Title, 22));
    const ObjectRef list = AddRect(window, "CountRows", {{0, 14}, {ChoiceSize.x, 180}});
    // Four rows of 30, the total of 46 and four gaps of 4 make 182, slightly more than the 180
    // given above, so a further row needs the layout below checked.
    list->Add<VerticalLayout>(4.0f)->FitsHeight = true;
    AddCountRows(list);
    Bind(AddButton(window, "DieReStartButton", {{0, -114}, ChoiceSize}, "count_again", ButtonKind::Main), panel,
         &DieUiPanel::ReStart);
}

// It hangs on the canvas and not on the death panel's root, so the root's scale and slides leave
// it alone.
void BuildGameOverPanel(ObjectRef canvas) {
    AddDimmer(canvas, "GameOverBg");
    const ObjectRef panel = AddPopUp(canvas, "GameOverPanel", {{0, 0}, {300, 190}});
    AddLabel(panel, "GameOverPanelText", {{0, 38}, {260, 80}}, "game_over", Sized(Title, 30));
    AddButton(panel, "ConfirmGameOver", {{0, -44}, MainButtonSize}, "revive_count", ButtonKind::Main);
}

}  // namespace

Handle<DieUiPanel> BuildDeathPanels(ObjectRef canvas) {
    const ObjectRef root = AddRect(canvas, "DieUIPanel", {{0, 600}, {WindowWidth, 400}});
    const auto panel = root->Add<DieUiPanel>();
    BuildRevivePage(AddRect(root, "ReLife", {{0, -20}, {WindowWidth, 400}}), panel);
    BuildCountPage(AddRect(root, "Count", {{CountPageX, 0}, {WindowWidth, 400}}), panel);
    // Hidden by scale until the panel is shown; the objects exist all the same and can be found by
    // name.
    root->SetLocalScale(0);
    BuildGameOverPanel(canvas);
    return panel;
}

}  // namespace Tessimar
