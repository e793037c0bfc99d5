// What all bosses share: the construction, the walk and the long death that ends in the exit, a drop and the chest.
// A boss is made for the run (MakeForRun), because the last level shows the trophies of those met on the way.
#pragma once

#include "monsters/core/step_walker.h"

namespace Tessimar {

struct BossKind {
    const char* Id;
    const char* Template;
    const char* Trophy;
    const char* Portrait;
    float PerBlockTime = 0.4f;
    bool IsBossMonster = true;

    // The size it swells to while it dies.
    float DyingScale = 1.8f;
};

class Boss : public StepWalker {
public:
    // Starts the death, once. The boss stays in the alive list until the light has gone out.
    void Die() final;
    bool IsDying() const { return _isDying; }

protected:
    // The object stands on the site's cell. A kind with a bar then calls CreatBossBloodBar.
    Boss(const BossKind& kind, const MonsterSite& site);

    // The kind's own steps: as the death starts, just before it vanishes, and after the chest has dropped.
    virtual void OnDying() {}
    virtual void ClearArena() {}
    virtual void AfterDeath() {}

    // At the centre of a boss room, on a free cell of another level room, and nowhere in a side room.
    virtual void PlaceExit();
    void PlaceExitAtCentre();

    // Turns free floor into a cell that shows something for the role to collect. The caller gives it a behaviour.
    Handle<Block> LayOnCell(Point cell, Engine::Sprite sprite);

    // Takes a point off the bar, with the sound of it.
    void LoseBarPoint();

private:
    void PlayBossDieEf();
    void CreateLightEf();
    void RealDie(ObjectRef lightEfGameObject);

    float _dyingScale;
    bool _isDying = false;
};

void RegisterBossTemplates();

}  // namespace Tessimar
