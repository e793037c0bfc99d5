/*
 * Builds the objects of the menu scene, while their behaviour lies mostly in MenuGate. The two
 * sides meet through object names: MenuGate looks up controls by the names given here, so a name
 * must change in both places. Some buttons get their action here instead, through a handle to the
 * gate. Sizes and places that depend on the screen are only starting values, which the gate
 * replaces when it starts. Nearly everything goes on one canvas; the hue slider has its own, which
 * the colour filter leaves out.
 */
#include "common/style/widgets.h"
#include "core/audio_manager.h"
#include "identity/views/real_name_info_btn.h"
#include "player/movement/camera.h"
#include "scenes/start/menu_gate.h"
#include "scenes/ui/scene_parts.h"
#include "scenes/ui/utilities.h"

namespace Tessimar {
namespace {

using namespace Style;

// The tray's buttons and their captions are as wide as each other, and the tray leaves room round them for the
// focus frame inside its rim. Its right edge keeps a little way in from the bar's, which the screen's edge may cut.
constexpr float BarButtonWidth = 64, BarWidth = 96, TrayWidth = 86, TrayRightInset = 9;

void BuildTitle(ObjectRef canvas) {
    AddBackdrop(canvas, "title_backdrop");
    AddVignette(canvas, "SceneShadow");

    // The roles' places are spread wider than a phone.
    const ObjectRef roles = AddRect(canvas, "Roles", {{0, -20}, Vec2(0)});
    roles->SetLocalScale(0.76f);
    // All eight begin at the middle. MenuGate finds them by these names to give them their places
    // and their floating, and the same name also picks the picture.
    for (const std::string role : {"Seller", "Eye", "Angel", "Tooth", "Bomber", "Balloon", "Ghost", "LockMan"})
        AddImage(roles, role, {{0, 0}, Vec2(50)}, "HdRole" + role);

    AddImage(canvas, "Logo", {{0, 0}, {324, 115}, {0.5f, 0.83f}}, "title_logo")->Object->Add<Animator>("Ui/Float");
    const auto begin = AddButton(canvas, "BeginButton", {{0, -166}, {132, 60}}, "menu_play", ButtonKind::Main);
    begin->Object->GetInChildren<Text>()->Style.Size = 26;
    // Left empty, as the version is filled in when the scene starts.
    AddLabel(canvas, "VersionNumber", {{12, -16}, {100, 18}, Anchor::TopLeft, Anchor::Left}, "",
             Aligned(Sized(Note, 12), Align::Left));
    AddLabel(canvas, "DownNotice", {{0, 0}, {130, 34}, Anchor::Bottom}, "menu_tagline", Sized(Outlined, 13));
}

void AddLinks(ObjectRef canvas, Handle<MenuGate> gate) {
    // The gate looks for the links by these exact names, spelling included, to hide them beside a
    // sheet.
    AddIconButton(canvas, "TwiterLink", {{32, 38}, RoundButtonSize, Anchor::BottomLeft}, "icon_news")
        ->OnClick.Add([gate] { gate->OpenTwitter(); });
    AddIconButton(canvas, "FacebookLink", {{80, 38}, RoundButtonSize, Anchor::BottomLeft}, "icon_friends")
        ->OnClick.Add([gate] { gate->OpenFacebook(); });
}

// The caption hangs under the icon. A switch also has the stroke "Off" across it.
Handle<Button> AddBarButton(ObjectRef bar, std::string name, Sprite icon, const char* term, bool isSwitch = false) {
    const auto button = AddImageButton(bar, std::move(name), {{0, 0}, {BarButtonWidth, 34}}, icon);
    const auto caption = AddLabel(button->Object, "Text", {{0, -26}, {BarButtonWidth, 18}}, term, Sized(Note, 12));
    // The caption reaches from 17 to 35 units below the icon's middle, outside the 34 unit high
    // button, so it has to catch taps itself.
    caption->CatchesPointer = true;
    // The name "Off" is what the gate looks for to show or hide the stroke; a button built without
    // it is simply not struck through.
    if (isSwitch) AddImage(button->Object, "Off", {{0, 0}, {44, 4}}, {}, Palette::Danger)->Object->SetLocalRotation(40);
    return button;
}

void BuildSettingsBar(ObjectRef canvas, Handle<MenuGate> gate) {
    // The width stays, but the height becomes that of the canvas when the gate places the bar.
    const ObjectRef bar = AddRect(canvas, "VerBar", {{0, 0}, {BarWidth, 640}, Anchor::BottomRight, Anchor::Bottom});
    const ObjectRef tray = AddPanel(
        bar, "VerBarTray",
        {{BarWidth / 2 - TrayRightInset - TrayWidth / 2, -8}, {TrayWidth, 400}, Anchor::Bottom, Anchor::Bottom});
    // The spacing and the padding are the widest the gate allows; it narrows them where the logo
    // leaves less room. FitsHeight lets the tray's height follow the rows that are shown.
    const auto layout = tray->Add<VerticalLayout>(28.0f);
    layout->Padding = {0, 28};
    layout->FitsHeight = true;

    AddBarButton(tray, "RestoreButton", "icon_restore", "setting_restore");
    AddBarButton(tray, "PrivacyButton", "icon_privacy", "setting_privacy");
    // This row gets its click here, while the other rows are bound by name in the gate.
    AddBarButton(tray, "NameAgeSetting", "icon_identity", "setting_identity")->OnClick.Add([gate] {
        gate->OpenSetAgePanel(true);
    });
    AddBarButton(tray, "Palette", "icon_palette", "setting_palette");
    AddBarButton(tray, "Language", "icon_language", "setting_language");
    AddBarButton(tray, "Sound", "icon_sound", "setting_sound", true);
    AddBarButton(tray, "Music", "icon_music", "setting_music", true);
    // Stands on the canvas and not on the bar, or it would slide out of reach with it. Its -42 is
    // also where the bar's middle comes to rest, so the open tray stands right above it.
    AddImageButton(canvas, "Setting", {{-42, 38}, RoundButtonSize, Anchor::BottomRight}, "icon_settings");
}

// A screen-sized sheet that slides in from the left; returns the window on it.
// The title hangs from the window's top edge and the exit stands on its bottom edge.
ObjectRef AddSheet(ObjectRef canvas, std::string name, const char* titleTerm, std::string exitName, float dimming,
                   ButtonKind exitKind = ButtonKind::Main, float height = 300) {
    // Has no size yet; the gate stretches it over the canvas. The gate also scales the child named
    // "Window", so each sheet needs one.
    const ObjectRef sheet = AddRect(canvas, std::move(name), {});
    AddBlocker(sheet, "Shade", Palette::Night.WithAlpha(dimming));
    const ObjectRef window = AddPanel(sheet, "Window", {{0, 0}, {310, height}});
    AddLabel(window, "Title", {{0, height / 2 - 36}, {260, 36}}, titleTerm, Title);
    AddButton(window, std::move(exitName), {{0, 46 - height / 2}, MainButtonSize}, "panel_done", exitKind);
    return window;
}

void BuildLanguagePanel(ObjectRef canvas) {
    struct Choice {
        const char *Name, *Caption;
        std::string_view Language;
        float Y;
    };
    // Each language is named in itself, so that anybody can find their own.
    constexpr Choice choices[] = {{"EnglishButton", "English", Localization::English, 46},
                                  {"ChineseButton", "简体中文", Localization::Chinese, -18}};
    const ObjectRef window = AddSheet(canvas, "LanguagePanel", "setting_language", "LanguageExit", Palette::Shade.a);
    for (const Choice& choice : choices) {
        const auto button = AddButton(window, choice.Name, {{0, choice.Y}, MainButtonSize}, "");
        // Set as plain text and not as a term, so the caption stays the same whichever language is
        // on.
        button->Object->GetInChildren<Text>()->SetContent(choice.Caption);
        AddImage(button->Object, "Tick", {{28, 2}, Vec2(24), Anchor::Left}, "ui_check", Palette::Gold)
            ->Object->SetActive(Localization::Language() == choice.Language);
        // Captures copies, since the loop's variables are gone by the time of a click.
        button->OnClick.Add([window, button, language = choice.Language] {
            PlayButtonSound();
            Localization::SetLanguage(language);
            // Goes through all children of the window and skips those without a tick, such as the
            // title and the exit, so just the pressed button keeps its tick.
            for (const ObjectRef& other : window->Children())
                if (const ObjectRef tick = other->Child("Tick")) tick->SetActive(other == button->Object);
        });
    }
}

// The rainbow lies outside the colour filter, so it always shows true hues.
void BuildHueSlider(ObjectRef canvas) {
    constexpr int bands = 36;
    constexpr float width = 250;
    const auto slider = AddSlider(canvas, "ColorSlider", {{0, -42}, {width, 44}});
    // Stops at 358, because 359 would be the same red as 0.
    slider->MaxValue = ColorPalette::HueRange - 1;
    // The strip spans the knob's travel, so that the hue under the knob is the one chosen.
    const float travel = slider->Object->RequireChild("Handle Slide Area")->Rect()->Size().x;
    const float start = (width - travel) / 2;
    for (int band = 0; band < bands; ++band) {
        // If the travel were 210, the strip would start at 20, and band 18 would lie at 20 + 105 =
        // 125 with hue 18 * 359 / 36 = 179. The extra half unit of width makes neighbours overlap,
        // so that no seam shows.
        const Place place{{start + travel * static_cast<float>(band) / bands, 22},
                          {travel / bands + 0.5f, 6},
                          Anchor::Left,
                          Anchor::Left};
        AddImage(slider->Object, "Hue", place, {}, ColorOfHue(band * ColorPalette::HueRange / bands));
    }
    AddLabel(slider->Object, "ColorHueValue", {{0, 36}, {60, 18}}, "", Sized(Outlined, 14));
}

void BuildPalettePanel(ObjectRef canvas) {
    // Only half dimmed: the title screen is the preview.
    const ObjectRef window = AddSheet(canvas, "PalettePanel", "setting_palette", "PaletteExit", 0.45f);
    AddLabel(window, "PaletteHint", {{0, 82}, {280, 30}}, "palette_hint", Sized(Note, 12));
    for (int i = 0; i < ColorPalette::ColorCount; ++i) {
        // The integer division gives 2, so the five slots stand at -108, -54, 0, 54 and 108, even
        // about the middle.
        const Vec2 position{54 * (i - ColorPalette::ColorCount / 2), 36};
        // The card is the frame behind its button, at the same place; ColorPalette enables it for
        // the chosen slot alone.
        AddCard(window, fmt::format("C{}", i), {position, Vec2(52)}, Palette::Cream);
        AddImageButton(window, fmt::format("C{}Color", i), {position, RoundButtonSize}, "ui_card");
    }
}

void BuildIdentityPanel(ObjectRef canvas) {
    // Taller than the others, so that the time left under the status button keeps clear of the exit.
    const ObjectRef window = AddSheet(canvas, "SetNameAndAgePanel", "setting_identity", "SetNameButtonCancel",
                                      Palette::Shade.a, ButtonKind::Plain, 340);
    AddLabel(window, "IdentityHint", {{0, 66}, {260, 70}}, "identity_hint", Sized(Body, 14));
    // The button and its behaviour come from the identity code; only its place on the window is
    // set here.
    OstraRealName::UI::BuildRealNameInfoButton(window, {{0, -12}, MainButtonSize});
}

void BuildPrivacyPanel(ObjectRef canvas, Handle<MenuGate> gate) {
    // Dimmer and panel are siblings, and the gate opens and closes them as a pair.
    AddDimmer(canvas, "PrivacyPolicyBg");
    const ObjectRef panel = AddPopUp(canvas, "PrivacyPolicyPanel", {{0, 0}, {316, 520}});
    AddLabel(panel, "PrivacyTitle", {{0, 224}, {260, 36}}, "privacy_title", Title);
    const ObjectRef content = AddScrollView(panel, "PrivacyPolicyScroll", {{0, 10}, {284, 376}})->Content;
    const auto layout = content->Add<VerticalLayout>();
    layout->Padding = {8, 4};
    // The content grows with the text, whose length differs by language, and so gives the scroll
    // view its range.
    layout->FitsHeight = true;
    const auto text = AddLabel(content, "PrivacyText", {}, "privacy_text", Sized(Paragraph, 15));
    // Without this the text would let taps through, and the opener below could not tell that a
    // link was touched.
    text->CatchesPointer = true;
    text->Object->Add<TmpLinkOpener>();
    AddButton(panel, "PrivacyDeclineButton", {{-68, -218}, HalfButtonSize}, "privacy_decline")->OnClick.Add([gate] {
        gate->PrivacyPanelClose(false);
    });
    AddButton(panel, "PrivacyAcceptButton", {{68, -218}, HalfButtonSize}, "privacy_accept", ButtonKind::Main)
        ->OnClick.Add([gate] { gate->PrivacyPanelClose(true); });
}

}  // namespace

void BuildMenuScene() {
    GameObject::Create("CameraForColorbar")->Add<Camera>();
    const ObjectRef camera = AddMainCamera();
    camera->Add<CameraSetColor>();
    // Made before the controls, because several of them keep this handle for their clicks.
    const auto gate = GameObject::Create("MenuGate")->Add<MenuGate>();

    const ObjectRef canvas = AddCanvas("Canvas");
    BuildTitle(canvas);
    AddLinks(canvas, gate);
    BuildSettingsBar(canvas, gate);
    BuildLanguagePanel(canvas);
    BuildPalettePanel(canvas);
    BuildIdentityPanel(canvas);
    BuildPrivacyPanel(canvas, gate);
    const ObjectRef restored =
        AddCard(canvas, "RestoreInfoPanel", {{0, 30}, {220, 40}, Anchor::Top}, Palette::Violet)->Object;
    AddLabel(restored, "Text", Place::Fill(4), "restore_done");

    const ObjectRef unfiltered = AddCanvas("CanvasForColorBar", 1);
    // The canvas keeps its true colours while the main camera's hue is turned.
    unfiltered->Get<Canvas>()->IsFiltered = false;
    BuildHueSlider(unfiltered);
}

}  // namespace Tessimar
