// The last room holds no fight. The role steps on three small circles, then into the big one, and its blood flies
// ball by ball to its sleeping girlfriend; a hundred wake her, she is free for good and the end door opens. A role
// whose girlfriend was freed in an earlier run finds her already walking and the door open.
#pragma once

#include <vector>

#include "monsters/core/monster.h"

namespace Tessimar {

class NewLoverBoss;

// Sends the role's blood to the sleeping girl, one ball at a time, turning hearts into balls when the run has none.
class SendBloodCtrl final : public Component {
public:
    Handle<Tessimar::NewLoverBoss> NewLoverBoss;
    bool IsActive = false;
    float _shootBloodBallCdTime = 0.1f;
    float ShootBloodBallCdTime = 0;

    void Init();
    void OnStart() override;
    void OnUpdate() override;

    void Shoot();
    void OneShoot();
    void AddBloodCount();
    static void OneHeartToBlood();
    static void HeartToBloodEf();
    void AfterOneShootArrive(ObjectRef ball);
    void CdTicker();

private:
    Handle<Tessimar::Map> _thisMap;
};

class NewLoverBoss final : public Monster {
public:
    static constexpr int BloodNeedMax = 100;
    static constexpr int BallsPerHeart = 10;
    static constexpr float HeartFlightTime = 0.5f;

    // The parent object is not used: everything is placed in the room.
    NewLoverBoss(int y, int x, ObjectRef parent, Handle<Tessimar::Map> map, Handle<Tessimar::Rome> rome);

    // Balls still needed. Setting it to exactly 0 starts the waking.
    int BloodNeedNum() const { return _bloodNeedNum; }
    void SetBloodNeedNum(int value);
    int SmallCircleActiveNum() const { return _smallCircleActiveNum; }
    void SetSmallCircleActiveNum(int value) { _smallCircleActiveNum = value; }
    bool IsGfLocked() const { return _isGfLocked; }

    // Called by the big circle once the role sits in it.
    void BeginShoot();
    void BeginSave();
    void AfterSave();
    void HideAllEf();
    void DestroyAllBossLeaveItemGameObject();
    void ChangeHeartBlock();
    void GfUnlockInRomeDo();

    // The boss never walks, and dying is how the girl is freed.
    void MoveToTarget() override {}
    void RepeatMove() override {}
    void Move(ObjectRef, Handle<Block>, float) override {}
    void Die() override;

    // One heart of the role becomes ten balls of the run, with a heart flying to the counter. Nothing while the
    // death panel is up.
    static void OneHeartToBlood();
    static void HeartToBloodEf();

    Handle<Tessimar::SendBloodCtrl> SendBloodCtrl;
    std::vector<ObjectRef> BossDieLeaveItems;
    ObjectRef CrossGameObject, CircleWomanGameObject, BigCircleGameObject;
    std::vector<ObjectRef> SmallCircleGameObjects;

private:
    void InitBoss(int y, int x, Handle<Tessimar::Map> map, Handle<Tessimar::Rome> rome);
    void CreateSmallCircle();
    void CreateBigCircle();
    void CreateWomenSaveGameObject();
    void FreeGirl();
    void OpenEndDoorAtCentre();

    int _bloodNeedNum = BloodNeedMax;
    Handle<Engine::Animator> _roleAnimator, _crossAnimator, _circleWomanAnimator;
    Handle<Engine::Animator> _circleSmall1Animator1, _circleSmall1Animator2, _circleSmall1Animator3;
    Handle<Engine::Animator> _circleBigAnimator;
    int i = 2;
    int _smallCircleActiveNum = 3;
    bool _isGfLocked = false;
};

}  // namespace Tessimar
