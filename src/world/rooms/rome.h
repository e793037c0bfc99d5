// A room: one grid, its monsters and doors, and what happens when the role enters or leaves it. All rooms of a level
// stand side by side in one scene, and live until the next level is loaded.
//
// A kind's constructor calls UseMap<Builder>(), UseSpawner<Spawner>() and CreateFloorPanel(), and adds its entry steps.
#pragma once

#include "world/cells/rune_system.h"
#include "world/rooms/map_behaviour.h"
#include "world/rooms/monsters_behaviour.h"

namespace Tessimar {

class DoorOfBackBlock;
class DoorOfChallengeBlock;
class DoorOfStoreBlock;
class DoorOfZaoXingBlock;
class RomeCtrl;

class Rome : public Tracked {
public:
    // From a room to a side room beside it, and to one above it.
    static constexpr float PerRomeDistanceH = (Map::xNum + 9) * CellPitch;
    static constexpr float PerRomeDistanceV = (Map::yNum + 8) * CellPitch;

    // The parent of all that belongs to the room. It stands on the centre of cell (0, 0), at ActivePosition.
    const ObjectRef RomeGameObject;
    Vec2 ActivePosition{0};

    // The name of a shape room's layout.
    std::string MapName;
    bool IsKengThornRome = false, IsBossRome = false, IsStoreRome = false;

    Handle<MapBehaviour> Mapbehaviour;
    Handle<Tessimar::MonstersBehaviour> MonstersBehaviour;
    Tessimar::RuneSystem RuneSystem;
    Handle<Tessimar::RomeCtrl> RomeCtrl;

    // A side room's way back, and the one side door that a main room may have.
    Handle<DoorOfBackBlock> BackDoorBlock;
    Handle<Tessimar::DoorOfZaoXingBlock> DoorOfZaoXingBlock;
    Handle<Tessimar::DoorOfStoreBlock> DoorOfStoreBlock;
    Handle<Tessimar::DoorOfChallengeBlock> DoorOfChallengeBlock;
    int LastRomeDoorX = 0;

    // The cell the role stands on, or stood on when it left.
    Handle<Block> NowOnBlock;
    Point BigChestPoint;

    // Objects whose tweens pause and resume with the room. Their owners add and remove them.
    std::vector<ObjectRef> ShouldPauseGameObjectList;
    std::vector<Handle<Item>> UnUseItemList;
    std::vector<Handle<Block>> EggBlockList;

    // isNewRome is still set while the entry steps run for the first time.
    bool isNewRome = true, IsActive = false, RoleMoved = false, HaveStartMove = false;
    // While the curtain of a level's first entry is still shut over the room, the role waits.
    bool IsCurtainShut = false;
    Event<> AfterInRomeDoSth, AfterRoleMovedDo;

    // The kind's name, for logs and tools.
    virtual std::string_view Kind() const = 0;

    Handle<Map> GetMap() const { return Mapbehaviour->Map; }
    Handle<Block> BlockAt(Point p) const { return GetMap()->Blocks[p]; }
    Handle<Block> GetNextFloorDoorBlock() const { return BlockAt(GetMap()->Centre()); }
    Vec3 GetBlockPositionByPoint(Point p) const;

    // The world rectangle that the room's cells cover. What the room draws stays within it: the interface's bars lie
    // around it.
    Bounds Area() const;

    // A random ball cell more than dx columns or dy rows from the centre; (0, 0) when there is none.
    static Point GetMonsterPointFromRome(Handle<Rome> rome, int dx, int dy);
    static bool IsBossLevel();

    void InRome();
    void OutRome();
    static void ChangeRome(Handle<Rome> from, Handle<Rome> to);

    // For every step the role takes here: it starts the monsters, and the first one raises AfterRoleMovedDo.
    void NoteRoleMoved();

    // Pausing holds the monsters where they are and what ShouldPauseGameObjectList holds. Restoring lets those
    // objects run again whether or not the monsters have started, for they wait only while the role is away; the
    // monsters follow once they have started, and a boss room that has not yet begun its fight begins it soon after.
    void FreeseRome();
    void RestoreRome();

    // The camera has come to rest on the room that the role entered.
    void AfterCameraArrive();

    float GetThisRomeCameraOrthographicSize() const;

    // The role is faster in larger rooms, so that it crosses the screen at much the same pace.
    void BalanceSpeedByOrthoSize() const;

protected:
    Rome();

    template <class Builder>
    void UseMap() {
        Mapbehaviour = MakeForScene<Builder>(Handle<Rome>(this));
        Mapbehaviour->InitEnterable();
    }

    template <class Spawner, class... Args>
    Handle<Spawner> UseSpawner(Args... args) {
        const auto spawner = MakeForScene<Spawner>(Handle<Rome>(this), args...);
        MonstersBehaviour = spawner;
        return spawner;
    }

    void CreateFloorPanel();
    void FirstSetCameraSize();

    // Spreads a template's particles over the room: fireflies, snow, embers.
    void AddWeather(const std::string& templatePath);
    void AddThornCtrl();

    // A level's own room chooses the floor's music; some side rooms go on playing it.
    static void ChooseFloorMusic();
    static void PlayFloorMusic();

private:
    void PlaceRoleForFirstEntry();
    void ResumeHeldObjects();

    // The opening curtain.
    void Black(float duration);
};

}  // namespace Tessimar
