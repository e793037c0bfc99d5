// The base of every creature on a room's grid: where it stands, the road it walks, and how it dies and comes back.
// Ordinary kinds are walked by their monsterCtrl; bosses walk by tweens (step_walker.h).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "monsters/core/move_behaviours.h"
#include "world/grid/point.h"

namespace Tessimar {

class Block;
class EyeLaserCtrl;
class Map;
class Rome;
class monsterCtrl;
class spiderBodyCtrl;
struct MonsterConfigData;
enum class MonsterMoveType;
template <class T>
class StateMachine;

enum class MonsterState { Init, Normal, Sleep, Happy, Nervous, Confuse, Stop, BeforeSkill, Skill, AfterSkill };

std::string_view NameOf(MonsterState state);

// What the role's weapons have turned a monster into.
enum class MonsterForm { Monster, SpiderBody, Diamond, SnowBall };

// Where a monster is made.
struct MonsterSite {
    // On a cell of a room whose grid is built.
    static MonsterSite At(Point cell, Handle<Tessimar::Rome> rome);

    int Y = 0, X = 0;
    ObjectRef Parent;
    Handle<Tessimar::Map> Map;
    Handle<Tessimar::Rome> Rome;
};

// The steps of a skill: the warning, the strike, the recovery, and the moment the strike is over.
class IMonsterSkill {
public:
    virtual void BeforeCast() {}
    virtual void Cast() {}
    virtual void AfterCast() {}
    virtual void EndSkill_0() {}

protected:
    ~IMonsterSkill() = default;
};

class IOnMoveDo {
public:
    // On every cell reached.
    virtual void OnRepeatMoveDo() = 0;
    virtual void OnMoveDo() {}

protected:
    ~IOnMoveDo() = default;
};

class IBoss {
public:
    virtual void BossHurt() = 0;

protected:
    ~IBoss() = default;
};

// One arrow that a monster has put on the grid.
struct ViaPointInfo {
    Point Cell;

    // One of Steps::Sides.
    Point Direction;

    bool operator==(const ViaPointInfo&) const = default;
};

class Monster : public Tracked {
public:
    static constexpr float Depth = -2;

    // None for an unknown id, or when no living kind moves that way. The caller adds it to the room's alive list.
    static Handle<Monster> CreateMonsterByName(std::string_view name, Point p, Handle<Tessimar::Rome> rome);
    static Handle<Monster> GetOneMonsterByMoveType(MonsterMoveType type, Point p, Handle<Tessimar::Rome> rome);
    static void AddMonsterNameToListByMoveType();

    // The walk of those that move by tweens; an ordinary monster leaves these empty.
    virtual void MoveToTarget() {}
    virtual void RepeatMove() {}
    virtual void Move(ObjectRef /*seftGameObject*/, Handle<Block> /*targetBlock*/, float /*perBlockTime*/) {}
    virtual void Die() = 0;

    // An ordinary kind's id, such as "fish"; for the others, what the driver shows.
    const std::string& Id() const { return _id; }
    Point NowPoint() const;
    Handle<Block> NowBlock() const;
    bool IsInCurrentRome() const;

    // The walk takes the detour up at the next cell it reaches.
    void TurnRoadToPoint(Point point);

    // Holds an ordinary monster still for so long; the time runs only while it would be walking.
    void Stun(float seconds) { StunTimeLeft = seconds; }

    // Cells of a charge that are left. While there are any, the monster is fast and stretched.
    int SpeedUpBlockNum() const { return _speedUpNum; }
    void SetSpeedUpBlockNum(int cells);

    // Brings a dead monster back where it died, or out of its egg on that cell. Both move it to the alive list.
    void Save_0();
    void HatchOn(Handle<Block> block);

    // Takes off a spider net, a snow flower and a stun.
    void CleanAttachState();
    void NormalDieLeaveItem();
    void CreateAnimationBoom();
    void CreateAnimationBoom(Color color);

    Handle<Engine::SpriteRenderer> GetSpriteRender() const { return SpriteRenderer; }

    // Adds an animator when there is none, and enables it.
    Handle<Engine::Animator> GetAnimator();

    // The mood bubble, made on first use.
    Handle<Engine::SpriteRenderer> GetExpretionSpriteRender();

    // Gives the monster a blinding beam, and sounds it.
    static void InitLaser(Handle<Monster> monster);
    static void DisplaySkill(Handle<Monster> monster);

    // The boss bar.
    void CreatBossBloodBar(int beginBloodNum, int maxBloodNum);
    int DisplayBloodNum() const { return displayBloodNum; }
    void SetDisplayBloodNum(int value);
    void DisplayBossbarDamage(float percent);
    void BossHurt();

    // Replaces the road by one to that cell, and marks it. False when there is nowhere to go.
    bool PlanRoad(Point end);

    // Path arrows: mark a new road (still headed by the monster's own cell), unmark the cell reached, unmark all.
    void DisplayViaPointFirst();
    void DisplayViaPointSecond();
    void RemoveAllViaLinePoint();
    void DisplayRoadLine(Handle<LineRenderer> lineRenderer) const;

    // Place.
    Handle<Tessimar::Rome> Rome;
    Handle<Tessimar::Map> Map;
    int NowX = 0, NowY = 0;

    // Scene.
    ObjectRef GameObject;
    Handle<Engine::SpriteRenderer> SpriteRenderer;
    Engine::Sprite Sprite;
    Handle<Engine::Animator> Animator;
    Handle<monsterCtrl> ThisMonsterCtrl;
    ObjectRef noWayGameObject;

    // On an object of its own, so that it is still heard when the monster has vanished.
    Handle<AudioSource> afxDieLive;
    bool IsFlip = true;
    std::string BloodParticalName = "bloodPartical";

    // Life. A ghost has given its one drop; an arrested monster is only on show.
    bool isAlive = true;
    bool isGhost = false;
    bool Active = false;
    bool IsEggState = false;
    bool IsKeyMonster = false;
    bool IsArrest = false;
    MonsterForm state = MonsterForm::Monster;
    Handle<Block> DieBlock;
    Event<> DieLeaveItemAction;
    Event<> AfterSaveDoAction;

    // The walk. RoadList begins with the next cell.
    std::vector<Handle<Block>> RoadList;
    int loneRoadNum = 10;
    Handle<Block> LastBlock;
    Handle<Block> TartgetBlock;
    Point TargetPoint;
    bool TurnRoad = false;
    Point TurnPoint;
    Vec2 MoveDirection{0};
    float Speed = 0;
    float PerBlockTime = 0, RealBlockTime = 0;
    float WaitTime = 1;
    float StunTimeLeft = 0;
    bool IsRandom = false;
    bool IsAutoMoveToTarget = true;
    bool isDisplayRoadArrow = false;
    std::vector<ViaPointInfo> ViaPointList;

    // Ordinary kinds only. Name marks the two that others treat specially (PlantMonsterName, EyeMonsterName).
    std::string Name;
    const Tessimar::MonsterConfigData* MonsterConfigData = nullptr;
    Handle<StateMachine<MonsterState>> Fsm;
    Handle<Tessimar::MonsterMoveBehaviour> MonsterMoveBehaviour;
    Tessimar::IMonsterSkill* IMonsterSkill = nullptr;
    Tessimar::IOnMoveDo* IOnMoveDo = nullptr;
    Event<> NoramlEnterAction;
    Event<> HappyEnterAction;
    std::map<std::string, Action, std::less<>> FsmActionsDictionary;
    Handle<spiderBodyCtrl> SpiderBodyCtrl;
    ObjectRef SpiderBodyGameObject;
    Handle<Tessimar::EyeLaserCtrl> EyeLaserCtrl;
    Handle<AudioSource> SfxLaserAudioSource;

    // What items have hung on it.
    bool IsForzenBySnowFlower = false;
    ObjectRef SnowFlowerGameObject;
    bool IsNetBySnowFlower = false;
    ObjectRef NetGameObject;

    // Bosses only. The scare mask spares those marked IsBossMonster, and the cast of the rescue, which is no fight.
    bool IsBossMonster = false;
    bool IsSparedByScareMask = false;
    std::string Boss_leave_ItemName;
    std::string BossBeginEfSprite;
    IBoss* iBoss = nullptr;
    ObjectRef BossBloodBarGameObject;
    Handle<Image> BossBloodCrlImage;
    int displayBloodNum = 0, maxDisplayBloodNum = 0;

protected:
    Monster(std::string id, const MonsterSite& site, float perBlockTime);

    // Makes the monster's object from a template, on its cell, and binds the template's monsterCtrl if it has one.
    void GenerateGameObject(const std::string& templatePath, ObjectRef parent);
    void AdoptGameObject(ObjectRef object);

    // The death of an ordinary kind.
    void DiePartCode();

    // Stops and hides the object, takes its arrows off and marks the monster dead where it stands.
    void Vanish();
    void MoveToDeadList();

    // Runs with the kind's id at every death.
    Event<const std::string&> DieNumCheckAction;

private:
    ObjectRef CreateDeathBurst();
    void ThrowEgg();
    void CheckRomeCleared();
    void LeaveDrop();
    void ReturnToLife();
    void CountArrow(const ViaPointInfo& arrow, int change) const;
    void RedrawBossBar();

    std::string _id;
    int _speedUpNum = 0;
};

inline constexpr const char* PlantMonsterName = "Plant";
inline constexpr const char* EyeMonsterName = "eye";

}  // namespace Tessimar
