/*
 * Decides from the plan and the game's state when to press the bomb and skill keys, and which way
 * to move the gun's sight. Use asks WantsBomb and WantsSkill, which rest on the helpers for prey
 * and walls. Bombs and casts wait on separate timers, so both keys can be pressed in one call. The
 * timers live in the Arsenal, so the same one has to be kept from call to call.
 */
#include "drive/autoplay/arsenal.h"

#include <algorithm>

#include "core/data_manager.h"
#include "items/last_item_manager.h"
#include "monsters/core/monster.h"
#include "player/roles/role_face.h"
#include "player/roles/skill.h"
#include "player/stats/money_system.h"
#include "world/rooms/rome.h"

namespace Drive::Autoplay {

namespace {

// BombPause is longer than BlastDelay, so the next bomb waits until the last is reckoned to have
// gone off.
constexpr float BlastDelay = 1.5f, BombPause = 1.8f, CastPause = 1;
constexpr int MostBalloons = 3;

// Filters a copy, so the room's own list keeps the monsters that are tagged otherwise.
std::vector<Handle<Monster>> Prey(const Plan& plan) {
    std::vector<Handle<Monster>> prey = plan.Rome->MonstersBehaviour->MonstersAliveList;
    std::erase_if(prey, [](const Handle<Monster>& monster) { return monster->GameObject->Tag() != "monster"; });
    return prey;
}

float DistanceToPrey(const Plan& plan) {
    float nearest = Plan::Always;
    for (const Handle<Monster>& monster : Prey(plan))
        nearest = std::min(nearest, glm::distance(plan.RolePosition, Vec2(monster->GameObject->Position())));
    return nearest;
}

// Looks at where each monster should be when the bomb goes off, not where it is now. At a speed of
// two cell pitches per unit of time, 2 * 1.5 gives RoadList[3], or the last entry of a shorter
// road.
bool WouldBombKill(const Plan& plan) {
    const int reach = Game().LastItemManager->IsHaveC3H5N3O9 ? 2 : 1;
    return std::ranges::any_of(Prey(plan), [&](const Handle<Monster>& monster) {
        if (monster->RoadList.empty() || !monster->Active) return false;
        const auto cells = static_cast<std::size_t>(monster->Speed * BlastDelay / CellPitch);
        const Point gap =
            monster->RoadList[std::min(cells, monster->RoadList.size() - 1)]->GetPoint() - plan.RoleCell();
        // In a shared row or column one part of the gap is 0, so the sum is the distance: a gap of
        // (0, -2) counts only with a reach of 2.
        return (gap.X == 0 || gap.Y == 0) && std::abs(gap.X + gap.Y) <= reach;
    });
}

// The interior test comes first, so that cells outside it are not looked up.
int WallsAround(const Plan& plan) {
    const auto& blocks = plan.Rome->GetMap()->Blocks;
    return static_cast<int>(std::ranges::count_if(Steps::Sides, [&](Point side) {
        const Point cell = plan.RoleCell() + side;
        return blocks.IsInterior(cell) && blocks[cell]->Object->Tag() == CellTag::Stone && !blocks[cell]->IsEnterable();
    }));
}

bool WantsBomb(const Plan& plan, bool isStuck) {
    const DataManager& game = Game();
    if (game.BoomberNum() == 0 || plan.Rome->IsStoreRome) return false;
    // With a full bag the next bomb found would be wasted, and walls hide items.
    const bool canSpare = game.BoomberNum() == game.NowRoleFace->MaxBombNum && !plan.Rome->IsBossRome;
    // A likely kill is enough by itself. Otherwise a spare bomb needs two walls beside the role,
    // and a stuck role needs one.
    return WouldBombKill(plan) || (canSpare && WallsAround(plan) >= 2) || (isStuck && WallsAround(plan) > 0);
}

// By the role's name for its own skill, and by the book's id for the others.
bool WantsSkill(const std::string& name, const Plan& plan) {
    const DataManager& game = Game();
    const LastItemManager& carried = *game.LastItemManager;
    if (name == "Angel") return !carried.isFlying && (plan.Rome->IsBossRome || DistanceToPrey(plan) < 2 * CellPitch);
    if (name == "Balloon" || name == "bookBalloon") return carried.BalloonNum() < MostBalloons;
    if (name == "Seller") return game.BoomberNum() == 0;
    if (name == "bookDragon") return !carried.IsHaveSmallDragon();
    if (name == "Ghost") return !carried.IsFadeIn && DistanceToPrey(plan) < 1.5f * CellPitch;
    if (name == "Tooth" || name == "bookFlash" || name == "bookFlower") return DistanceToPrey(plan) < 1.7f * CellPitch;
    // A name not listed here gives false, so that skill is not cast.
    return name == "bookShoe" && DistanceToPrey(plan) < CellPitch;
}

}  // namespace

void Arsenal::Use(const Plan& plan, Hands& hands, bool isStuck) {
    const DataManager& game = Game();
    if (Time::Now() >= _nextBomb && WantsBomb(plan, isStuck)) {
        hands.Press(Key::X);
        _nextBomb = Time::Now() + BombPause;
    }

    const auto held = game.LastItemManager->GetNowActiveNowSkillStruct();
    const Skill& skill = *game.FirstSkill;
    if (!held || Time::Now() < _nextCast || !skill.CanCastSkill || game.MoneySystem->MoneyNum() < skill.UseDiamondNum)
        return;
    if (!WantsSkill(held->Name == "role_skill" ? game.NowRoleFace->ThisDataName : held->Name, plan)) return;
    hands.Press(Key::Space);
    _nextCast = Time::Now() + CastPause;
}

// Steers towards the first monster in the list, not the nearest, and along the longer axis only: a
// way of (0.5, -2) gives {0, -1}.
DirectionNew Arsenal::AimGun(const Plan& plan) {
    constexpr float CloseEnough = 0.1f;
    if (!Game().LastItemManager->IsForceStopByShootGun()) return {};
    const ObjectRef sight = GameObject::Find("Item/_Prefab/shootGun");
    const std::vector<Handle<Monster>> prey = Prey(plan);
    if (!sight || prey.empty()) return {};
    const Vec2 way(prey.front()->GameObject->Position() - sight->Position());
    // Stopping within this distance keeps the sight from stepping back and forth across the
    // monster.
    if (glm::length(way) < CloseEnough) return {};
    if (std::abs(way.x) > std::abs(way.y)) return {way.x > 0 ? 1 : -1, 0};
    return {0, way.y > 0 ? 1 : -1};
}

}  // namespace Drive::Autoplay
