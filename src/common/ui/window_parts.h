// The frame that the library's windows share: a shade that stops fingers, and on it a panel with a title at the top,
// a row of buttons at the bottom and a body between them.
#pragma once

#include "common/style/widgets.h"

namespace OstraCommon::UI::WindowParts {

using namespace Engine;

inline constexpr float Width = 332, Margin = 20;
inline constexpr float TitleHeight = 64, FooterHeight = 82;

inline constexpr TextStyle TitleStyle{.Size = 21, .Tint = Palette::Cream};
inline constexpr Place TitlePlace{{0, -36}, {-2 * Margin, 32}, Anchor::TopLeft, Anchor::Center, {1, 0}};
inline constexpr Place BodyPlace{{0, (FooterHeight - TitleHeight) / 2},
                                 {-2 * Margin, -TitleHeight - FooterHeight},
                                 Anchor::BottomLeft,
                                 Anchor::Center,
                                 {1, 1}};

// Makes the template's root a window, with a full-screen shade.
void MakeShade(ObjectRef root);

// The same, and returns the panel on it.
ObjectRef AddWindow(ObjectRef root, std::string panelName, float width = Width, float height = 240);

// The buttons that are shown stand side by side, centred.
ObjectRef AddButtonRow(ObjectRef parent, std::string name);
Handle<Button> AddRowButton(ObjectRef row, std::string name, const std::string& term,
                            Style::ButtonKind kind = Style::ButtonKind::Plain);

// Makes the panel as high as the text in its body needs.
void FitToText(ObjectRef panel, Handle<Text> text);

}  // namespace OstraCommon::UI::WindowParts
