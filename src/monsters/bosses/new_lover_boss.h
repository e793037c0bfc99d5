// The last room holds no fight. The role steps on three small circles, then into the big one, and its blood flies
// ball by ball to its sleeping girlfriend; a hundred wake her, she is free for good and the end door opens. A role
// whose girlfriend was freed in an earlier run finds her already walking and the door open.
#pragma once

#include <optional>
#include <vector>

#include "monsters/core/step_walker.h"

namespace Tessimar {

class NewLoverBoss;

// Sends the role's blood to the sleeping girl, one ball at a time, turning hearts into balls when the run has none.
class SendBloodCtrl final : public Component {
public:
    Handle<Tessimar::NewLoverBoss> NewLoverBoss;
    bool IsActive = false;
    float _shootBloodBallCdTime = 0.1f;
    float ShootBloodBallCdTime = 0;

    // Balls that have left the role and not yet reached the girl.
    int BallsInFlight() const { return _ballsInFlight; }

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
    int _ballsInFlight = 0;
};

class NewLoverBoss final : public Monster {
public:
    static constexpr int BloodNeedMax = 100;
    static constexpr int BallsPerHeart = 10;
    static constexpr float HeartFlightTime = 0.5f;

    // The site's cell is the boss's own; all it shows is placed around the room's middle column.
    explicit NewLoverBoss(const MonsterSite& site);

    // Balls still needed. Setting it to exactly 0 starts the waking.
    int BloodNeedNum() const { return _bloodNeedNum; }
    void SetBloodNeedNum(int value);
    int SmallCircleActiveNum() const { return _smallCircleActiveNum; }
    void SetSmallCircleActiveNum(int value) { _smallCircleActiveNum = value; }

    // Whether this room stages the rescue, or the girl was free before the role came in.
    bool IsGfLocked() const { return _isGfLocked; }
    bool IsSaving() const { return _isSaving; }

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

    // One heart of the role becomes ten balls of the run, with a heart flying to the counters. Nothing while the
    // death panel is up.
    static void OneHeartToBlood();
    static void HeartToBloodEf();

    // Where the girl sleeps and where the freed girl sets off, for a room of that width.
    static Point SleepCell(const Tessimar::Map& map);
    static Point WalkCell(const Tessimar::Map& map);

    Handle<Tessimar::SendBloodCtrl> SendBloodCtrl;
    std::vector<ObjectRef> BossDieLeaveItems;
    std::vector<ObjectRef> SmallCircleGameObjects;
    ObjectRef BigCircleGameObject, CrossGameObject, CircleWomanGameObject;
    Handle<Monster> Girl;

private:
    void InitBoss(const MonsterSite& site);
    void CreateSmallCircle();
    void CreateBigCircle();
    void CreateWomenSaveGameObject();
    void AddWalkingGirl(const std::string& gfId);
    void LeaveForGood();
    void OpenEndDoor();

    int _bloodNeedNum = BloodNeedMax;
    Handle<Engine::Animator> _roleAnimator, _crossAnimator, _circleWomanAnimator;
    std::vector<Handle<Engine::Animator>> _circleSmallAnimators;
    Handle<Engine::Animator> _circleBigAnimator;
    int i = 2;
    int _smallCircleActiveNum = 3;
    bool _isGfLocked = false, _isSaving = false;
};

// A circle to step on before the big one. Each shows the trophy of one boss of the run.
class LoverBossSmallCircleCtrl final : public Component {
public:
    Handle<Tessimar::NewLoverBoss> NewLoverBoss;

    void OnTriggerEnter(ObjectRef other) override;
    void AddBossLeaveItem();
    // Takes the run's first boss off the list.
    static std::optional<std::string> GetOneBossLeaveItemName();
};

// Pulls the role to its middle, and holds it there while the blood flies.
class LoverBossBigCircleCtrl final : public Component {
public:
    static constexpr float PullTime = 1, ChargeTime = 3;

    Handle<Tessimar::NewLoverBoss> NewLoverBoss;

    void OnTriggerEnter(ObjectRef other) override;
    void BeginShoot();
};

// The freed friend, wandering the room. She harms nobody.
class GirlMonster final : public StepWalker {
public:
    GirlMonster(const std::string& gfId, const MonsterSite& site);

    void Die() override;
};

void RegisterLoverTemplates();

}  // namespace Tessimar
