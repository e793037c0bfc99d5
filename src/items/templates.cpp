/*
 * Builds a table from object names to recipes, so that creating an object by one of these names
 * yields it with its picture, tag, collider and behaviour. Prop and Touching turn a few arguments
 * into a recipe, Touching doing its own part and then running Prop; objects that need children,
 * interface parts or settings on a component have a Build function of their own.
 * RegisterItemTemplates hands over the whole table in one call, which has to come before anything
 * asks for one of the names.
 */
#include "items/templates.h"

#include "common/style/palette.h"
#include "common/style/widgets.h"
#include "items/components/bounce_ball.h"
#include "items/components/followers.h"
#include "items/components/shots.h"
#include "items/components/strikes.h"
#include "items/components/weapons.h"
#include "items/item_tools.h"
#include "player/movement/attachments.h"

namespace Tessimar {
namespace {

using Build = std::function<void(ObjectRef)>;

// Shared by the arrow, the wand's shot, the snowball and the star; the shell, the petals and the
// fish bring smaller radii of their own.
constexpr float ShotRadius = 0.11f;

// A null animation means a still picture: the object then gets no Animator at all.
void Dress(ObjectRef object, const char* sprite, const char* animation) {
    object->Add<SpriteRenderer>(sprite);
    if (animation) object->Add<Animator>(animation);
}

// A picture, perhaps animated, and the components that give it a behaviour.
template <class... Components>
Build Prop(const char* sprite, const char* animation = nullptr) {
    // The closure copies the two pointers, not the text behind them, and may run long after this
    // call returns. The names passed in must therefore outlive the registration, as string
    // literals do.
    return [=](ObjectRef object) {
        // The picture and the animator go on first, then the components in the order they are
        // listed, so a component that looks for either finds it. With an empty list the fold does
        // nothing and a bare prop is left.
        Dress(object, sprite, animation);
        (object->Add<Components>(), ...);
    };
}

// A prop that others feel, by its tag, within a radius.
template <class... Components>
Build Touching(const char* tag, float radius, const char* sprite, const char* animation = nullptr) {
    return [=](ObjectRef object) {
        // Tag and collider are in place before Prop adds the components, so a component may rely
        // on both from its first moment.
        object->SetTag(tag);
        object->Add<CircleCollider>(radius);
        Prop<Components...>(sprite, animation)(object);
    };
}

Build Sparks(const char* sprite, Color color, int count) {
    return [=](ObjectRef object) {
        object->Add<Particles>(
            ParticleStyle{.Sprite = sprite, .StartColor = color, .Burst = count, .Size = {0.08f, 0.15f}, .Spin = 240});
    };
}

// Add<Components>() can pass no settings, so the shell's component is added by hand, where its
// flag can be set.
void BuildShell(ObjectRef object) {
    Touching(DeadlyTag, 0.07f, "item_shell")(object);
    object->Add<buliteCtrl>()->IsDestroyStone = true;
}

// The child's depth of -0.1 brings the number in front of the sight's picture, since smaller z is
// nearer the viewer.
void AddCounter(ObjectRef gun, std::string name, Vec2 position, Color tint) {
    const ObjectRef counter = GameObject::Create(std::move(name), gun);
    counter->SetLocalPosition({position, -0.1f});
    counter->Add<Text>(TextStyle{.Size = 0.17f, .Tint = tint, .Outline = Palette::Ink});
}

void BuildGun(ObjectRef object) {
    Touching<shootGunCtrl>("Untagged", 0.2f, "item_sight")(object);
    GameObject::Create("shootOut", object)->Add<SpriteRenderer>("item_sight_ring");
    AddCounter(object, "leftBulite", {0.25f, -0.23f}, Palette::Gold);
    AddCounter(object, "killNumber", {0.25f, 0.23f}, Palette::Blood);
}

// Prop rather than Touching, because the ball takes a box in place of the circle and no tag of its
// own.
void BuildBall(ObjectRef object) {
    Prop<bounceBallCtrl>("item_ball", "Item/Ball")(object);
    // Narrower than a cell, or it would rebound from the sides of its own corridor.
    object->Add<BoxCollider>(Vec2(0.2f));
}

void BuildMine(ObjectRef object) {
    object->SetTag("touchBomb");
    Prop<boomberBuliteCtrl>("item_mine", "Item/Breathe")(object);
    // Armed when it lands.
    object->Add<BoxCollider>(Vec2(0.18f))->SetEnabled(false);
}

// Grows to the size of the blast it announces.
void BuildBombMark(ObjectRef object) {
    // The picture is 0.8 across at scale 1, so at the starting scale of 0.4 it shows 0.32 across,
    // and a tween to scale 1 brings it to the full 0.8.
    object->Add<SpriteRenderer>("item_target")->DrawnSize = Vec2(0.8f);
    object->SetLocalScale(0.4f);
}

void BuildRewardSpark(ObjectRef object) {
    object->Add<SpriteRenderer>("fx_star", Palette::Gold)->DrawnSize = Vec2(0.11f);
    object->Add<Animator>("Item/Spin");
    GameObject::Create("trail", object)->Add<TrailRenderer>(0.1f, 0.3f, Palette::Gold);
}

// The particles live at most 0.55 seconds and DestroyWhenDone is set, so whoever creates the burst
// need not clean it up.
void BuildRewardBurst(ObjectRef object) {
    object->Add<Particles>(ParticleStyle{.Sprite = "fx_spark",
                                         .StartColor = Palette::Gold,
                                         .Burst = 18,
                                         .Lifetime = {0.5f, 0.55f},
                                         .Speed = {0.9f, 1},
                                         .Size = {0.1f, 0.16f},
                                         .DestroyWhenDone = true});
}

// A notice by the role, on a plate of its own: it may rise over a white wall.
void BuildNeedDiamondText(ObjectRef object) {
    // Scale zero, set below, keeps the finished notice invisible until something scales it up.
    Style::AddPlatedText(object, Style::Sized(Style::Body, 0.15f));
    object->SetLocalScale(0);
}

// It hangs down from its anchor, to clear the level's number.
// A heart on its way from the bar to the counters, when it is spent as balls.
void BuildHeartFlight(ObjectRef object) {
    object->Add<RectTransform>(Place{.Size = {26, 26}});
    object->Add<Image>("Heart3");
}

void BuildCountdown(ObjectRef object) {
    object->Add<RectTransform>(Place{{0, 0}, {38, 44}, Anchor::TopRight, Anchor::TopRight});
    object->Add<Text>(Style::Tinted(Style::Outlined, Palette::Danger))->Style.Vertical = VerticalAlign::Bottom;
    Style::AddImage(object, "Icon", {{-12, 11}, {22, 22}, Anchor::BottomLeft}, "chiZaoPill");
}

}  // namespace

// The keys are plain text, so a name changed here must change wherever an object is created by it;
// the flower's dash, for one, asks for boomTarget by its path.
void RegisterItemTemplates() {
    // One recipe serves all eight petal names. Those names differ in nothing else, so the template
    // itself gives a petal no direction.
    const Build petal = Touching(DeadlyTag, 0.045f, "item_petal", "Item/Spin");
    RegisterTemplates({
        {"Item/_Prefab/shield", Prop<shieldCtrl>("item_bubble", "Item/Breathe")},
        {"Item/_Prefab/bow", Prop<bowCtrl>("item_bow", "Item/Bow")},
        {"Item/_Prefab/diamondWandAttach", Prop<diamondWandCtrl>("item_wand")},
        {"Item/_Prefab/snowMan", Prop<snowManCtrl>("item_snowman", "Item/Breathe")},
        {"Item/_Prefab/tank", Prop<tankCtrl>("item_tank")},
        {"Item/_Prefab/battery", Touching<AttachAttackCtrl>(DeadlyTag, 0.21f, "item_charge_a", "Item/Crackle")},
        {"Item/_Prefab/saw", Touching<AttachAttackCtrl>(DeadlyTag, 0.27f, "item_saw", "Item/Spin")},
        {"Item/_Prefab/flashCircle", Touching<AttachAttackCtrl>(DeadlyTag, 0.4f, "item_flash_ring", "Item/Orbit")},
        {"Item/_Prefab/shootGun", BuildGun},
        {"Item/_Prefab/wing", Prop("item_wings", "Item/Flap")},

        // Only the tank's shell is stopped by walls; the rest would rarely hit anything in a maze.
        {"Item/_Prefab/bulite", BuildShell},
        {"Item/_Prefab/bowBulite", Touching(DeadlyTag, ShotRadius, "item_arrow")},
        {"Item/_Prefab/diamondWandBulite", Touching("diamondWandBulite", ShotRadius, "item_wand_shot", "Item/Spin")},
        {"Item/_Prefab/snowBall", Touching("snowBallBulite", ShotRadius, "item_snowball")},
        {"starBulite", Touching(DeadlyTag, ShotRadius, "starUp")},
        {"bookFlowerBuliteUp", petal},
        {"bookFlowerBuliteDown", petal},
        {"bookFlowerBuliteRight", petal},
        {"bookFlowerBuliteLeft", petal},
        {"bookFlowerBuliteLU", petal},
        {"bookFlowerBuliteRU", petal},
        {"bookFlowerBuliteLD", petal},
        {"bookFlowerBuliteRD", petal},

        {"balloonFowllow", Prop<ballonCtrl>("balloon1", "Item/Sway")},
        {"Item/_Prefab/smallDragon", Prop<dragonFollowCtrl>("item_dragon_up", "Item/Dragon")},
        {"Item/_Prefab/diamondGremlin", Prop<diamondGremlinGtrl>("item_gremlin", "Item/Breathe")},
        {"Item/_Prefab/scarecrow", Prop<scarecrowCtrl>("item_scarecrow", "Item/Sway")},
        {"Item/_Prefab/hammer", Prop("item_hammer")},
        {"Item/_Prefab/fishBulite", Touching(DeadlyTag, 0.075f, "fish_0", "Item/Breathe")},
        {"Item/_Prefab/nuclearCircle", Touching(DeadlyTag, 0.1f, "item_shockwave")},
        {"Item/_Prefab/snowFlower", Prop("item_ice")},
        {"Item/_Prefab/spiderNet", Prop("item_net")},
        {"Item/_Prefab/bounceBall", BuildBall},
        {"Item/_Prefab/boomTouch", BuildMine},
        {"Item/_Prefab/BigChest", Touching("Untagged", 0.12f, "item_chest")},
        {"Item/_Prefab/heartToBlood", BuildHeartFlight},

        {"Ef/_Prefab/boomCircle", Touching<boomCircleCtrl>(DeadlyTag, 0.06f, "item_blast")},
        {"Ef/_Prefab/boomTarget", BuildBombMark},
        {"Ef/_Prefab/lightning", Touching<lightningCtrl>("Untagged", 0.16f, "item_bolt_a", "Item/Bolt")},
        {"Ef/_Prefab/KeyMoving", Prop("keyRandom", "Item/Spin")},
        {"Ef/_Prefab/ChestItemOut", BuildRewardSpark},
        {"Partical/CircleParti", BuildRewardBurst},
        {"speedBoom", Sparks("fx_shard", Color::Hex(0xFF8AC4), 14)},
        {"Font/moreDiamondText", BuildNeedDiamondText},
        {"Ui/Times", BuildCountdown},
    });
}

}  // namespace Tessimar
