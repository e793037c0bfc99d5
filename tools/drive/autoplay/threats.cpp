/*
 * Turns what the room shows at this moment into dangers, detours and shelter on a Plan. Warn is
 * the one entry: it handles runes, then the skills of living monsters, then colliders, then the
 * role's own protections. No speed is read from a shot or a body; it comes from comparing
 * positions between two looks. The same Threats object must therefore live on from look to look,
 * since a fresh one knows no speeds, no thorn beat and no start of a protection.
 */
#include "drive/autoplay/threats.h"

#include <algorithm>
#include <cmath>

#include "core/data_manager.h"
#include "core/tools/state_machine.h"
#include "items/components/bounce_ball.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "monsters/core/monster_ctrl.h"
#include "player/stats/heart_system.h"
#include "world/grid/cell_codes.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {

namespace {

// Whatever carries one of these tags costs a heart at a touch.
constexpr std::string_view HurtingTags[] = {"monster",    "spiderBody", "snake",      "thornBoss",   "popBoss",
                                            "flowerBoss", "flowerPart", "puppetBoss", "puppetLimbs", "touchBomb"};

// The things that hurt by a component of their own, known by the end of their template's path.
struct Missile {
    std::string_view Name;
    float Weight;
};

constexpr Missile Missiles[] = {
    {"plantBall", Plan::Deadly},    {"boomCircle", Plan::Deadly},
    {"monsterSnowBall", 0.5f},      {"monsterJellyBall", Plan::Annoying},
    {"snailMucus", 0.01f},          {"smallThornBulite", Plan::Deadly},
    {"thornBulite1", Plan::Deadly}, {"bloodBuliteOfPupet", Plan::Deadly},
};

constexpr float MonsterRadius = 0.1f, SkillRadius = 0.14f, RuneRadius = 0.07f;
constexpr float FlightTime = 1.5f, BurnTime = 1.1f;
constexpr float ThornBeat = 2.3f, ThornUpTime = 0.3f, TimingSlack = 0.15f;
// A little less than the protections really last.
constexpr float GodTime = 2.6f, FadeTime = 9, ShieldTime = 0.6f;
constexpr float LongestLookGap = 0.5f;

// Zero means harmless, and the caller then skips the object altogether. The tag is asked first, so
// a tagged object is deadly whatever its name; a bounce ball counts only while it moves.
float WeightOf(const GameObject& object) {
    if (std::ranges::count(HurtingTags, object.Tag()) > 0) return Plan::Deadly;
    if (const auto ball = object.Get<bounceBallCtrl>()) return ball->isStatic ? 0 : Plan::Deadly;
    for (const Missile& missile : Missiles)
        if (object.Name().ends_with(missile.Name)) return missile.Weight;
    return 0;
}

// Keeps the order of RoadList; a monster without a road gives an empty list.
std::vector<Vec2> RoadOf(const Plan& plan, const Monster& monster) {
    std::vector<Vec2> road;
    for (const Handle<Block>& cell : monster.RoadList) road.push_back(plan.PositionOf(cell->GetPoint()));
    return road;
}

// The corridor from the monster to the next wall in that direction.
void WarnOfCorridor(Plan& plan, Vec2 from, Vec2 direction, float after, float until) {
    // Point takes the row first, so y comes before x: a direction of (0.9, 0.1) becomes the step
    // (0, 1).
    const Point step(int(std::round(direction.y)), int(std::round(direction.x)));
    // A zero step would leave the loop below on the same cell for ever.
    if (step == Point()) return;
    const Handle<Map> map = plan.Rome->GetMap();
    Point end = plan.CellAt(from);
    while (map->Contains(end + step) && map->Blocks[end + step]->IsEnterable()) end = end + step;
    plan.DangerAlong(from, plan.PositionOf(end), MonsterRadius, after, until, Plan::Deadly / 2);
}

// What a monster is about to do, where no collider shows it yet.
void WarnOfSkill(Plan& plan, const Monster& monster) {
    const MonsterState state = monster.Fsm->State();
    if (state != MonsterState::BeforeSkill && state != MonsterState::Skill) return;
    // In BeforeSkill the danger starts 0.3 from now, and for the dragon at twice that, 0.6; once
    // in Skill it starts at once.
    const float after = state == MonsterState::BeforeSkill ? 0.3f : 0;
    const Vec2 at(monster.GameObject->Position());
    const std::string& id = monster.Id();
    if (id == "plant" || id == "spider") plan.Danger(at, SkillRadius, after);
    if (id == "plant" || id == "ball") WarnOfCorridor(plan, at, monster.MoveDirection, after, 2);
    if (id == "plant") WarnOfCorridor(plan, at, -monster.MoveDirection, after, 2);
    if (id == "dragon") plan.Danger(at, CellPitch + SkillRadius, 2 * after, 2, Plan::Deadly / 3);
    if (id != "rush") return;
    for (const Handle<LineRenderer>& beam : monster.GameObject->GetAllInChildren<LineRenderer>())
        if (beam->IsLive() && beam->Points.size() == 2)
            plan.DangerAlong(Vec2(beam->Points[0]), Vec2(beam->Points[1]), MonsterRadius, 0, 2, Plan::Deadly / 2);
}

}  // namespace

void Threats::Warn(Plan& plan) {
    WarnOfRunes(plan);
    for (const Handle<Monster>& monster : plan.Rome->MonstersBehaviour->MonstersAliveList)
        if (monster->Fsm && monster->isAlive) WarnOfSkill(plan, *monster);
    WarnOfColliders(plan);
    NoteShelter(plan);
}

// Zero stands both for "at rest" and for "not known": an object new to the sightings, no time
// passed, or a gap above 0.5. Something that moved 0.1 in 0.05 has a speed of 2.
Vec2 Threats::VelocityOf(ObjectRef object, Vec2 position) const {
    const auto seen = _sightings.find(object.Get());
    const float elapsed = float(Time::Now() - _lastLook);
    if (seen == _sightings.end() || !seen->second.Object || elapsed <= 0 || elapsed > LongestLookGap) return Vec2(0);
    return (position - seen->second.Position) / elapsed;
}

// The new sightings are gathered in a map of their own, because VelocityOf still reads the old one
// during the loop. Swapping them at the end also forgets whatever has gone.
void Threats::WarnOfColliders(Plan& plan) {
    std::map<const GameObject*, Sighting> sightings;
    std::vector<std::pair<Vec2, float>> prowlers;
    for (const auto& [object, extent] : Contacts::All()) {
        const float weight = WeightOf(*object);
        if (weight == 0) continue;
        const Vec2 at = extent.Center(), size = extent.Size(), velocity = VelocityOf(object, at);
        // Half the longer side, so an extent of 0.2 by 0.4 is treated as a circle of radius 0.2.
        const float radius = std::max(size.x, size.y) / 2, speed = glm::length(velocity);
        // Noted before the check of the room, so a monster elsewhere has a sighting too.
        sightings[object.Get()] = {object, at};

        const auto ctrl = object->Get<monsterCtrl>();
        const Handle<Monster> monster = ctrl ? ctrl->thisMonster : nullptr;
        if (monster && monster->Rome != plan.Rome) continue;
        if (monster && monster->Fsm) {
            // One that rests may set off at any moment.
            if (speed == 0) plan.Danger(at, radius, 0, 1);
            // The forecast uses the monster's own Speed, not the measured one, so a resting
            // monster still gets its road forecast, at a third of the weight.
            plan.DangerWalking(at, RoadOf(plan, *monster), monster->Speed, radius, speed > 0 ? weight : weight / 3);
            prowlers.emplace_back(at, monster->Speed);
        } else if (speed == 0) {
            // A shot seen for the first time lands here too, as its speed is not known yet; from
            // the second look on it is forecast as flying.
            plan.Danger(at, radius, 0, Plan::Always, weight);
        } else if (monster && !monster->RoadList.empty()) {
            // A monster without a state machine but with a road follows that road at its measured
            // speed.
            plan.DangerWalking(at, RoadOf(plan, *monster), speed, radius, weight);
        } else {
            plan.DangerFlying(at, velocity, radius, FlightTime, weight);
        }
    }
    for (const auto& [at, speed] : prowlers) plan.Prowler(at, speed);
    _sightings = std::move(sightings);
    // Must come after every VelocityOf call: set earlier, it would make the elapsed time zero and
    // every speed with it.
    _lastLook = Time::Now();
}

void Threats::WarnOfRunes(Plan& plan) {
    const LastItemManager& carried = *Game().LastItemManager;
    const Map& map = *plan.Rome->GetMap();
    for (const Handle<Block>& rune : map.FireRuneBlocks) {
        // A cell already burning is dangerous whatever the role carries; only the detour and the
        // warning below depend on CanFireRune and isFlying.
        if (rune->Object->Tag() == CellTag::Fire)
            plan.Danger(plan.PositionOf(rune->GetPoint()), RuneRadius, 0, BurnTime);
        if (rune->Code() != CellCode::FireRune || !carried.CanFireRune || carried.isFlying) continue;
        // It flares up soon after it is entered: a role can hurry across, but not linger.
        plan.Avoid(rune->GetPoint(), 4);
        if (rune->GetPoint() == plan.RoleCell()) plan.Danger(plan.PositionOf(rune->GetPoint()), RuneRadius, 0.2f, 2);
    }

    if (map.ThornRuneBlocks.empty() || !carried.CanThornRune || carried.isFlying) return;
    // The first thorn speaks for all of them, as they are taken to rise together.
    const bool areUp = map.ThornRuneBlocks.front()->Object->Tag() == CellTag::RaisedThorn;
    // Only the change from down to up sets the beat. Thorns already up at the first look give a
    // late start, which the next rise seen corrects.
    if (areUp && !_wereThornsUp) _thornsRoseAt = Time::Now();
    _wereThornsUp = areUp;
    // Five seconds after a rise, 5 mod 2.3 leaves 0.4. The rises below are then at -0.4 and 1.9,
    // which gives danger from -0.55 to -0.025, already over, and from 1.75 to 2.275.
    const float sinceRise = _thornsRoseAt ? std::fmod(float(Time::Now() - *_thornsRoseAt), ThornBeat) : 0;
    for (const Handle<Block>& thorn : map.ThornRuneBlocks) {
        const Vec2 at = plan.PositionOf(thorn->GetPoint());
        if (!_thornsRoseAt) plan.Danger(at, RuneRadius);
        for (const float rise : {-sinceRise, ThornBeat - sinceRise})
            plan.Danger(at, RuneRadius, rise - TimingSlack, rise + ThornUpTime + TimingSlack / 2);
    }
}

// Each stamp is renewed while its protection is off, so it stops at the last look before the
// protection began. If the role was last unhurt at 10 and it is now 11, 1.6 of the 2.6 are left.
// The shield has no stamp and grants the same short time at every look.
void Threats::NoteShelter(Plan& plan) {
    const LastItemManager& carried = *Game().LastItemManager;
    const double now = Time::Now();
    if (!Game().HeartSystem->isHurt) _lastUnhurt = now;
    if (!carried.IsFadeIn) _lastUnfaded = now;
    if (Game().HeartSystem->isHurt) plan.Shelter(GodTime - float(now - _lastUnhurt));
    if (carried.IsFadeIn) plan.Shelter(FadeTime - float(now - _lastUnfaded));
    if (carried.IsHaveShield) plan.Shelter(ShieldTime);
}

}  // namespace Drive::Autoplay
