/*
 * Creates monsters, either by id or by drawing a random id of one move type. Ids are looked up in
 * a fixed table of kinds, each with its own Create function. The draw uses lists built from the
 * config rows marked Alive, so AddMonsterNameToListByMoveType has to run before
 * GetOneMonsterByMoveType.
 */
#include "monsters/core/monster_kinds.h"

#include <array>

#include "core/config/game_config_manager.h"
#include "core/tools/my_tools.h"
#include "engine/process_state.h"

namespace Tessimar {
namespace {

constexpr std::array Kinds{&FishKind, &BallKind,  &SkullKind, &EyeKind,   &PlantKind,  &FatAngelKind, &EatKind,
                           &LineKind, &SnailKind, &SnowKind,  &JellyKind, &DragonKind, &SpiderKind,   &MoneyKind};

std::map<MonsterMoveType, std::vector<std::string>> idsByMoveType;
const Engine::ProcessState::Resets resets([] { idsByMoveType.clear(); });

}  // namespace

std::span<const MonsterKind* const> MonsterKinds() {
    return Kinds;
}

Handle<Monster> Monster::CreateMonsterByName(std::string_view name, Point p, Handle<Tessimar::Rome> rome) {
    for (const MonsterKind* kind : Kinds)
        if (name == kind->Id) return kind->Create(MonsterSite::At(p, rome));
    // An id that matches no kind gives an empty handle.
    return {};
}

Handle<Monster> Monster::GetOneMonsterByMoveType(MonsterMoveType type, Point p, Handle<Tessimar::Rome> rome) {
    return CreateMonsterByName(MyTools::GetOneRandomElement(idsByMoveType[type]), p, rome);
}

void Monster::AddMonsterNameToListByMoveType() {
    // Cleared first, so that a second call doesn't list each id twice and a changed table leaves
    // no old ids.
    idsByMoveType.clear();
    for (const auto& row : GameConfigManager::GetInstance().MonsterConfig.dataArray)
        if (row.LIFESTATE == LifeState::Alive) idsByMoveType[row.MONSTERMOVETYPE].push_back(row.Id);
}

}  // namespace Tessimar
