#include "common/style/widgets.h"

#include <algorithm>

namespace Style {

using namespace Engine;

namespace {

// A button stands on a darker lip, so the middle of its face lies a little above that of its rectangle.
constexpr float FaceLift = 2;
constexpr float IconShare = 0.56f, TickBoxSize = 28, TrackHeight = 12, KnobSize = 30, ScrollbarWidth = 5;

struct ButtonLook {
    const char *Box, *Disc;
    Color Caption;
};

ButtonLook LookOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Main: return {"ui_button_gold", "ui_disc_gold", Palette::Ink};
        case ButtonKind::Danger: return {"ui_button_red", "ui_disc_red", Palette::Cream};
        default: return {"ui_button", "ui_disc", Palette::Cream};
    }
}

ObjectRef AddTouchable(ObjectRef parent, std::string name, const Place& place, Sprite sprite, Color tint = {}) {
    const Handle<Image> image = AddImage(parent, std::move(name), place, sprite, tint);
    image->CatchesPointer = true;
    return image->Object;
}

Place IconPlace() {
    return {{0, FaceLift}, {0, 0}, Vec2((1 - IconShare) / 2), Anchor::Center, Vec2(IconShare)};
}

Place CaptionPlace(float left, float right, float lift = 0) {
    return {{(left - right) / 2, lift}, {-left - right, -4}, {0, 0}, Anchor::Center, {1, 1}};
}

TextStyle FieldStyle(Color tint) {
    return {.Size = 16, .Tint = tint, .Horizontal = Align::Left, .Wraps = false, .IsRich = false};
}

// The fill never gets narrower than its own round ends.
ObjectRef AddTrack(ObjectRef parent, const Place& place, Color tint) {
    const ObjectRef track = AddImage(parent, "Background", place, "ui_bar", Palette::Ink)->Object;
    const float height = track->Rect()->Size().y;
    const ObjectRef area = AddRect(track, "Fill Area", {.Size = {-height, -4}, .Anchor = {0, 0}, .Stretch = {1, 1}});
    return AddImage(area, "Fill", {.Size = {height - 4, 0}, .Anchor = {0, 0}, .Stretch = {0, 1}}, "ui_bar", tint)
        ->Object;
}

}  // namespace

TextStyle Sized(TextStyle style, float size) {
    style.Size = size;
    return style;
}

TextStyle Tinted(TextStyle style, Color tint) {
    style.Tint = tint;
    return style;
}

TextStyle Aligned(TextStyle style, Align horizontal) {
    style.Horizontal = horizontal;
    return style;
}

Handle<Text> AddLabel(ObjectRef parent, std::string name, const Place& place, const std::string& term,
                      const TextStyle& style) {
    const Handle<Text> text = AddRect(parent, std::move(name), place)->Add<Text>(style);
    if (!term.empty()) text->SetTerm(term);
    return text;
}

Handle<Image> AddImage(ObjectRef parent, std::string name, const Place& place, Sprite sprite, Color tint) {
    return AddRect(parent, std::move(name), place)->Add<Image>(sprite, tint);
}

Handle<Image> AddBlocker(ObjectRef parent, std::string name, Color tint) {
    const auto blocker = AddTouchable(parent, std::move(name), Place::Fill(), {}, tint)->Get<Image>();
    blocker->Material.Look = Material::Effect::Shade;
    return blocker;
}

ObjectRef AddPanel(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef panel = AddTouchable(parent, std::move(name), place, "ui_panel");
    panel->Add<CanvasGroup>();
    return panel;
}

Handle<Image> AddCard(ObjectRef parent, std::string name, const Place& place, Color tint) {
    return AddImage(parent, std::move(name), place, "ui_card", tint);
}

// The card is added first, so that it is drawn under the letters.
Handle<Text> AddPlatedText(ObjectRef object, const TextStyle& style) {
    if (object->Rect())
        object->Add<Image>("ui_card", NoticePlate);
    else
        object->Add<SpriteRenderer>("ui_card", NoticePlate);
    return object->Add<Text>(style);
}

void FitPlate(ObjectRef object, Vec2 padding, float maxWidth) {
    constexpr float CanvasMargin = 8;
    const Handle<Text> text = object->Get<Text>();
    if (!object->Rect()) {
        object->Get<SpriteRenderer>()->DrawnSize = text->Measure() + 2.0f * padding;
        return;
    }
    for (ObjectRef above = object->Parent(); above; above = above->Parent()) {
        if (!above->Get<Canvas>()) continue;
        const float room = above->Rect()->Size().x - 2 * CanvasMargin;
        maxWidth = maxWidth > 0 ? std::min(maxWidth, room) : room;
        break;
    }
    // A text that wraps is wrapped as narrow as it goes in as many lines, so that its lines come out even.
    float widest = maxWidth > 0 ? maxWidth - 2 * padding.x : 0, narrowest = 0;
    Vec2 letters = text->Measure();
    if (widest > 0 && letters.x > widest) {
        const float height = text->Measure(widest).y;
        for (int halving = 0; halving < 10; ++halving) {
            const float middle = (widest + narrowest) / 2;
            (text->Measure(middle).y > height ? narrowest : widest) = middle;
        }
        letters = text->Measure(widest);
    }
    object->Rect()->SetSize(letters + 2.0f * padding);
}

Handle<Button> AddButton(ObjectRef parent, std::string name, const Place& place, const std::string& term,
                         ButtonKind kind) {
    const ButtonLook look = LookOf(kind);
    const Handle<Button> button = AddImageButton(parent, std::move(name), place, look.Box);
    button->IsMainAction = kind == ButtonKind::Main;
    const float size = std::clamp(button->Object->Rect()->Size().y * 0.38f, 14.0f, 24.0f);
    AddLabel(button->Object, "Text", CaptionPlace(10, 10, FaceLift), term,
             {.Size = size, .Tint = look.Caption, .LineSpacing = 1});
    return button;
}

Handle<Button> AddIconButton(ObjectRef parent, std::string name, const Place& place, Sprite icon, ButtonKind kind) {
    const Handle<Button> button = AddImageButton(parent, std::move(name), place, LookOf(kind).Disc);
    button->IsMainAction = kind == ButtonKind::Main;
    AddImage(button->Object, "Icon", IconPlace(), icon);
    return button;
}

Handle<Button> AddImageButton(ObjectRef parent, std::string name, const Place& place, Sprite sprite, Color tint) {
    return AddTouchable(parent, std::move(name), place, sprite, tint)->Add<Button>();
}

Handle<Toggle> AddToggle(ObjectRef parent, std::string name, const Place& place, const std::string& term) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, {}, Colors::Clear);
    const Place boxPlace{{TickBoxSize / 2 + 4, 0}, Vec2(TickBoxSize), Anchor::Left};
    const ObjectRef box = AddImage(object, "Background", boxPlace, "ui_field")->Object;
    const ObjectRef tick = AddImage(box, "Checkmark", Place::Fill(3), "ui_check", Palette::Gold)->Object;
    AddLabel(object, "Label", CaptionPlace(TickBoxSize + 12, 0), term, Aligned(Body, Align::Left));

    const Handle<Toggle> toggle = object->Add<Toggle>();
    toggle->SetLooks(tick, {});
    return toggle;
}

Handle<Toggle> AddIconToggle(ObjectRef parent, std::string name, const Place& place, Sprite icon) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, "ui_disc");
    const ObjectRef on = AddImage(object, "Icon", IconPlace(), icon)->Object;
    const ObjectRef off = AddImage(object, "Off", IconPlace(), icon, Colors::White.WithAlpha(0.4f))->Object;
    AddImage(off, "Strike", Place::Fill(-2), "ui_strike");

    const Handle<Toggle> toggle = object->Add<Toggle>();
    toggle->SetLooks(on, off);
    return toggle;
}

Handle<Slider> AddSlider(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, {}, Colors::Clear);
    const ObjectRef fill =
        AddTrack(object, Place::Row(0, TrackHeight, 0.5f, (KnobSize - TrackHeight) / 2), Palette::Gold);
    const ObjectRef area = AddRect(object, "Handle Slide Area", Place::Row(0, KnobSize, 0.5f, KnobSize / 2));
    const ObjectRef knob = AddImage(area, "Handle", {{0, 0}, Vec2(KnobSize)}, "ui_disc_gold")->Object;

    const Handle<Slider> slider = object->Add<Slider>();
    slider->SetLooks(fill, knob);
    return slider;
}

Handle<Slider> AddProgressBar(ObjectRef parent, std::string name, const Place& place, Color tint) {
    const ObjectRef object = AddRect(parent, std::move(name), place);
    const Handle<Slider> bar = object->Add<Slider>();
    bar->IsInteractable = false;
    bar->SetLooks(AddTrack(object, Place::Fill(), tint), {});
    return bar;
}

Handle<ScrollView> AddScrollView(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, {}, Colors::Clear);
    const ObjectRef viewport = AddRect(object, "Viewport");
    viewport->Add<Clip>();

    const Handle<ScrollView> view = object->Add<ScrollView>();
    view->Content = AddRect(viewport, "Content", {{0, 0}, {0, 0}, Anchor::TopLeft, Anchor::Top, {1, 0}});
    const Place barPlace{{0, 0}, {ScrollbarWidth, -8}, Anchor::BottomRight, Anchor::Center, {0, 1}};
    view->Bar = AddImage(object, "Scrollbar", barPlace, "ui_bar", Palette::Ink.WithAlpha(0.6f))->Object;
    AddImage(view->Bar, "Thumb", Place::Fill(), "ui_bar", Palette::Lavender);
    return view;
}

Handle<TextField> AddTextField(ObjectRef parent, std::string name, const Place& place,
                               const std::string& placeholderTerm) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, "ui_field");
    const Handle<TextField> field = object->Add<TextField>();
    const TextStyle hint = FieldStyle(Palette::Lavender.WithAlpha(0.6f));
    field->Placeholder = AddLabel(object, "Placeholder", CaptionPlace(10, 10), placeholderTerm, hint)->Object;
    field->Label = AddLabel(object, "Text", CaptionPlace(10, 10), "", FieldStyle(Palette::Cream));
    return field;
}

Handle<Dropdown> AddDropdown(ObjectRef parent, std::string name, const Place& place) {
    const ObjectRef object = AddTouchable(parent, std::move(name), place, "ui_field");
    AddImage(object, "Arrow", {{-18, 0}, {18, 18}, Anchor::Right}, "ui_down");

    const Handle<Dropdown> dropdown = object->Add<Dropdown>();
    dropdown->Caption = AddLabel(object, "Label", CaptionPlace(10, 32), "", FieldStyle(Palette::Cream));
    dropdown->BuildRow = [](ObjectRef list, const std::string& option) {
        const ObjectRef row = AddButton(list, option, {.Size = {100, 42}}, "")->Object;
        row->RequireChild("Text")->Get<Text>()->SetContent(option);
        return row;
    };
    return dropdown;
}

}  // namespace Style
