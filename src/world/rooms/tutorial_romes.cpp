#include "world/rooms/tutorial_romes.h"

#include "core/data_manager.h"
#include "core/tools/my_tools.h"
#include "scenes/run/gate.h"
#include "world/rooms/scenery.h"

namespace Tessimar {
namespace {

constexpr int FishLevel = 3;
constexpr float CrossPadDelay = 0.5f, CrossPadGrowTime = 0.5f;
constexpr float FirstDotDelay = 1, DotInterval = 0.06f;

// As a share of the camera's size, so that the signs read the same in both rooms.
constexpr float SignTextSize = 0.042f;

// Fifteen balls in a row: one whole combo.
constexpr Point DottedPath[] = {{5, 3}, {5, 2}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2},
                                {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 7}, {3, 7}};

class T1RomeMap : public MapBehaviour {
public:
    explicit T1RomeMap(Handle<Rome> rome) {
        BuildFromRows(rome, {
                                "02 02 02 02 02 02 02",
                                "02 01 01 00 01 01 02",
                                "02 01 02 00 02 01 02",
                                "02 00 02 00 02 00 02",
                                "02 00 00 00 00 00 02",
                                "02 00 02 00 02 00 02",
                                "02 01 02 00 02 01 02",
                                "02 01 01 00 01 01 02",
                                "02 02 02 02 02 02 02",
                            });
    }
};

class T2RomeMap : public MapBehaviour {
public:
    explicit T2RomeMap(Handle<Rome> rome) {
        BuildFromRows(rome, {
                                "02 02 02 02 02 02 02 02 02",
                                "02 01 01 01 00 01 01 01 02",
                                "02 01 02 00 02 00 02 01 02",
                                "02 01 02 00 02 00 02 01 02",
                                "02 00 02 00 02 00 02 00 02",
                                "02 01 01 01 00 00 00 01 02",
                                "02 01 02 00 02 00 02 01 02",
                                "02 01 02 00 02 00 02 01 02",
                                "02 01 02 00 02 00 02 01 02",
                                "02 01 01 01 01 01 01 01 02",
                                "02 02 02 02 02 02 02 02 02",
                            });
    }
};

class OneFishMonsterRomeMonster : public MonstersBehaviour {
public:
    explicit OneFishMonsterRomeMonster(Handle<Tessimar::Rome> rome) : MonstersBehaviour(rome) {
        AddMonster("fish", {9, 7});
    }
};

Handle<Gate> FindGate() {
    return GameObject::Require("Main Camera")->Get<Gate>();
}

}  // namespace

// The signs hang on the top and bottom walls, the only place that neither the counters nor the controls cover.
void TutorialRome::FinishRoom() {
    const Handle<Map> map = GetMap();
    map->ClaimCell(map->Centre());
    ChooseFloorMusic();
    CreateFloorPanel();
    FirstSetCameraSize();
    AddThornCtrl();

    const float width = (map->MaxNumX - 0.6f) * CellPitch;
    const float textSize = GetThisRomeCameraOrthographicSize() * SignTextSize;
    for (const auto& [row, topic] : {std::pair(map->MaxNumY - 1, "goal"), std::pair(0, "controls")})
        AddSign(RomeGameObject, CellOffset({row, map->Centre().X}, 0), width,
                fmt::format("tutorial_{}_{}", topic, Game().LevelNum()), textSize);
}

T1Rome::T1Rome() {
    UseMap<T1RomeMap>();
    UseSpawner<ZeroMonsterRomeMonster>();
    FindGate()->DisableUiForTutorial();
    FinishRoom();
}

void T1Rome::DoSth() {
    PlayFloorMusic();
    Game().IsTutorialDispalyCrossCtrl = true;
    Tweens::DelayedCall(CrossPadDelay, [gate = FindGate()] {
        gate->CrossCtrlGameObject->Tweens().Scale(gate->CrossCtrlvector3, CrossPadGrowTime);
    });
}

T2Rome::T2Rome() {
    UseMap<T2RomeMap>();
    if (Game().LevelNum() == FishLevel)
        UseSpawner<OneFishMonsterRomeMonster>();
    else
        UseSpawner<ZeroMonsterRomeMonster>();
    AfterInRomeDoSth.Add([this] { DoSth(); });
    FinishRoom();
}

void T2Rome::DoSth() {
    FindGate()->DisableUiForTutorial();
    PlayFloorMusic();

    float delay = FirstDotDelay;
    for (const Point cell : DottedPath) {
        const ObjectRef dot =
            MyTools::CreateGameObjectOnLocalPosition("Ef/_Prefab/roadLinePoint", CellOffset(cell, 0), RomeGameObject);
        dot->After(delay, [dot] { dot->Get<SpriteRenderer>()->Sprite = "roadLinePoint"; });
        delay += DotInterval;
    }
}

}  // namespace Tessimar
