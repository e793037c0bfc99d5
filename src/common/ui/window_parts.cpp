#include "common/ui/window_parts.h"

#include <algorithm>

namespace OstraCommon::UI::WindowParts {
namespace {

constexpr Vec2 ButtonSize{128, 46};
constexpr float ButtonGap = 12;
constexpr float TextSlack = 12, ShortestBody = 56, TallestPanel = 600;

}  // namespace

void MakeShade(ObjectRef root) {
    root->Add<RectTransform>(Place::Fill());
    root->Add<Window>();
    Style::AddBlocker(root, "shade");
}

ObjectRef AddWindow(ObjectRef root, std::string panelName, float width, float height) {
    MakeShade(root);
    return Style::AddPanel(root, std::move(panelName), {{0, 0}, {width, height}});
}

ObjectRef AddButtonRow(ObjectRef parent, std::string name) {
    const ObjectRef row = AddRect(parent, std::move(name), Place::Row(Margin + ButtonSize.y / 2, ButtonSize.y, 0));
    row->Add<HorizontalLayout>(ButtonGap);
    return row;
}

Handle<Button> AddRowButton(ObjectRef row, std::string name, const std::string& term, Style::ButtonKind kind) {
    return Style::AddButton(row, std::move(name), {{0, 0}, ButtonSize}, term, kind);
}

void FitToText(ObjectRef panel, Handle<Text> text) {
    const Vec2 room = text->Object->Rect()->Size();
    const float needed = std::max(text->Measure(room.x).y + TextSlack, ShortestBody);
    panel->Rect()->SetHeight(std::min(panel->Rect()->Size().y + needed - room.y, TallestPanel));
}

}  // namespace OstraCommon::UI::WindowParts
