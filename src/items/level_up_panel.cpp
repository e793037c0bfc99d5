/*
 * Builds the hidden level-up panel with its title, three item cards, info text and hint, and
 * changes how a card looks when selected. The parts are connected by object names:
 * ShowCardSelected looks for "Frame" and ShowTakeHint for "PassivePropHint", so a renamed object
 * must be renamed in both places.
 */
#include "items/level_up_panel.h"

#include "common/style/palette.h"
#include "common/style/widgets.h"

namespace Tessimar {
namespace {

constexpr int CardCount = 3;
constexpr float CardPitch = 94;
constexpr Vec2 CardSize{86, 104};
constexpr float SelectedScale = 1.05f;

// The button is the item's picture, so its card lies behind it as a sibling.
void AddChoice(ObjectRef layout, int index) {
    // Centres the row: indices 0, 1 and 2 give -94, 0 and 94.
    const float x = CardPitch * float(index - CardCount / 2);
    const ObjectRef slot = AddRect(layout, fmt::format("Slot{}", index), {{x, 0}, CardSize});
    Style::AddCard(slot, "Frame", Place::Fill(-3), Palette::Gold)->SetEnabled(false);
    Style::AddCard(slot, "Card", Place::Fill(), Palette::Violet);
    const auto button =
        Style::AddImageButton(slot, fmt::format("PassivePropPanelItem{}", index), Place::Fill(8), Sprite());
    // Only the first card is marked, so the panel has a single main action.
    button->IsMainAction = index == 0;
}

}  // namespace

ObjectRef BuildPassivePropPanel(ObjectRef parent) {
    const ObjectRef panel = Style::AddPanel(parent, "PassivePropPanel", {{0, 20}, {316, 330}});
    Style::AddLabel(panel, "PassivePropTitle", Place::Row(-40, 40, 1, 16), "levelUp_title",
                    Style::Tinted(Style::Title, Palette::Gold));
    const ObjectRef layout = AddRect(panel, "PassivePropLayout", Place::Row(-128, CardSize.y, 1));
    for (int index = 0; index < CardCount; ++index) AddChoice(layout, index);
    Style::AddLabel(panel, "PassivePropPanelInfoTMP", Place::Row(88, 92, 0, 20), "");
    Style::AddLabel(panel, "PassivePropHint", Place::Row(28, 22, 0, 16), "levelUp_tap_again", Style::Note)
        ->SetEnabled(false);
    panel->SetLocalScale(0);
    return panel;
}

void ShowCardSelected(ObjectRef card, bool isSelected) {
    // `card` is the picture button. Scaling its parent slot makes the frame, the backing card and
    // the picture grow together.
    const ObjectRef slot = card->Parent();
    card->Get<Image>()->Material.Look = isSelected ? Material::Effect::Outline : Material::Effect::Plain;
    slot->RequireChild("Frame")->Get<Image>()->SetEnabled(isSelected);
    slot->SetLocalScale(isSelected ? SelectedScale : 1);
}

void ShowTakeHint(bool isShown) {
    GameObject::Require("PassivePropHint")->Get<Text>()->SetEnabled(isShown);
}

}  // namespace Tessimar
