// The flower sits in the middle of its garden and is hurt only through the buds it sows: each bud the role takes
// before it opens costs the flower one of its 45 balls. Meanwhile four tentacles circle the room, each dragging a root
// that stings; then the flower blooms and dashes three times at the role along a root shot at its cell.
#pragma once

#include "monsters/bosses/boss.h"

namespace Tessimar {

class FlowerBoss final : public Boss {
public:
    static constexpr int LevelNum = 3, PerLevelFlowerBallNum = 15;

    // Halves the cell it is given: its room passes the room's size, and it sits at the centre.
    explicit FlowerBoss(const MonsterSite& site);

    // The balls still to be taken. At 0 or less the flower dies.
    int AllFlowerBallNum() const { return allFlowerBallNum; }
    void SetAllFlowerBallNum(int balls);

    // Starts a cycle of laps, buds and dashes.
    void MoveToTarget() override;
    void RepeatMove() override {}
    void Move(ObjectRef, Handle<Block>, float) override {}

    void ShakeEfForHurt();

    // Sows up to n buds on free cells.
    void CreateBallFlowers(int n);
    void OpenFlowerBall(Handle<Block> block);

    // Puts a flower or a bud cell back to plain floor.
    void ChangeFlowerBlockToEmpty(Handle<Block> block);
    void ChangeFlowerBallBlockToEmpty(Handle<Block> block);

    const std::vector<Vec3>& SequencePositionList() const { return sequencePositionList; }
    const std::vector<ObjectRef>& PartFlowerGameObjectList() const { return partFlowerGameObjectList; }
    int RushNum() const { return static_cast<int>(rushNum); }

    // From a root shot to the end of its dash. There is only ever one flower.
    static inline bool IsRushing = false;

    std::vector<Handle<Block>> FlowerBlockList;
    std::vector<Handle<Block>> FlowerBallBlockList;

private:
    void OnDying() override;
    void ClearArena() override;
    void AfterDeath() override;

    void CreateSequencePositonList();
    void BeginAllMove();
    void BeginOneMove(ObjectRef part, int firstPoint, int circles);
    void FlowerBloom();
    void BeginRush();
    void AfterOneRush();
    void RootRush();
    void OneRush(Vec3 target);
    float GetRushTime() const;
    void FlowerBloomBack();
    void FreshColliderState(bool isOn);
    void CleanAllSmallFlowersAndBalls();
    void TakeFlowerBall(Handle<Block> block);
    void ShowParts(bool isShown);

    float _flowerBloomUseTime = 0.2f;
    int allFlowerBallNum = PerLevelFlowerBallNum * LevelNum;
    int moveCircleNum = 3;
    float oneMoveDelayTime = 1;
    float oneCircleTime = 18;
    float centerToWallTime = 2;
    float rushWaitTime = 2;
    float rushSpeedPerSecond = 3;
    float realRushNum = 3;
    int createFlowerBallNum = 16;
    float rushNum = 0;
    std::vector<Vec3> sequencePositionList;
    std::vector<ObjectRef> partFlowerGameObjectList;
    Handle<BoxCollider> _bossBoxCollider2D;
    std::vector<Engine::Sprite> _smallFlowerSpriteList;
    Handle<Engine::Animator> animator;
    Sequence sequence;
    std::vector<Sequence> _allMoveSequenceList;
};

// A tentacle: it turns its head away from the flower and drags a wavy root back to it. The root stings.
class PartFlowerCtrl final : public Component {
public:
    // The root's wave, and how far its sting reaches beyond the tip of the head while the flower does not rush.
    static constexpr float WaveRadiansPerUnit = 2, WavePointsPerUnit = 10, WaveHeight = 0.32f;
    static constexpr float HeadReach = 0.23f;

    void OnStart() override;
    void OnUpdate() override;

    ObjectRef ParentFlowerGameObject;

private:
    void HitTest(const std::vector<Vec3>& points) const;
    void CastRay(Vec2 from, Vec2 to, float distance) const;

    ObjectRef _rootGameObject;
    Handle<LineRenderer> _lineRenderer;
    int _perRayCastPointDistanceNum = 4;
    std::string _playerTag = "Player";
    ObjectRef _flowerRootHeadTargetTransform;
};

// An opened flower. The dashing flower clears it from its way.
class smallFlowerCtrl final : public Component {
public:
    void OnTriggerEnter(ObjectRef other) override;

    Handle<Tessimar::Block> Block;
    Handle<Tessimar::FlowerBoss> FlowerBoss;
};

// The points of a wave from `start` to `end`: `perUnitRadians` along its length, `perUnitPoints` points a unit,
// swinging `height` to the side, widest in the middle.
std::vector<Vec3> TentacleWave(Vec2 start, Vec2 end, float perUnitRadians, float perUnitPoints, float height,
                               float phase);

void RegisterFlowerTemplates();

}  // namespace Tessimar
