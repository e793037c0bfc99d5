// The game's look for the engine's controls. Every screen is built from these, so they all match. A canvas is 640
// units high and about 360 wide; keep touch targets at 44 units or more and text at 12 or more.
//
// Wherever a term is asked for, "" leaves the text empty for SetContent. None of these plays a sound.
#pragma once

#include <string>

#include "common/style/palette.h"
#include "engine/engine.h"

namespace Style {

using Engine::Handle;
using Engine::ObjectRef;
using Engine::Place;

inline constexpr Engine::TextStyle Title{.Size = 26, .Tint = Palette::Cream};
inline constexpr Engine::TextStyle Body{.Size = 16, .Tint = Palette::Cream};
inline constexpr Engine::TextStyle Note{.Size = 14, .Tint = Palette::Lavender};
inline constexpr Engine::TextStyle Paragraph{
    .Size = 14, .Tint = Palette::Cream, .Horizontal = Engine::Align::Left, .Vertical = Engine::VerticalAlign::Top};

// For text over pictures.
inline constexpr Engine::TextStyle Outlined{.Size = 18, .Tint = Palette::Cream, .Outline = Palette::Ink};

// One of the styles above in another size, colour or alignment.
Engine::TextStyle Sized(Engine::TextStyle style, float size);
Engine::TextStyle Tinted(Engine::TextStyle style, Engine::Color tint);
Engine::TextStyle Aligned(Engine::TextStyle style, Engine::Align horizontal);

Handle<Engine::Text> AddLabel(ObjectRef parent, std::string name, const Place& place, const std::string& term,
                              const Engine::TextStyle& style = Body);

// Lets fingers through.
Handle<Engine::Image> AddImage(ObjectRef parent, std::string name, const Place& place, Engine::Sprite sprite,
                               Engine::Color tint = {});

// Fills its parent and stops fingers.
Handle<Engine::Image> AddBlocker(ObjectRef parent, std::string name, Engine::Color tint = Palette::Shade);

// A rounded, framed window ("ui_panel") with a CanvasGroup. It stops fingers.
ObjectRef AddPanel(ObjectRef parent, std::string name, const Place& place);

// A plain rounded box ("ui_card", white, so the tint is its colour) for tiles, rows and bars.
Handle<Engine::Image> AddCard(ObjectRef parent, std::string name, const Place& place,
                              Engine::Color tint = Palette::Dusk);

// A panel has one Main button: it is gold, and the focus starts on it.
enum class ButtonKind { Main, Plain, Danger };

// The caption is the child "Text".
Handle<Engine::Button> AddButton(ObjectRef parent, std::string name, const Place& place, const std::string& term,
                                 ButtonKind kind = ButtonKind::Plain);

// Round, with its picture in the child "Icon". The kit's own: "ui_close", "ui_check", "ui_left", "ui_right", "ui_down".
Handle<Engine::Button> AddIconButton(ObjectRef parent, std::string name, const Place& place, Engine::Sprite icon,
                                     ButtonKind kind = ButtonKind::Plain);

// A button that is nothing but its picture.
Handle<Engine::Button> AddImageButton(ObjectRef parent, std::string name, const Place& place, Engine::Sprite sprite,
                                      Engine::Color tint = {});

// A tick box at the left of the rectangle, and the caption "Label" beside it.
Handle<Engine::Toggle> AddToggle(ObjectRef parent, std::string name, const Place& place, const std::string& term);

// Round; while off, the icon is dimmed and struck through.
Handle<Engine::Toggle> AddIconToggle(ObjectRef parent, std::string name, const Place& place, Engine::Sprite icon);

Handle<Engine::Slider> AddSlider(ObjectRef parent, std::string name, const Place& place);

// A slider that only shows its value.
Handle<Engine::Slider> AddProgressBar(ObjectRef parent, std::string name, const Place& place,
                                      Engine::Color tint = Palette::Gold);

// Holds "Viewport/Content" and "Scrollbar". Give the content a layout with FitsHeight.
Handle<Engine::ScrollView> AddScrollView(ObjectRef parent, std::string name, const Place& place);

// Holds "Text" and "Placeholder".
Handle<Engine::TextField> AddTextField(ObjectRef parent, std::string name, const Place& place,
                                       const std::string& placeholderTerm);

Handle<Engine::Dropdown> AddDropdown(ObjectRef parent, std::string name, const Place& place);

// What a notice over a room stands on: dark enough that cream letters read on it over anything behind, a room's
// white walls and clouds included.
inline constexpr Engine::Color NoticePlate = Palette::Ink.WithAlpha(0.85f);

// Makes `object` a notice on a plate: a rounded card of NoticePlate, and its text over it, in the object's own
// rectangle on a canvas or around its position in the world. Size it with FitPlate once its text is set.
Handle<Engine::Text> AddPlatedText(ObjectRef object, const Engine::TextStyle& style);

// Makes a notice's plate as large as its letters and `padding` round them. On a canvas the plate is the object's
// rectangle, at most `maxWidth` wide and never nearer a side of the canvas than a margin; past that the text wraps.
// In the world the text keeps to its lines, and the plate is the card's drawn size.
void FitPlate(ObjectRef object, Engine::Vec2 padding, float maxWidth = 0);

}  // namespace Style
