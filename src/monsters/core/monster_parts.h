// The tags, pieces and effects from which the templates of monsters and bosses are put together.
#pragma once

#include "core/prelude.h"

namespace Tessimar {

struct MonsterKind;

namespace MonsterTag {
inline constexpr const char *Hurts = "monster", *Harmless = "Untagged", *Transformed = "buliteNotPass";
inline constexpr const char *Role = "Player", *Deadly = "monsterTouchDie";
inline constexpr const char *DiamondShot = "diamondWandBulite", *SnowShot = "snowBallBulite";
}  // namespace MonsterTag

// Smaller than the drawings, so that a near miss is a miss.
inline constexpr float MonsterRadius = 0.1f, ShotRadius = 0.05f;

// A wall or a door.
bool IsObstacle(ObjectRef object);
Sprite SnowBallSprite(int degree);

// An ordinary hit, while a run is on.
void HurtRole();

// The end of a shot: it bursts into the particles of that template.
void BurstShot(ObjectRef shot, const std::string& burstPath);

// A picture with an animation controller from "Monster/Anima/".
void AddAnimatedSprite(ObjectRef object, Sprite sprite, const std::string& controller);

// A child "shadow" on the floor under a creature so many cells wide.
ObjectRef AddShadow(ObjectRef object, float cells = 1);

// A creature that stands on the grid: picture, shadow, trigger and monsterCtrl.
void BuildCreature(ObjectRef object, Sprite sprite, const std::string& controller, const char* tag = MonsterTag::Hurts,
                   float radius = MonsterRadius);

// Registers the kind's template as an ordinary creature, to which `addParts` may add.
void RegisterKindTemplate(const MonsterKind& kind, const std::string& controller,
                          void (*addParts)(ObjectRef) = nullptr);

void RegisterMonsterEffectTemplates();

}  // namespace Tessimar
