/*
 * Puts creatures together from a sprite, an animator, a shadow, a collider and a monsterCtrl, and
 * registers the templates that build them. Registration only stores a builder under a path; the
 * objects come later, when that path is created. The particle bursts work the same way, each
 * pairing a style function with a colour.
 */
#include "monsters/core/monster_parts.h"

#include "common/style/palette.h"
#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "monsters/core/monster_ctrl.h"
#include "monsters/core/monster_kinds.h"
#include "player/stats/heart_system.h"
#include "world/grid/block.h"

namespace Tessimar {
namespace {

constexpr Vec2 ShadowSize{0.24f, 0.08f};
constexpr float ShadowDrop = 0.13f, ShadowDepth = 3.6f;

Template Burst(const std::string& name, ParticleStyle (*style)(Color), Color color) {
    // Name, style and colour are bound here and used at each creation. DestroyWhenDone lets the
    // burst remove itself, so whoever creates it needn't keep it.
    return {"Partical/" + name,
            [=](ObjectRef object) { object->Add<Particles>(style(color))->Style.DestroyWhenDone = true; }};
}

ParticleStyle Splash(Color color) {
    return {.Sprite = "fx_dot",
            .StartColor = color,
            .Burst = 22,
            .Lifetime = {0.45f, 0.8f},
            .Speed = {0.6f, 2},
            .Size = {0.06f, 0.14f},
            .Drag = 3};
}

ParticleStyle Splinters(Color color) {
    return {.Sprite = "fx_shard", .StartColor = color, .Burst = 9, .Lifetime = {0.2f, 0.4f}, .Spin = 400};
}

ParticleStyle Poof(Color color) {
    return {.Sprite = "fx_puff",
            .StartColor = color,
            .Burst = 8,
            .Speed = {0.3f, 0.8f},
            .Size = {0.18f, 0.28f},
            .Spin = 120,
            .Drag = 2};
}

}  // namespace

bool IsObstacle(ObjectRef object) {
    return object->Tag() == CellTag::Stone || object->Tag() == "door";
}

Sprite SnowBallSprite(int degree) {
    // Degree 2 gives "becomeSnowBall2". Degree 0 is the thawed monster, which SetSnowDegreeNum
    // draws with its own sprite.
    return "becomeSnowBall" + std::to_string(degree);
}

void HurtRole() {
    if (Game().HeartSystem) Game().HeartSystem->MinusOneBlood();
}

void BurstShot(ObjectRef shot, const std::string& burstPath) {
    // The burst takes its place from the shot, so it is created before the shot is destroyed.
    MyTools::CreateGameObject(burstPath, shot->Position())->SetName("parti");
    shot->Tweens().Kill();
    shot->Destroy();
}

void AddAnimatedSprite(ObjectRef object, Sprite sprite, const std::string& controller) {
    object->Add<SpriteRenderer>(sprite);
    object->Add<Animator>("Monster/Anima/" + controller);
}

// Drop and size grow with the width, but the depth doesn't: 2 cells give a drop of 0.26 and a
// shadow of 0.48 by 0.16.
ObjectRef AddShadow(ObjectRef object, float cells) {
    const ObjectRef shadow = GameObject::Create("shadow", object);
    shadow->SetLocalPosition({0, -ShadowDrop * cells, ShadowDepth});
    shadow->Add<SpriteRenderer>("fx_shadow")->DrawnSize = ShadowSize * cells;
    return shadow;
}

void BuildCreature(ObjectRef object, Sprite sprite, const std::string& controller, const char* tag, float radius) {
    object->SetTag(tag);
    AddAnimatedSprite(object, sprite, controller);
    // The shadow follows the width of the picture, so a sprite 1.5 times CellPitch wide gets a
    // shadow for 1.5 cells. The collider doesn't; its radius is given separately.
    AddShadow(object, sprite.WorldSize().x / CellPitch);
    object->Add<CircleCollider>(radius);
    object->Add<monsterCtrl>();
}

void RegisterKindTemplate(const MonsterKind& kind, const std::string& controller, void (*addParts)(ObjectRef)) {
    // Everything is captured by value because the builder outlives this call. An Id of "snail"
    // makes the sprite "monster_snail".
    const auto build = [sprite = std::string("monster_") + kind.Id, controller, addParts](ObjectRef object) {
        BuildCreature(object, sprite, controller);
        // Runs last, so it finds the picture, shadow, collider and monsterCtrl already in place.
        if (addParts) addParts(object);
    };
    RegisterTemplates({{MyTools::PathOfMonsterPrefab + kind.TemplateName, build}});
}

// Burst adds "Partical/" to its names, so "CorpseFragmentPartical" is found under the path that
// CreateDeathBurst asks for. "noWay" is registered without a prefix.
void RegisterMonsterEffectTemplates() {
    RegisterTemplates({
        {"noWay", [](ObjectRef object) { object->Add<SpriteRenderer>(); }},
        Burst("bloodPartical", Splash, Palette::Lavender),
        Burst("snowBloodPartical", Splash, Palette::Diamond),
        Burst("CorpseFragmentPartical", Poof, Palette::Cream),
        Burst("plantBuliteBoomParti", Splinters, Palette::Cream),
        Burst("RedBoomParti", Splinters, Palette::Blood),
    });
}

}  // namespace Tessimar
