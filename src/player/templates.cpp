/*
 * Fills bare objects with components and children, and registers each builder under the name by
 * which the object is later asked for. RegisterPlayerTemplates hands over a fixed table first and
 * then adds one entry for each friend. The builders keep nothing between calls, and only the
 * role's reads the game state, taking its animation from the role face chosen at that moment.
 * Child names and template names are plain strings, so a changed name must also change wherever it
 * is looked up.
 */
#include "player/templates.h"

#include "common/style/widgets.h"
#include "core/data_manager.h"
#include "items/components/followers.h"
#include "player/movement/move_ctrl.h"
#include "player/roles/bomb.h"
#include "player/roles/role_face.h"
#include "player/stats/counters.h"
#include "player/stats/money_system.h"

namespace Tessimar {

namespace {

// With a monster's or the exit's, this stays under a cell, so nothing reaches the role from the next corridor.
constexpr float RoleRadius = MoveCtrl::RoleRadius;

// One id yields three names: "Imp" gives the template "Girl/_Prefab/Imp", the sprite
// "friend_Imp_asleep" and the animation "Girl/Imp".
constexpr const char* Friends[] = {"Imp", "Cactus", "Key", "Star", "Candle", "Candy", "Purse", "Lantern"};

// The place is relative to the parent, so a child follows its creature about.
ObjectRef AddChild(ObjectRef parent, std::string name, Vec3 place) {
    const ObjectRef child = GameObject::Create(std::move(name), parent);
    child->SetLocalPosition(place);
    return child;
}

void AddShadow(ObjectRef creature) {
    AddChild(creature, "shadow", {0, -0.125f, 2})->Add<SpriteRenderer>("fx_shadow");
}

void BuildRole(ObjectRef role) {
    role->SetTag("Player");
    role->Add<SpriteRenderer>();
    // With no role chosen yet the animator gets an empty path instead of reading through an empty
    // handle.
    const Handle<RoleFace> face = Game().NowRoleFace;
    role->Add<Animator>(face ? face->GetAnimaPath() : "");
    role->Add<CircleCollider>(RoleRadius, Contact::Solid);
    role->Add<MoveCtrl>();

    AddShadow(role);
    // The trail starts switched off; whatever wants it shown has to enable it.
    AddChild(role, "trail", {0, 0, 1})
        ->Add<TrailRenderer>(0.2f, 0.45f, Palette::Diamond.WithAlpha(0.6f))
        ->SetEnabled(false);
    AddChild(role, "roleFace", {0.12f, 0.28f, -3})->Add<SpriteRenderer>();

    const ObjectRef light = AddChild(role, "lightCircle", {0, 0, 2.1f});
    light->SetLocalScale(3);
    light->Add<SpriteRenderer>("fx_glow", Color::Hex(0xFFE9B0, 0.3f))->DrawnSize = Vec2(CellPitch);

    const ObjectRef money = AddChild(role, "moneyText", {0, 0.26f, -3});
    // An alpha of 0 keeps the text invisible until a change of the count is shown.
    money->Add<Text>(Style::Tinted(Style::Sized(Style::Outlined, 0.15f), Palette::Cream.WithAlpha(0)));
    money->Add<MoneyTextCtrl>();
}

void BuildFriend(ObjectRef object, const std::string& id) {
    object->Add<SpriteRenderer>("friend_" + id + "_asleep");
    object->Add<Animator>("Girl/" + id);
    object->Add<CircleCollider>(RoleRadius);
    AddShadow(object);
}

// It unfolds from a sliver.
void BuildTomb(ObjectRef tomb) {
    // Only the width starts at a tenth; the height is full from the beginning.
    tomb->SetLocalScale({0.1f, 1, 1});
    tomb->Add<SpriteRenderer>("tomb");
    tomb->Add<Particles>(ParticleStyle{.Sprite = "fx_puff", .StartColor = Palette::Lavender, .Burst = 12});
}

void BuildHeart(ObjectRef heart) {
    heart->Add<RectTransform>(Place{{0, 0}, {26, 26}, Anchor::TopLeft});
    heart->Add<Image>("Heart3");
    heart->Add<KeepsNoticesClear>();
}

// Hangs from the top edge's middle, so that a notice reads across the screen's centre whichever counter it is for.
// It sinks over the room's top wall, so it stands on a plate.
void BuildCounterNotice(ObjectRef notice) {
    notice->Add<RectTransform>(Place{{0, 0}, {0, 0}, Anchor::Top});
    Style::AddPlatedText(notice, Style::Sized(Style::Body, 15));
}

void BuildKeyTip(ObjectRef tip) {
    tip->Add<RectTransform>(Place{{0, 0}, {96, 24}, Anchor::BottomRight, Anchor::BottomRight});
    Style::AddLabel(tip, "Text", Place::Fill(), "", Style::Note);
}

void BuildBomb(ObjectRef bomb) {
    bomb->Add<SpriteRenderer>("bomb_lit");
    bomb->Add<Animator>("fireBoomber");
    bomb->Add<FireBoomber>();
}

void BuildWagon(ObjectRef wagon) {
    wagon->Add<SpriteRenderer>("trainBody");
    wagon->Add<trainBodyCtrl>();
}

}  // namespace

void RegisterPlayerTemplates() {
    RegisterTemplates({
        {"Role", BuildRole},
        {"tomb", BuildTomb},
        {"trainBody", BuildWagon},
        {"fireBoomber", BuildBomb},
        {"BomberCountText", [](ObjectRef text) { text->Add<Text>(Style::Sized(Style::Outlined, 0.16f), "3"); }},
        {"ComboFont", [](ObjectRef text) { text->Add<Text>(Style::Sized(Style::Outlined, 1.15f)); }},
        {"Font/moreDiamondUiText", BuildCounterNotice},
        {"Ui/heartUI", BuildHeart},
        {"Ui/KeyTip", BuildKeyTip},
    });
    // Copying the id into a string lets the lambda keep its own. A captured reference would
    // outlive the loop variable and dangle when the template is used.
    for (const std::string id : Friends)
        RegisterTemplates({{"Girl/_Prefab/" + id, [id](ObjectRef object) { BuildFriend(object, id); }}});
}

}  // namespace Tessimar
